#pragma once

// What the loading code asks of the service of the teachers' authorisation
// profiles, found in the base's list of service proxies. A teacher profile is
// edited as a whole row.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"

namespace calvane {

struct IServiceAutorisationProfesseur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{93601FAE-A5A0-4417-B072-DA5A7C6FD28D}");
  // Replaces the profile's row by the record, without the modifiable check.
  virtual void ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                                 TypeAutorisationProfesseur& AAutorisationProfesseur) = 0;
};

}  // namespace calvane
