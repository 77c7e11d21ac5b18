/*
 * Holds the single registered options object in a function-local static, built on first use.
 */
#include "services/cahierdetexte/OptionsCahierDeTexte.h"

namespace calvane {

namespace {

std::unique_ptr<IOptionsCahierDeTexte>& OptionsEnregistrees() {
  static std::unique_ptr<IOptionsCahierDeTexte> options;
  return options;
}

}  // namespace

// The previous object is destroyed here, so a pointer obtained earlier from OptionsCahierDeTexte
// must not be used afterwards.
void EnregistrerOptionsCahierDeTexte(std::unique_ptr<IOptionsCahierDeTexte> AOptions) {
  OptionsEnregistrees() = std::move(AOptions);
}

const IOptionsCahierDeTexte* OptionsCahierDeTexte() {
  return OptionsEnregistrees().get();
}

}  // namespace calvane
