/*
 * Answers which periods a session has within the school year, and which sessions start before or
 * end after a date. Every answer reads the date rows afresh and first drops those that do not end
 * after the year's first date.
 */
#include "schooldata/stages/Requetes_SessionDeStage.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"

namespace calvane {

namespace {

// The sessions of the date rows kept (ending after the year's first date)
// whose period passes the test, sorted and without repeats.
template <class F>
std::vector<uint32_t> SessionsDePeriodesRetenues(const TXiDatesSession& ADates,
                                                 TDateTime APremiereDate, F AEstRetenue) {
  std::vector<uint32_t> sessions;
  for (uint32_t numero : ADates.ListeNumeros()) {
    if (!ADates.ArticleExiste(numero)) continue;
    const TypeDatesSession& dates = ADates.Donnees(numero);
    // The comparison is strict: a period ending exactly at the first date is left out, as in
    // PeriodesDeSession.
    if (dates.DateFin > APremiereDate && AEstRetenue(dates))
      sessions.push_back(dates.NumeroSession);
  }
  // std::unique only removes neighbours, so the sort must come first; a session with several
  // matching periods then appears once.
  std::sort(sessions.begin(), sessions.end());
  sessions.erase(std::unique(sessions.begin(), sessions.end()), sessions.end());
  return sessions;
}

}  // namespace

TTableauIntervalDateTime TRequetesSessionDeStage::PeriodesDeSession(uint32_t ASession) const {
  TTableauIntervalDateTime periodes;
  const TDateTime premiere = FAnnee.GetPremiereDate();
  for (uint32_t numero : FDates.DatesDeSession(ASession)) {
    if (!FDates.ArticleExiste(numero)) continue;
    const TypeDatesSession& dates = FDates.Donnees(numero);
    if (dates.DateFin > premiere) periodes.push_back({dates.DateDebut, dates.DateFin});
  }
  return periodes;
}

std::vector<uint32_t> TRequetesSessionDeStage::SessionsCommencantAvant(TDateTime ADate) const {
  // One matching period is enough: a session with periods in October and March starts before 1
  // January through the first alone.
  return SessionsDePeriodesRetenues(
      FDates, FAnnee.GetPremiereDate(),
      [ADate](const TypeDatesSession& A) { return A.DateDebut < ADate; });
}

std::vector<uint32_t> TRequetesSessionDeStage::SessionsFinissantApres(TDateTime ADate) const {
  return SessionsDePeriodesRetenues(
      FDates, FAnnee.GetPremiereDate(),
      [ADate](const TypeDatesSession& A) { return A.DateFin > ADate; });
}

}  // namespace calvane
