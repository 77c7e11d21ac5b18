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

TRuzXi* InstancierTableStockee(const TXiAuthentifiant*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzAuthentifiantAvant22, TXiAuthentifiant>(APremiereVersion,
                                                                             ANom);
  return ARuzBase.AjouterTable<TRuzAuthentifiant, TXiAuthentifiant>(APremiereVersion, ANom);
}

}  // namespace calvane
