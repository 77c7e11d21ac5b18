#pragma once

// Some services that school-life changes reach are not built yet: a change that needs one of
// them is refused whole rather than made in part.

#include <string>

#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The file elements' and the pupils' attached documents' services.
inline constexpr const char* kGuidServiceElementDossier = "{7102C89D-EEA8-4A78-8D7F-471ECD0D6EC7}";
inline constexpr const char* kGuidServiceDocJointEleve = "{CA28E849-BC51-4306-A618-BDDE9A26AB89}";

// Refuses, naming the service by its GUID, when the change needs it.
inline void ExigerServiceRecense(bool ANecessaire, const char* AGuid) {
  if (ANecessaire) throw Exception(std::string("Service non recensé ") + AGuid);
}

}  // namespace calvane
