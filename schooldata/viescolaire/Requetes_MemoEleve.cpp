/*
 * Turns the alert duration into a date range ending on the year's last day and lets the memo table
 * do the selection.
 */
#include "schooldata/viescolaire/Requetes_MemoEleve.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"

namespace calvane {

std::vector<uint32_t> TRequetesMemoEleve::MemosEnAlerte(uint32_t ANumeroEleve,
                                                        bool APubliesSeulement, TDateTime AD) {
  const TDateTime date = AD == 0 ? std::floor(TUtilitaireDateTime::Maintenant()) : AD;
  const int32_t duree = FAbsences.GetDureeDAlerteMemoEleve();
  const TDateTime premiere = FAnnee.GetPremiereDate();
  // With a year starting on day 100 and 14 days of alert, day 110 starts from 100 and day 120 from
  // 106.
  const TDateTime debut = duree + premiere > date ? premiere : date - duree;
  return FMemos.MemosDEleveEntreDates(ANumeroEleve, APubliesSeulement, debut,
                                      FAnnee.GetDerniereDate());
}

}  // namespace calvane
