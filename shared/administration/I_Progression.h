#pragma once

// The progress of a long operation as the code that runs it sees it: a wait window of the
// administration program, the server's forwarding of it to that program, or the printing
// engine's optional display. One interface for all, in the slot order the peers rely on.

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"
#include "shared/administration/I_NotificationsProgression.h"

namespace calvane {

struct IProgression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6690DAC9-3298-4B0B-85A8-3BD4688EC613}");
  // True once the user asked to stop.
  virtual bool GetInterrompu() = 0;
  virtual void SetChangeTitre(const std::string& ATexte) = 0;
  virtual void SetTexteInfo(const std::string& ATexte) = 0;
  virtual uint32_t GetValeur() = 0;
  virtual void SetValeur(uint32_t AValeur) = 0;
  virtual uint32_t GetValeurMin() = 0;
  virtual void SetValeurMin(uint32_t AValeurMin) = 0;
  virtual uint32_t GetValeurMax() = 0;
  virtual void SetValeurMax(uint32_t AValeurMax) = 0;
  // Moves the value by AVariation (down when the options count down).
  virtual void Progresser(uint32_t AVariation) = 0;
  virtual void SetOptions(TQSPatienceOptions AOptions) = 0;
  virtual TQSPatienceOptions GetOptions() = 0;
  virtual bool GetVisible() = 0;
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
