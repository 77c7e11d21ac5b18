#pragma once

// What the tables ask of the service relating teachers to the establishments
// whose school life they take part in, found in the base's list of service
// proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationProfesseurEtablissementVS : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{FFDBBCF1-D4FF-42F0-B55F-3400D1CB36C0}");
  virtual void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroEtablissement,
                     uint32_t& ANumeroCree) = 0;
};

}  // namespace calvane
