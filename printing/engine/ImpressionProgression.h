#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// The progress display of a long run (the wait windows of the administration program). Every
// call is optional for the engine; the server has none.
struct IProgression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3C1B7F0A-6D1E-4E57-9A3B-0F6E2B8C4D71}");
  virtual void SetMinimum(int32_t AValeur) = 0;
  virtual void SetValeur(int32_t AValeur) = 0;
  virtual void SetMaximum(int32_t AValeur) = 0;
  // True once the user asked to cancel.
  virtual bool AnnulationDemandee() = 0;
  virtual void Avancer(int32_t APas) = 0;
  virtual void SetTexteInfo(const std::string& ATexte) = 0;
  virtual void SetTitre(const std::string& ATitre) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

// A display that shows nothing and is never cancelled.
TRef<IProgression> CreerProgressionMuette();

}  // namespace calvane
