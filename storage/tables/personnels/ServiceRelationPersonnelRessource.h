#pragma once

// What the loading code asks of the service of the staff members' resources,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationPersonnelRessource : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F1919D81-985C-439A-A33A-72255477B5F0}");
  // Deletes the link of row ANumeroRelationPersonnelRessource.
  virtual void Supprimer(uint32_t ANumeroRelationPersonnelRessource) = 0;
};

}  // namespace calvane
