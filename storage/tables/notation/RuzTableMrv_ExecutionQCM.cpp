#include "storage/tables/notation/RuzTableMrv_ExecutionQCM.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

void TRuzExecutionQCM::RuzVersArticle(const TypeRuzExecutionQCM& ARuz, TypeExecutionQCM& AArticle,
                                      uint8_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(ARuz, AArticle);
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.NumeroQCM =
      IdentVersNumero(base.TableParNomClasse("TXiQCM"), ARuz.IdentQCM, true, AErreur);
  AArticle.NumeroDevoir =
      IdentVersNumero(base.TableParNomClasse("TXiDevoir"), ARuz.IdentDevoir, false, AErreur);
  AArticle.NumeroRelationCDTElement =
      IdentVersNumero(base.TableParNomClasse("TXiRelationCahierDeTexteElement"),
                      ARuz.IdentRelationCDTElement, false, AErreur);
}

void TRuzExecutionQCM::ArticleVersRuz(const TypeExecutionQCM& AArticle, TypeRuzExecutionQCM& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.IdentQCM =
      NumeroVersIdent(base.TableParNomClasse("TXiQCM"), AArticle.NumeroQCM, true, AErreur);
  ARuz.IdentDevoir =
      NumeroVersIdent(base.TableParNomClasse("TXiDevoir"), AArticle.NumeroDevoir, false, AErreur);
  ARuz.IdentRelationCDTElement =
      NumeroVersIdent(base.TableParNomClasse("TXiRelationCahierDeTexteElement"),
                      AArticle.NumeroRelationCDTElement, false, AErreur);
}

}  // namespace calvane
