#pragma once

// The progress of a long operation, shown by whoever watches it (the
// administration program for the server).

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"
#include "shared/administration/I_NotificationsProgression.h"

namespace calvane {

struct IProgression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  virtual void SetTitre(const std::string& ATexte) = 0;
  virtual void SetTexteInfo(const std::string& ATexte) = 0;
  // Shows the current value again.
  virtual void Rafraichir() = 0;
  virtual void SetValeurMin(uint32_t AValeur) = 0;
  virtual void SetValeurMax(uint32_t AValeur) = 0;
  // Moves the value by AVariation.
  virtual void Progresser(uint32_t AVariation) = 0;
  virtual void SetOptions(TQSPatienceOptions AOptions) = 0;
  virtual TQSPatienceOptions GetOptions() = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
};

// Makes a progress for a long operation.
struct IInstanciateurProgression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{33FEF2AC-6559-4444-9872-F302E9D9EC63}");
  virtual TRef<IProgression> CreerProgression(const std::string& ACaption,
                                              TQSPatienceOptions AOptions) = 0;
};

}  // namespace calvane
