#pragma once

// What the relaxations ask of the service of the calculator parameters,
// found in the base's list of service proxies: each change is made in one
// transaction of the base.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/calculateur/ParametresCalculateur.h"

namespace calvane {

struct IServiceParametresCalculateur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9A209BF7-8948-4EB1-BB06-08C6AA410F5C}");
  // Whether the relaxation of that kind is on.
  virtual void ModifierAssouplissement_SetActif(TypeGenreAssouplissement AGenre, bool AActif) = 0;
  // How many violations per resource the relaxation of that kind allows.
  virtual void ModifierAssouplissement_SetNbViolations(TypeGenreAssouplissement AGenre,
                                                       int32_t ANbViolations) = 0;
};

}  // namespace calvane
