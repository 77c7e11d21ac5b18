#pragma once

// What the loading code asks of the service of the course labels, found in
// the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"

namespace calvane {

struct IServiceEtiquetteCours : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{89DC68C1-7B0E-49CB-A813-3A642801BD34}");
  // Writes the record into the label's row.
  virtual void ModifierSurModele(uint32_t ANumeroEtiquetteCours,
                                 TypeEtiquetteCours& AEtiquetteCours) = 0;
};

}  // namespace calvane
