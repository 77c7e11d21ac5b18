#pragma once

// Some services that school-life changes reach are not built yet: a change that needs one of
// them is refused whole rather than made in part.

#include <string>

#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

// The national-database pupil mirrors' service, declared above this folder.
inline constexpr const char* kGuidServiceMiroirsEleves = "{B86D2FF0-A692-4962-9BB3-3511FC6B6C85}";

// Refuses, naming the service by its GUID, when the change needs it.
inline void ExigerServiceRecense(bool ANecessaire, const char* AGuid) {
  if (ANecessaire) throw Exception(std::string("Service non recensé ") + AGuid);
}

}  // namespace calvane
