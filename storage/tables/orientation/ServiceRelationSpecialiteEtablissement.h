#pragma once

// What the speciality service asks of the service of the links between specialities and
// establishments, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationSpecialiteEtablissement : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{466BCA5D-84DE-4D32-81ED-9DCF591D79B1}");
  // Deletes the link of row ANumeroRelationSpecialiteEtablissement.
  virtual void Supprimer(uint32_t ANumeroRelationSpecialiteEtablissement) = 0;
};

}  // namespace calvane
