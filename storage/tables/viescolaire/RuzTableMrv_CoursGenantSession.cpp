#include "storage/tables/viescolaire/RuzTableMrv_CoursGenantSession.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

namespace {

TXiClientServeur_* SessionsCoursGenant(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiSessionConseil::ClasseStatique());
}

TXiClientServeur_* CoursCoursGenant(const TRuzBaseMrv& ABase) {
  return ABase.BaseXi().GetTableFromType(TXiCours::ClasseStatique());
}

}  // namespace

void TRuzCoursGenantSession::RuzVersArticle(const TypeRuzCoursGenantSession& ARuz,
                                            TypeCoursGenantSession& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroSession =
      IdentVersNumero(SessionsCoursGenant(RuzBaseMrv()), ARuz.IdentSession, true, AErreur);
  AArticle.NumeroCours =
      IdentVersNumero(CoursCoursGenant(RuzBaseMrv()), ARuz.IdentCours, true, AErreur);
  AArticle.Priorite = ARuz.Priorite;
}

void TRuzCoursGenantSession::ArticleVersRuz(const TypeCoursGenantSession& AArticle,
                                            TypeRuzCoursGenantSession& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentSession =
      NumeroVersIdent(SessionsCoursGenant(RuzBaseMrv()), AArticle.NumeroSession, true, AErreur);
  ARuz.IdentCours =
      NumeroVersIdent(CoursCoursGenant(RuzBaseMrv()), AArticle.NumeroCours, true, AErreur);
  ARuz.Priorite = AArticle.Priorite;
}

}  // namespace calvane
