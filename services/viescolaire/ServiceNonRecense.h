#pragma once

// Some services that school-life changes reach are not built yet: a change that needs one of
// them is refused whole rather than made in part.

#include <string>

#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The internship follow-up service, which the internship folders will bring.
inline constexpr char kGuidServiceSuiviStage[] = "{521257AB-6C71-406E-B0FE-38A94DC84E08}";

// Refuses, naming the service by its GUID, when the change needs it.
inline void ExigerServiceRecense(bool ANecessaire, const char* AGuid) {
  if (ANecessaire) throw Exception(std::string("Service non recensé ") + AGuid);
}

}  // namespace calvane
