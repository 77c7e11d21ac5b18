#include "schooldata/dep/Requetes_DEP.h"

#include <cmath>

namespace calvane {

TRequetesDEP::TRequetesDEP(TXiDemiJourneeFermeeDEP& ADemiJourneesFermees,
                           const IParametresAnnee& AAnnee, const IParametresDEP& AParametresDEP)
    : FDemiJourneesFermees(ADemiJourneesFermees), FAnnee(AAnnee), FParametresDEP(AParametresDEP) {}

bool TRequetesDEP::EstDemiJourneeFermee(TypeDemiJournee ADemiJournee, TDateTime ADate) {
  // The day decides, on the year's last day as on any other.
  const TDateTime jour = std::trunc(ADate);
  if (jour < FAnnee.GetPremiereDate() || jour > FAnnee.GetDerniereDate()) return false;
  return FDemiJourneesFermees.DemiJourneeFermee(ADemiJournee, jour) != 0;
}

}  // namespace calvane
