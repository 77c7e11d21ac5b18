#include "storage/tables/stages/RuzTableMrv_SessionsDeStage.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzSessionDeStage::RuzVersArticle(const TypeRuzSessionDeStage& ARuz,
                                        TypeSessionDeStage& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.NumeroTypeDeStage = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiTypeDeStage"),
                                               ARuz.IdentTypeDeStage, true, AErreur);
}

void TRuzSessionDeStage::ArticleVersRuz(const TypeSessionDeStage& AArticle,
                                        TypeRuzSessionDeStage& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.IdentTypeDeStage = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiTypeDeStage"),
                                          AArticle.NumeroTypeDeStage, true, AErreur);
}

TRuzXi* TInstanciateurSessionDeStage::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzSessionDeStage, TXiSessionDeStage>(premiere, kNomTable);
}

void TRuzSessionDeStageHistorique::RuzVersArticle(const TypeRuzSessionDeStageHistorique& ARuz,
                                                  TypeSessionDeStageHistorique& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
  AArticle.NumeroTypeDeStage = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiTypeDeStage"),
                                               ARuz.IdentTypeDeStage, true, AErreur);
  AArticle.Annee = ARuz.Annee;
}

void TRuzSessionDeStageHistorique::ArticleVersRuz(const TypeSessionDeStageHistorique& AArticle,
                                                  TypeRuzSessionDeStageHistorique& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
  ARuz.IdentTypeDeStage = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiTypeDeStage"),
                                          AArticle.NumeroTypeDeStage, true, AErreur);
  ARuz.Annee = AArticle.Annee;
}

TRuzXi* TInstanciateurSessionDeStageHistorique::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzSessionDeStageHistorique, TXiSessionDeStageHistorique>(
      TypeVersion{22, 0, 0, 0}, kNomTable);
}

void TRuzSujetDeStage::RuzVersArticle(const TypeRuzSujetDeStage& ARuz, TypeSujetDeStage& AArticle,
                                      uint8_t, TRef<IErreur>&) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzSujetDeStage::ArticleVersRuz(const TypeSujetDeStage& AArticle, TypeRuzSujetDeStage& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>&) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Libelle = AArticle.Libelle;
}

TRuzXi* TInstanciateurSujetDeStage::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere =
      PremiereVersionSelonProduit(ARuzBase.ProduitLu(), {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                         {PQS_ZAV, TypeVersion{16, 0, 0, 0}},
                                                         {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
  return ARuzBase.AjouterTable<TRuzSujetDeStage, TXiSujetDeStage>(premiere, kNomTable);
}

void TRuzSiegeSocial::RuzVersArticle(const TypeRuzSiegeSocial& ARuz, TypeSiegeSocial& AArticle,
                                     uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.Nom = ARuz.Nom;
  AArticle.NumeroCoordonnees = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiCoordonnees"),
                                               ARuz.IdentCoordonnees, false, AErreur);
  AArticle.NoSIRET = ARuz.NoSIRET;
  AArticle.NoURSSAF = ARuz.NoURSSAF;
  AArticle.NumeroCompagnieAssurance =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiCompagnieAssurance"),
                      ARuz.IdentCompagnieAssurance, false, AErreur);
  AArticle.PoliceAssurance = ARuz.PoliceAssurance;
}

void TRuzSiegeSocial::ArticleVersRuz(const TypeSiegeSocial& AArticle, TypeRuzSiegeSocial& ARuz,
                                     uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.Nom = AArticle.Nom;
  ARuz.IdentCoordonnees = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiCoordonnees"),
                                          AArticle.NumeroCoordonnees, false, AErreur);
  ARuz.NoSIRET = AArticle.NoSIRET;
  ARuz.NoURSSAF = AArticle.NoURSSAF;
  ARuz.IdentCompagnieAssurance =
      NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiCompagnieAssurance"),
                      AArticle.NumeroCompagnieAssurance, false, AErreur);
  ARuz.PoliceAssurance = AArticle.PoliceAssurance;
}

TRuzXi* TInstanciateurSiegeSocial::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzSiegeSocial, TXiSiegeSocial>(TypeVersion{20, 0, 0, 0},
                                                                kNomTable);
}

}  // namespace calvane
