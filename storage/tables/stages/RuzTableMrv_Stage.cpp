#include "storage/tables/stages/RuzTableMrv_Stage.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

TypeVersion PremiereVersionStage(uint8_t AProduit) {
  return PremiereVersionSelonProduit(AProduit, {{PQS_MORVEX, TypeVersion{20, 0, 0, 0}},
                                                {PQS_ZAV, TypeVersion{20, 0, 0, 0}},
                                                {PQS_CALVANE, TypeVersion{10, 0, 0, 0}}});
}

}  // namespace

void TRuzStage::RuzVersArticle(const TypeRuzStage& ARuz, TypeStage& AArticle, uint8_t,
                               TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroSessionDeStage =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiSessionDeStage"), ARuz.IdentSessionDeStage,
                      false, AErreur);
  AArticle.NumeroOffreDeStage = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiOffreDeStage"),
                                                ARuz.IdentOffreDeStage, false, AErreur);
  AArticle.NumeroEntreprise = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEntreprise"),
                                              ARuz.IdentEntreprise, false, AErreur);
  AArticle.NumeroSujetDeStage = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiSujetDeStage"),
                                                ARuz.IdentSujetDeStage, false, AErreur);
  AArticle.SujetDetaille = ARuz.SujetDetaille;
  AArticle.ModalitesConcertation = ARuz.ModalitesConcertation;
  AArticle.Objectifs = ARuz.Objectifs;
  AArticle.ActivitesPrevues = ARuz.ActivitesPrevues;
  AArticle.CompetencesVisees = ARuz.CompetencesVisees;
  AArticle.ModalitesEvaluation = ARuz.ModalitesEvaluation;
  AArticle.Commentaire = ARuz.Commentaire;
  AArticle.SignatureConvention = ARuz.SignatureConvention;
  AArticle.DateInterruption = ARuz.DateInterruption;
  AArticle.NumeroSessionStageHistorique =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiSessionDeStageHistorique"),
                      ARuz.IdentSessionStageHistorique, false, AErreur);
}

void TRuzStage::ArticleVersRuz(const TypeStage& AArticle, TypeRuzStage& ARuz, uint8_t, uint32_t,
                               TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEleve"),
                                    AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentSessionDeStage = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiSessionDeStage"),
                                             AArticle.NumeroSessionDeStage, false, AErreur);
  ARuz.IdentOffreDeStage = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiOffreDeStage"),
                                           AArticle.NumeroOffreDeStage, false, AErreur);
  ARuz.IdentEntreprise = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEntreprise"),
                                         AArticle.NumeroEntreprise, false, AErreur);
  ARuz.IdentSujetDeStage = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiSujetDeStage"),
                                           AArticle.NumeroSujetDeStage, false, AErreur);
  ARuz.SujetDetaille = AArticle.SujetDetaille;
  ARuz.ModalitesConcertation = AArticle.ModalitesConcertation;
  ARuz.Objectifs = AArticle.Objectifs;
  ARuz.ActivitesPrevues = AArticle.ActivitesPrevues;
  ARuz.CompetencesVisees = AArticle.CompetencesVisees;
  ARuz.ModalitesEvaluation = AArticle.ModalitesEvaluation;
  ARuz.Commentaire = AArticle.Commentaire;
  ARuz.SignatureConvention = AArticle.SignatureConvention;
  ARuz.DateInterruption = AArticle.DateInterruption;
  ARuz.IdentSessionStageHistorique =
      NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiSessionDeStageHistorique"),
                      AArticle.NumeroSessionStageHistorique, false, AErreur);
}

void TRuzStageMrvAvant22_0_0::RuzVersArticle(const TypeRuzStageMrvAvant22_0_0& ARuz,
                                             TypeStage& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroSessionDeStage = IdentVersNumero(base.TableParNomClasse("TXiSessionDeStage"),
                                                  ARuz.IdentSessionDeStage, false, AErreur);
  AArticle.NumeroOffreDeStage = IdentVersNumero(base.TableParNomClasse("TXiOffreDeStage"),
                                                ARuz.IdentOffreDeStage, false, AErreur);
  // The company and the subject were required then.
  AArticle.NumeroEntreprise =
      IdentVersNumero(base.TableParNomClasse("TXiEntreprise"), ARuz.IdentEntreprise, true, AErreur);
  AArticle.NumeroSujetDeStage = IdentVersNumero(base.TableParNomClasse("TXiSujetDeStage"),
                                                ARuz.IdentSujetDeStage, true, AErreur);
  AArticle.SujetDetaille = ARuz.SujetDetaille;
  AArticle.SignatureConvention = ARuz.SignatureConvention;
  AArticle.DateInterruption =
      static_cast<uint8_t>(ARuz.Etat) == kEtatInterrompu ? ARuz.DateInterruption : 0;
}

TRuzXi* TInstanciateurStage::Instancier(TRuzBaseMrv& ARuzBase) {
  if (VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{22}))
    return ARuzBase.AjouterTable<TRuzStageMrvAvant22_0_0, TXiStage>(
        PremiereVersionStage(ARuzBase.ProduitLu()), kNomTable);
  return ARuzBase.AjouterTable<TRuzStage, TXiStage>(PremiereVersionStage(ARuzBase.ProduitLu()),
                                                    kNomTable);
}

}  // namespace calvane
