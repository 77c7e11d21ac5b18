#pragma once

// Whether a half-day of the school year is closed for the DEP count.

#include "foundation/base/BaseXi.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/dep/ParametresDEP.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"

namespace calvane {

class TRequetesDEP : public TRequetesXi {
  CALVANE_CLASSE(TRequetesDEP, TRequetesXi)

 public:
  // Keeps the three for its whole life and owns none.
  TRequetesDEP(TXiDemiJourneeFermeeDEP& ADemiJourneesFermees, const IParametresAnnee& AAnnee,
               const IParametresDEP& AParametresDEP);

  // Never closed outside the school year; a time of day is ignored.
  bool EstDemiJourneeFermee(TypeDemiJournee ADemiJournee, TDateTime ADate);

  // Held for the users of the DEP count.
  const IParametresDEP& ParametresDEP() const { return FParametresDEP; }

 private:
  TXiDemiJourneeFermeeDEP& FDemiJourneesFermees;
  const IParametresAnnee& FAnnee;
  const IParametresDEP& FParametresDEP;
};

}  // namespace calvane
