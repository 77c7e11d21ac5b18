#pragma once

// What the loading code asks of the course service of the school base, found
// in the base's list of service proxies.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceCours : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{CAB25FC5-075B-4D99-B885-4C9F9277C09A}");
  // Fits the courses to a grid whose places per day changed; the courses it
  // cannot fit are added to ACoursRefuses. AGenre 3: after a change of the
  // places per day.
  virtual void AdapterCoursALaGrille(const std::vector<uint32_t>& ANumerosCours,
                                     std::vector<uint32_t>& ACoursRefuses, int32_t AGenre) = 0;
  // Deletes the course; a refusal raises.
  virtual void Supprimer(uint32_t ANumeroCours) = 0;
};

}  // namespace calvane
