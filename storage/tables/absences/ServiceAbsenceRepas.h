#pragma once

// What the loading code asks of the service of the pupils' canteen absences,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceAbsenceRepas : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B8C035BC-240C-4D0A-BB03-6E02E118B70F}");
  // Deletes the canteen absence of row ANumeroAbsenceRepas.
  virtual void Supprimer(uint32_t ANumeroAbsenceRepas) = 0;
};

}  // namespace calvane
