#pragma once

// What the tables ask of the contact-details service of the school base,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"

namespace calvane {

struct IServiceCoordonnees : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A578CE04-FFDE-4CDA-A579-E4A09393AEA9}");
  // Rewrites the contact row's fields from the record.
  virtual void ModifierSurModele(uint32_t ANumeroCoordonnees,
                                 const TypeCoordonnees& ACoordonnees) = 0;
};

}  // namespace calvane
