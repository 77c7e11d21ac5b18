#pragma once

#include "foundation/serialisation/InfoType.h"
#include "schooldata/parametresbase/RuzParametresBaseMrv.h"

namespace calvane {

class TParametresAnnee;

// "ANNEE": the school year. A base from 24 holds the block's own form; an
// older one holds the dates first, the fortnight week sets (applied only when
// the every-week set is not empty) and groups closed by canaries.
class TRuzParametresAnnee : public TRuzParametresBaseMorvex {
  CALVANE_CLASSE(TRuzParametresAnnee, TRuzParametresBaseMorvex)

 public:
  using TRuzParametresBaseMorvex::TRuzParametresBaseMorvex;
  void Lire(IFormatter& AFormateur) override;

  // The ends of the six grading periods that the year of an old base of the
  // timetable product gets: a quarter, a half, the last date, a half and a
  // day, the last date, the last date.
  static void DeriverFinsPeriodes(TParametresAnnee& AAnnee);
};

}  // namespace calvane
