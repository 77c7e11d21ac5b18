#pragma once

// What the loading code asks of the letter-template services, found in the
// base's list of service proxies. The school's interface holds the
// operations of the shared one.

#include <cstdint>

#include "foundation/erreurs/Resultat.h"
#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceLettreTypeCP : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2C50A92F-93AC-4DF1-B717-6E5118174560}");
  // Puts back the delivered model file of the same name as the template's
  // file; a template that has none is refused (raised).
  virtual TRef<IResultat> RestaurerLettreOriginale(uint32_t ANumeroLettreType) = 0;
};

struct IServiceLettreType : virtual IServiceLettreTypeCP {
  static constexpr TGUID IID = TGUID::Depuis("{03D0FE5C-6DBD-4565-9432-513B787B8AC8}");
};

}  // namespace calvane
