#pragma once

// Whether a half-day of the school year is closed for the DEP count.

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"

namespace calvane {

class TRequetesDEP : public TRequetesXi {
  CALVANE_CLASSE(TRequetesDEP, TRequetesXi)

 public:
  // Keeps both references for its whole life and owns neither.
  TRequetesDEP(TXiDemiJourneeFermeeDEP& ADemiJourneesFermees, const IParametresAnnee& AAnnee);

  // Never closed outside the school year; a time of day is ignored.
  bool EstDemiJourneeFermee(TypeDemiJournee ADemiJournee, TDateTime ADate);

 private:
  TXiDemiJourneeFermeeDEP& FDemiJourneesFermees;
  const IParametresAnnee& FAnnee;
};

}  // namespace calvane
