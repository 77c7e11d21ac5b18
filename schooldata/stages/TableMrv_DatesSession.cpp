/*
 * Stores the dated periods of internship sessions and finds them through an index sorted by
 * descending last day, so a session's latest period is the first entry of its list.
 */
#include "schooldata/stages/TableMrv_DatesSession.h"

#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDatesSession::TXiDatesSession(TXiSessionDeStage& ASessionDeStages)
    : FSessionDeStages(ASessionDeStages) {
  FIndexSession = CreerIndex(false, {"NumeroSession", "DateDebut"});
  // The leading ! reverses the order on DateFin; DerniereDateDeSession depends on it when it takes
  // the front entry.
  FIndexFin = CreerIndex(false, {"NumeroSession", "!DateFin"});
}

std::vector<uint32_t> TXiDatesSession::DatesDeSession(uint32_t ASession) {
  TypeDatesSession cle;
  cle.NumeroSession = ASession;
  // The 1 limits the match to NumeroSession, so DateFin only orders the result.
  return FIndexFin->NumerosPourCle(cle, 1);
}

uint32_t TXiDatesSession::DerniereDateDeSession(uint32_t ASession) {
  const std::vector<uint32_t> dates = DatesDeSession(ASession);
  return dates.empty() ? 0 : dates.front();
}

void TXiDatesSession::DeclarerReferencements() {
  DeclarerReferencement("NumeroSession", &FSessionDeStages, false);
}

std::unique_ptr<TXiDatesSession> TXiDatesSession::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDatesSession>(TableDeBase<TXiSessionDeStage>(ABase));
}

}  // namespace calvane
