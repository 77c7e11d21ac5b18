#pragma once

// A pupil's class and class parts carried from the old school year's dates to the new year's,
// through the pupils' memberships service. Main thread only.

#include <cstdint>

#include "foundation/temps/CustomTime.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"

namespace calvane {

class TServiceBase;
class TBaseXi;

// The class whose membership ends last between AAnciennePremiereDate and AAncienneDerniereDate
// takes the pupil over the new year's dates (partly when the pupil's own dates cut them), then
// each class part the pupil had over the old dates; the parts the service refuses come back with
// the new dates, the others stay carried. Nothing without the pupils' queries or a class.
TypePartiesAvecDatesDynArray ReporterRessourcesDEleveSurNouvelleAnnee(
    const TServiceBase& AService, TBaseXi& ABase, uint32_t ANumeroEleve,
    TDateTime AAnciennePremiereDate, TDateTime ANouvellePremiereDate,
    TDateTime AAncienneDerniereDate, TDateTime ANouvelleDerniereDate);

}  // namespace calvane
