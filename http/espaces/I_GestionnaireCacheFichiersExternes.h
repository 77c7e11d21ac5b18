#pragma once

#include <cstdint>

#include "foundation/objet/Interface.h"

namespace calvane {

// The cache of the external files of a base, registered in the interface registry.
struct IGestionnaireCacheFichiersExternes : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{71F3C8A2-4E06-4B9D-A5D7-9B2C61E0F483}");
  // Raises the priority of a pending file; 2 means wanted now.
  virtual void ChangerPriorite(uint32_t ANumeroFichier, int32_t APriorite) = 0;

 protected:
  ~IGestionnaireCacheFichiersExternes() = default;
};

}  // namespace calvane
