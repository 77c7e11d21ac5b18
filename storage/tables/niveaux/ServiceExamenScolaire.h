#pragma once

// What the loading code asks of the exams' service of the school base, found
// in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"

namespace calvane {

struct IServiceExamenScolaire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D824167E-1FB7-4536-ADF8-97A9C9BB9196}");
  virtual void Supprimer(uint32_t ANumeroExamenScolaire) = 0;
  // Writes the record into the row; a refusal raises.
  virtual void Modifier(uint32_t ANumeroExamenScolaire, TypeExamenScolaire& AExamenScolaire) = 0;
};

}  // namespace calvane
