/*
 * Converts a run of a quiz between stored record and article in two steps: the fields that bear
 * the same name are copied together, then the three references are translated one by one. The quiz
 * is mandatory, while the assessment and the lesson book element are optional.
 */
#include "storage/tables/notation/RuzTableMrv_ExecutionQCM.h"

#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

void TRuzExecutionQCM::RuzVersArticle(const TypeRuzExecutionQCM& ARuz, TypeExecutionQCM& AArticle,
                                      uint8_t, TRef<IErreur>& AErreur) {
  // Leaves out the references, which are called Ident on one side and Numero on the other. A field
  // renamed on one side only would drop out of this copy in the same way.
  CopierChampsHomonymes(ARuz, AArticle);
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.NumeroQCM = IdentVersNumero(base.TableDeClasse<TXiQCM>(), ARuz.IdentQCM, true, AErreur);
  AArticle.NumeroDevoir =
      IdentVersNumero(base.TableDeClasse<TXiDevoir>(), ARuz.IdentDevoir, false, AErreur);
  AArticle.NumeroRelationCDTElement =
      IdentVersNumero(base.TableDeClasse<TXiRelationCahierDeTexteElement>(),
                      ARuz.IdentRelationCDTElement, false, AErreur);
}

void TRuzExecutionQCM::ArticleVersRuz(const TypeExecutionQCM& AArticle, TypeRuzExecutionQCM& ARuz,
                                      uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  CopierChampsHomonymes(AArticle, ARuz);
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.IdentQCM = NumeroVersIdent(base.TableDeClasse<TXiQCM>(), AArticle.NumeroQCM, true, AErreur);
  ARuz.IdentDevoir =
      NumeroVersIdent(base.TableDeClasse<TXiDevoir>(), AArticle.NumeroDevoir, false, AErreur);
  // Optional when written as when read, so a run without such an element can go both ways.
  ARuz.IdentRelationCDTElement =
      NumeroVersIdent(base.TableDeClasse<TXiRelationCahierDeTexteElement>(),
                      AArticle.NumeroRelationCDTElement, false, AErreur);
}

}  // namespace calvane
