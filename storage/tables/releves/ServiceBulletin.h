#pragma once

// What the loading code asks of the service of the report-card models, found
// in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/releves/TableMrv_Bulletin.h"

namespace calvane {

struct IServiceBulletin : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{78CFFC0D-4FAB-4FB8-A65F-3202DE0C4400}");
  // Replaces the model's row by the record.
  virtual void Modifier(uint32_t ANumeroBulletin, TypeBulletin& ABulletin) = 0;
  // Sets the model's letterhead only.
  virtual void ModifierNumeroEntete(uint32_t ANumeroBulletin, uint32_t ANumeroEntete) = 0;
};

}  // namespace calvane
