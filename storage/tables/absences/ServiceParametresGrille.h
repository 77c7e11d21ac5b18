#pragma once

// What the loading code asks of the service that changes the weekly grid of
// the school base, found in the base's list of service proxies. Each change
// carries its consequences (time labels, places of the rows).

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceParametresGrille : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{ED765BCC-8A3D-48A7-AC51-601735673F8E}");
  virtual void ModifierPlacesParSequence(uint32_t AValeur) = 0;
  virtual void ModifierSequencesParJour(uint32_t AValeur) = 0;
  // The length of a sequence, in days.
  virtual void ModifierDureeSequence(double AValeur) = 0;
  virtual void ModifierGrilleImposeeparZAV(bool AValeur) = 0;
  virtual void ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) = 0;
};

}  // namespace calvane
