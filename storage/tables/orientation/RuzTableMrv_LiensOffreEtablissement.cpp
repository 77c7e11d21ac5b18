#include "storage/tables/orientation/RuzTableMrv_LiensOffreEtablissement.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationSpecialiteOption::RuzVersArticle(const TypeRuzRelationSpecialiteOption& ARuz,
                                                  TypeRelationSpecialiteOption& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroSpecialite = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiSpecialite"),
                                              ARuz.IdentSpecialite, true, AErreur);
  AArticle.NumeroOption =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiOption"), ARuz.IdentOption, true, AErreur);
}

void TRuzRelationSpecialiteOption::ArticleVersRuz(const TypeRelationSpecialiteOption& AArticle,
                                                  TypeRuzRelationSpecialiteOption& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentSpecialite = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiSpecialite"),
                                         AArticle.NumeroSpecialite, true, AErreur);
  ARuz.IdentOption = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiOption"),
                                     AArticle.NumeroOption, true, AErreur);
}

TRuzXi* TInstanciateurRelationSpecialiteOption::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationSpecialiteOption, TXiRelationSpecialiteOption>(
      premiere, kNomTable);
}

void TRuzRelationOptionEtablissement::RuzVersArticle(const TypeRuzRelationOptionEtablissement& ARuz,
                                                     TypeRelationOptionEtablissement& AArticle,
                                                     uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroRelationSpecialiteOption =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiRelationSpecialiteOption"),
                      ARuz.IdentRelationSpecialiteOption, true, AErreur);
  AArticle.NumeroEtablissement = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEtablissement"),
                                                 ARuz.IdentEtablissement, true, AErreur);
}

void TRuzRelationOptionEtablissement::ArticleVersRuz(
    const TypeRelationOptionEtablissement& AArticle, TypeRuzRelationOptionEtablissement& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentRelationSpecialiteOption =
      NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiRelationSpecialiteOption"),
                      AArticle.NumeroRelationSpecialiteOption, true, AErreur);
  ARuz.IdentEtablissement = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEtablissement"),
                                            AArticle.NumeroEtablissement, true, AErreur);
}

TRuzXi* TInstanciateurRelationOptionEtablissement::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationOptionEtablissement, TXiRelationOptionEtablissement>(
      premiere, kNomTable);
}

void TRuzRelationOrientationEtablissement::RuzVersArticle(
    const TypeRuzRelationOrientationEtablissement& ARuz,
    TypeRelationOrientationEtablissement& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroOrientation = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiOrientation"),
                                               ARuz.IdentOrientation, true, AErreur);
  AArticle.NumeroEtablissement = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEtablissement"),
                                                 ARuz.IdentEtablissement, true, AErreur);
}

void TRuzRelationOrientationEtablissement::ArticleVersRuz(
    const TypeRelationOrientationEtablissement& AArticle,
    TypeRuzRelationOrientationEtablissement& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentOrientation = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiOrientation"),
                                          AArticle.NumeroOrientation, true, AErreur);
  ARuz.IdentEtablissement = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEtablissement"),
                                            AArticle.NumeroEtablissement, true, AErreur);
}

TRuzXi* TInstanciateurRelationOrientationEtablissement::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase
      .AjouterTable<TRuzRelationOrientationEtablissement, TXiRelationOrientationEtablissement>(
          premiere, kNomTable);
}

void TRuzRelationOrientationNiveau::RuzVersArticle(const TypeRuzRelationOrientationNiveau& ARuz,
                                                   TypeRelationOrientationNiveau& AArticle, uint8_t,
                                                   TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroNiveau =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiNiveau"), ARuz.IdentNiveau, true, AErreur);
  AArticle.NumeroOrientation = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiOrientation"),
                                               ARuz.IdentOrientation, true, AErreur);
  AArticle.NumeroNature = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiNature"),
                                          ARuz.IdentNature, false, AErreur);
}

void TRuzRelationOrientationNiveau::ArticleVersRuz(const TypeRelationOrientationNiveau& AArticle,
                                                   TypeRuzRelationOrientationNiveau& ARuz, uint8_t,
                                                   uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentNiveau = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiNiveau"),
                                     AArticle.NumeroNiveau, true, AErreur);
  ARuz.IdentOrientation = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiOrientation"),
                                          AArticle.NumeroOrientation, true, AErreur);
  ARuz.IdentNature = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiNature"),
                                     AArticle.NumeroNature, false, AErreur);
}

TRuzXi* TInstanciateurRelationOrientationNiveau::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzRelationOrientationNiveau, TXiRelationOrientationNiveau>(
      premiere, kNomTable);
}

void TRuzRelationSpecialiteEtablissement::RuzVersArticle(
    const TypeRuzRelationSpecialiteEtablissement& ARuz,
    TypeRelationSpecialiteEtablissement& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroSpecialite = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiSpecialite"),
                                              ARuz.IdentSpecialite, true, AErreur);
  AArticle.NumeroEtablissement = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEtablissement"),
                                                 ARuz.IdentEtablissement, true, AErreur);
}

void TRuzRelationSpecialiteEtablissement::ArticleVersRuz(
    const TypeRelationSpecialiteEtablissement& AArticle,
    TypeRuzRelationSpecialiteEtablissement& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentSpecialite = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiSpecialite"),
                                         AArticle.NumeroSpecialite, true, AErreur);
  ARuz.IdentEtablissement = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEtablissement"),
                                            AArticle.NumeroEtablissement, true, AErreur);
}

TRuzXi* TInstanciateurRelationSpecialiteEtablissement::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = PremiereVersionSelonProduit(
      ARuzBase.ProduitLu(),
      {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}}, {PQS_ZAV, TypeVersion{20, 0, 0, 0}}});
  return ARuzBase
      .AjouterTable<TRuzRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement>(
          premiere, kNomTable);
}

}  // namespace calvane
