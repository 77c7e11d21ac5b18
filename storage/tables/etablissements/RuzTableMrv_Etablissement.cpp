#include "storage/tables/etablissements/RuzTableMrv_Etablissement.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/etablissements/TableMrv_GenreEtablissement.h"
#include "schooldata/etablissements/TableMrv_Zone.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzEtablissement::RuzVersArticle(const TypeRuzEtablissement& ARuz,
                                       TypeEtablissement& AArticle, uint8_t,
                                       TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const auto numero = [&](TXiClientServeur_* ATableCible, uint32_t AIdent) {
    return IdentVersNumero(ATableCible, AIdent, false, AErreur);
  };
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.Abreviation = ARuz.Abreviation;
  AArticle.Sigle = ARuz.Sigle;
  AArticle.NumeroCoordonnees = numero(base.TableDeClasse<TXiCoordonnees>(), ARuz.IdentCoordonnees);
  AArticle.NumeroGenreEtablissement =
      numero(base.TableDeClasse<TXiGenreEtablissement>(), ARuz.IdentGenreEtablissement);
  AArticle.Utilisation = ARuz.Utilisation;
  AArticle.NumeroRNE = ARuz.NumeroRNE;
  AArticle.Academie = ARuz.Academie;
  AArticle.NumeroZone = numero(base.TableDeClasse<TXiZone>(), ARuz.IdentZone);
  AArticle.Statut = static_cast<TypeStatutEtablissement>(ARuz.Statut);
}

void TRuzEtablissement::ArticleVersRuz(const TypeEtablissement& AArticle,
                                       TypeRuzEtablissement& ARuz, uint8_t, uint32_t,
                                       TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  const auto ident = [&](TXiClientServeur_* ATableCible, uint32_t ANumero) {
    return NumeroVersIdent(ATableCible, ANumero, false, AErreur);
  };
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.Abreviation = AArticle.Abreviation;
  ARuz.Sigle = AArticle.Sigle;
  ARuz.IdentCoordonnees = ident(base.TableDeClasse<TXiCoordonnees>(), AArticle.NumeroCoordonnees);
  ARuz.IdentGenreEtablissement =
      ident(base.TableDeClasse<TXiGenreEtablissement>(), AArticle.NumeroGenreEtablissement);
  ARuz.Utilisation = AArticle.Utilisation;
  ARuz.NumeroRNE = AArticle.NumeroRNE;
  ARuz.Academie = AArticle.Academie;
  ARuz.IdentZone = ident(base.TableDeClasse<TXiZone>(), AArticle.NumeroZone);
  ARuz.Statut = AArticle.Statut;
}

}  // namespace calvane
