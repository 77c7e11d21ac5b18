#pragma once

// The in-process face of the course dressing service: naming the group a list of courses
// share, or telling what naming it would meet, with the base's publisher blocked for the
// call. Local only.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/temps/TypeDomaine.h"
#include "services/structure/ServiceMrv_HabillageCours_Direct.h"

namespace calvane {

struct IServiceHabillageCours : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{328CB2CD-119E-45C4-A0B2-27199E9F47D7}");
  virtual TypeRefusNommageGroupeCours NommerGroupe(const std::vector<uint32_t>& AListeCours,
                                                   const std::string& ANom,
                                                   const TypeDomaine& ADomaine, bool APourZAV,
                                                   uint32_t& ANumeroGroupe) = 0;
  // The refusals naming would meet; the base is left as it was, also when the service raises.
  virtual TypeRefusNommageGroupeCours TesterNommerGroupe(const std::vector<uint32_t>& AListeCours,
                                                         const TypeDomaine& ADomaine) = 0;

 protected:
  ~IServiceHabillageCours() = default;
};

}  // namespace calvane
