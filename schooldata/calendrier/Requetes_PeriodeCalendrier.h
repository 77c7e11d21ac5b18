#pragma once

// The calendar-period queries: they keep the calendar periods, the year, the
// alternation–period–calendar links and the calendars for the queries that
// will read them together.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TParametresAnnee;
class TXiCalendrier;
class TXiPeriodeCalendrier;
class TXiRelationAlternancePeriodeCalendrierCalendrier;

class TRequetesPeriodeCalendrier : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPeriodeCalendrier, TRequetesXi)

 public:
  TRequetesPeriodeCalendrier(TXiPeriodeCalendrier& APeriodes, const TParametresAnnee& AAnnee,
                             TXiRelationAlternancePeriodeCalendrierCalendrier& ARelations,
                             TXiCalendrier& ACalendriers)
      : FPeriodes(APeriodes), FAnnee(AAnnee), FRelations(ARelations), FCalendriers(ACalendriers) {}

 private:
  [[maybe_unused]] TXiPeriodeCalendrier& FPeriodes;
  [[maybe_unused]] const TParametresAnnee& FAnnee;
  [[maybe_unused]] TXiRelationAlternancePeriodeCalendrierCalendrier& FRelations;
  [[maybe_unused]] TXiCalendrier& FCalendriers;
};

}  // namespace calvane
