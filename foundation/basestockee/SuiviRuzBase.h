#pragma once

// What a network base reports of its long operations: the final error of each
// read, opening and write to its debug object, and the steps of its work to a
// progress display. Both are optional; the application supplies them.

#include <cstdint>
#include <string>

#include "foundation/erreurs/Erreur.h"

namespace calvane {

struct IDebugRuzBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6A1F0C52-3B7E-4E8D-9C21-5D4B7A8E2F10}");
  // Nothing for no error.
  virtual void EnregistrerErreur(const TRef<IErreur>& AErreur) = 0;
  // The text of the last error, which is then forgotten.
  virtual std::string ExtraireDerniereErreur() = 0;
};

// The progress of one operation of a base: its text, a range that starts at
// 0, its steps, and its end.
struct IProgressionRuzBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2C8E5A41-7D3B-4F96-A0E2-9B4D6C1F8E37}");
  virtual void SetTexte(const std::string& ATexte) = 0;
  // The value goes back to 0 and runs up to AMaximum.
  virtual void Initialiser(uint32_t AMaximum) = 0;
  virtual void Avancer(uint32_t APas) = 0;
  virtual void Terminer() = 0;
};

}  // namespace calvane
