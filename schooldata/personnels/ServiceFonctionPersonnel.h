#pragma once

// What the tables ask of the staff-function service of the school base,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"

namespace calvane {

struct IServiceFonctionPersonnel : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{349D6FF9-7F23-4731-B64B-477C2D3FA955}");
  // Creates a function from the row given; answers its number.
  virtual uint32_t CreerSurModele(const TypeFonctionPersonnel& AFonction) = 0;
};

}  // namespace calvane
