#pragma once

// The record-level course service of a school base, as the course facade
// reaches it: the facade forwards to it, found in the base's list of services
// at each call.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceCoursDirect : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6EFF0677-BF92-4B9E-A677-7C0F86F7F00C}");
  // Fits the courses to a grid whose places per day changed; the courses it
  // cannot fit are added to ACoursRefuses.
  virtual void AdapterCoursALaGrille(const std::vector<uint32_t>& ANumerosCours,
                                     std::vector<uint32_t>& ACoursRefuses, int32_t AGenre) = 0;
  // Deletes the course; a refusal raises.
  virtual void Supprimer(uint32_t ANumeroCours) = 0;
};

}  // namespace calvane
