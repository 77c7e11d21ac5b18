#pragma once

// The result of a service called with arguments that make no sense for the
// operation (an empty name, a missing content): a failure, not a cancellation.

#include <string>

#include "foundation/erreurs/Resultat.h"

namespace calvane {

class TResultatBaseContexteIncorrect : public TResultat {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseContexteIncorrect, TResultat)

 public:
  std::string GetMessage() override;
  bool EstErreur() override { return true; }
};

// Declares the class and its text. Called once at start-up.
void EnregistrerResultatBaseContexteIncorrect();

}  // namespace calvane
