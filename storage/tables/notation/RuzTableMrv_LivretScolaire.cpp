#include "storage/tables/notation/RuzTableMrv_LivretScolaire.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

namespace {

// The school booklet appeared in 23 for every product.
const TypeVersion kPremiereVersionLivretScolaire{23, 0, 0, 0};

}  // namespace

void TRuzEnseignementLivretScolaire::RuzVersArticle(const TypeRuzEnseignementLivretScolaire& ARuz,
                                                    TypeEnseignementLivretScolaire& AArticle,
                                                    uint8_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.NumeroFiliere = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiFiliere"),
                                           ARuz.IdentFiliere, true, AErreur);
  AArticle.NumeroMetaMatiere = IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiMetaMatiere"),
                                               ARuz.IdentMetaMatiere, true, AErreur);
}

void TRuzEnseignementLivretScolaire::ArticleVersRuz(const TypeEnseignementLivretScolaire& AArticle,
                                                    TypeRuzEnseignementLivretScolaire& ARuz,
                                                    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentFiliere = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiFiliere"),
                                      AArticle.NumeroFiliere, true, AErreur);
  ARuz.IdentMetaMatiere = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiMetaMatiere"),
                                          AArticle.NumeroMetaMatiere, true, AErreur);
}

void TRuzEvaluationLivretScolaire::RuzVersArticle(const TypeRuzEvaluationLivretScolaire& ARuz,
                                                  TypeEvaluationLivretScolaire& AArticle, uint8_t,
                                                  TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  AArticle.NumeroEleve =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiEleve"), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroItemLivretScolaire =
      IdentVersNumero(RuzBaseMrv().TableParNomClasse("TXiItemLivretScolaire"),
                      ARuz.IdentItemLivretScolaire, true, AErreur);
}

void TRuzEvaluationLivretScolaire::ArticleVersRuz(const TypeEvaluationLivretScolaire& AArticle,
                                                  TypeRuzEvaluationLivretScolaire& ARuz, uint8_t,
                                                  uint32_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  ARuz.IdentEleve = NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiEleve"),
                                    AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentItemLivretScolaire =
      NumeroVersIdent(RuzBaseMrv().TableParNomClasse("TXiItemLivretScolaire"),
                      AArticle.NumeroItemLivretScolaire, true, AErreur);
}

TRuzXi* TInstanciateurEnseignementLivretScolaire::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzEnseignementLivretScolaire, TXiEnseignementLivretScolaire>(
      kPremiereVersionLivretScolaire, kNomTable);
}

TRuzXi* TInstanciateurEvaluationLivretScolaire::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzEvaluationLivretScolaire, TXiEvaluationLivretScolaire>(
      kPremiereVersionLivretScolaire, kNomTable);
}

}  // namespace calvane
