#pragma once

#include <string>

#include "foundation/erreurs/Resultat.h"

namespace calvane {

// The result of a web entry, with the message of its outcome.
class TResultatSaisieHttp : public TResultat {
  CALVANE_OBJET_SERIALISABLE(TResultatSaisieHttp, TResultat)

 public:
  TResultatSaisieHttp() = default;
  explicit TResultatSaisieHttp(std::string AMessage) : FMessage(std::move(AMessage)) {}

  std::string GetMessage() override { return FMessage; }
  // The result's part, then the message.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  std::string FMessage;
};

// Declares the class to the meta-information registry. Called once at start-up.
void EnregistrerResultatSaisieHttp();

}  // namespace calvane
