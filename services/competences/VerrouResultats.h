#pragma once

// The lock shared by the pupils' item and sub-item results: a validation at an acquired level
// settles once the configured period has passed.

#include <functional>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/CustomTime.h"

namespace calvane {

// Today without its time of day.
TDateTime AujourdhuiResultats(const std::function<TDateTime()>& AMaintenant);
// The later of today and the first date of the school year.
TDateTime DateVerrouResultat(TBaseXi& ABase, TDateTime AAujourdhui);
bool EstResultatVerrouille(TBaseXi& ABase, uint32_t ANiveauDAcquisition, TDateTime ADateVerrou,
                           TDateTime AAujourdhui);

}  // namespace calvane
