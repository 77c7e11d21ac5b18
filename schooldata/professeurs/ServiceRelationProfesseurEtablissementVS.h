#pragma once

// What the tables ask of the service relating teachers to the establishments
// whose school life they take part in, found in the base's list of service
// proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationProfesseurEtablissementVS : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{D6D9115A-AC85-44ED-BA3F-F9127FE75B3B}");
  virtual void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissement,
                     uint32_t& ANumeroCree) = 0;
};

}  // namespace calvane
