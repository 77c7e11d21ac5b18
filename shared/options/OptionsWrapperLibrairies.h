#pragma once

#include "foundation/objet/OptionsLibrairies.h"
#include "shared/options/OptionsWrapperRTTI.h"

namespace calvane {

template <>
struct DeclarationOptions<TypeOptionsLibrairies> {
  static constexpr DeclNomOptions NomOptions{"Options Librairies"};
  static std::vector<TDeclarationOption<TypeOptionsLibrairies>> Options();
};

// The libraries' debug and trace switches in the option storage.
class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
 public:
  // Bound to the process's record and its built-in values.
  TOptionsWrapperLibrairies();
  TOptionsWrapperLibrairies(TypeOptionsLibrairies& AGlobale, const TypeOptionsLibrairies& ADefauts)
      : TOptionsWrapperRTTI(AGlobale, ADefauts) {}
  std::string NomClasse() const override { return "TOptionsWrapperLibrairies"; }
};

}  // namespace calvane
