#pragma once

#include <cstdint>
#include <string>

#include "foundation/erreurs/Resultat.h"
#include "http/espaces/TypeCompteRenduActionFichierExterne.h"

namespace calvane {

// The outcome of an operation on an external file: a failure unless the code is CRFEX_OK. Its
// message is the code's text, followed by the detail in parentheses when there is one. It is
// raised as an EResultat and crosses the link as the base result, then the code and the detail.
class TResultatFichierExterne : public TResultat {
  CALVANE_OBJET_SERIALISABLE(TResultatFichierExterne, TResultat)

 public:
  TResultatFichierExterne() = default;
  TResultatFichierExterne(TypeCompteRenduActionFichierExterne ACode, std::string ADetail)
      : FCode(ACode), FDetail(std::move(ADetail)) {}

  TypeCompteRenduActionFichierExterne Code() const { return FCode; }
  const std::string& Detail() const { return FDetail; }

  std::string GetMessage() override;
  bool EstErreur() override { return FCode != CRFEX_OK; }
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

  // The text of a code; any value outside the list reads as an undetermined error.
  static std::string MessageDuCode(uint8_t ACode);
  [[noreturn]] static void LeverResultat(TypeCompteRenduActionFichierExterne ACode,
                                         const std::string& ADetail = {});

 private:
  // A byte read from a peer may be outside the list: kept as read, shown as undetermined.
  TypeCompteRenduActionFichierExterne FCode = CRFEX_OK;
  std::string FDetail;
};

// The result when the exception carries one of an external file, else null.
TRef<TResultatFichierExterne> ResultatFichierExterneDe(const EResultat& AException);

// Declares the class and the texts of its codes. Called once at start-up.
void EnregistrerResultatFichierExterne();

}  // namespace calvane
