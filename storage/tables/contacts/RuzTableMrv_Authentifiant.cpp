#include "storage/tables/contacts/RuzTableMrv_Authentifiant.h"

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"

namespace calvane {

void TRuzAuthentifiant::RuzVersArticle(const TypeRuzAuthentifiant& ARuz,
                                       TypeAuthentifiant& AArticle, uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreAuthentifiant = ARuz.GenreAuthentifiant;
  AArticle.GenreConnexion = ARuz.GenreConnexion;
  // Never deciphered here.
  static_cast<TypeValeurChiffree&>(AArticle.Login) = ARuz.Login;
  static_cast<TypeValeurChiffree&>(AArticle.MotDePasse) = ARuz.MotDePasse;
  std::memcpy(AArticle.MD5MotDePasse.Valeur, ARuz.MD5MotDePasse.Valeur.data(),
              ARuz.MD5MotDePasse.Valeur.size());
  AArticle.MasquerMDP = ARuz.MasquerMDP;
  AArticle.GenreModifMDP = ARuz.GenreModifMDP;
  AArticle.DateModifMDP = ARuz.DateModifMDP;
}

void TRuzAuthentifiant::ArticleVersRuz(const TypeAuthentifiant& AArticle,
                                       TypeRuzAuthentifiant& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.GenreAuthentifiant = AArticle.GenreAuthentifiant;
  ARuz.GenreConnexion = AArticle.GenreConnexion;
  ARuz.Login = AArticle.Login;
  ARuz.MotDePasse = AArticle.MotDePasse;
  std::memcpy(ARuz.MD5MotDePasse.Valeur.data(), AArticle.MD5MotDePasse.Valeur,
              ARuz.MD5MotDePasse.Valeur.size());
  ARuz.MasquerMDP = AArticle.MasquerMDP;
  ARuz.GenreModifMDP = AArticle.GenreModifMDP;
  ARuz.DateModifMDP = AArticle.DateModifMDP;
}

void TRuzAuthentifiantAvant22::RuzVersArticle(const TypeRuzAuthentifiantAvant22& ARuz,
                                              TypeAuthentifiant& AArticle, uint8_t,
                                              TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.GenreAuthentifiant = ARuz.GenreAuthentifiant;
  AArticle.GenreConnexion = ARuz.GenreConnexion;
  AArticle.MasquerMDP = ARuz.MasquerMDP;
  AArticle.GenreModifMDP = ARuz.GenreModifMDP;
  AArticle.DateModifMDP = ARuz.DateModifMDP;
  AArticle.Login = TypeLoginChiffre::DepuisV1(ARuz.Login);
  AArticle.MotDePasse = TypeMotDePasseChiffre::DepuisV1(ARuz.MotDePasse);
  if (RuzBaseMrv().ProduitLu() == PQS_CALVANE) {
    AArticle.Login.FModeComparaison = 3;
    AArticle.MotDePasse.FModeComparaison = 3;
  }
  // No digest is known for these passwords.
  std::memset(AArticle.MD5MotDePasse.Valeur, 0, sizeof AArticle.MD5MotDePasse.Valeur);
}

TRuzXi* TInstanciateurAuthentifiant::Instancier(TRuzBaseMrv& ARuzBase) {
  const uint8_t produit = ARuzBase.ProduitLu();
  TypeVersion premiere;
  if (produit == PQS_MORVEX)
    premiere = TypeVersion{20, 0, 0, 0};
  else if (produit == PQS_ZAV)
    premiere = TypeVersion{16, 0, 0, 0};
  else if (produit == PQS_CALVANE)
    premiere = TypeVersion{12, 0, 0, 0};
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzAuthentifiantAvant22, TXiAuthentifiant>(premiere, kNomTable);
  return ARuzBase.AjouterTable<TRuzAuthentifiant, TXiAuthentifiant>(premiere, kNomTable);
}

}  // namespace calvane
