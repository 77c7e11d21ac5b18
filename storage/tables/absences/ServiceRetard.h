#pragma once

// What the loading code asks of the lateness service of the school base,
// found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRetard : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9567871C-CF6F-4690-9CA6-927A8529019C}");
  // ADuree in minutes; ANumeroProfesseur 0 for none. Raises on a refusal.
  virtual void Creer(uint32_t ANumeroEleve, uint32_t APlace, uint32_t ANumeroMotif, uint32_t ADuree,
                     uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) = 0;
  // Refreshes the lateness after the worked days or the public holidays changed.
  virtual void ConvertirSuivantJoursOuvresEtFeries() = 0;
};

}  // namespace calvane
