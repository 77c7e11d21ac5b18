#pragma once

// What the tables ask of the class–principal-teacher service of the school
// base, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationClassePP : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5B770AFA-D8BC-4911-8A64-C1CB0C37F199}");
  // Makes the teacher a principal teacher of the class.
  virtual void Creer(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) = 0;
};

}  // namespace calvane
