#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "foundation/objet/Interface.h"

namespace calvane {

struct IFormatter;

// Base of the serialisation formats: a format decides how an object is written to
// and read from a formatter. Formats hold no state and are used through their
// single instance, as class references would be.
class TCustomFormatSerialisation {
 public:
  virtual ~TCustomFormatSerialisation() = default;
  virtual void SerialiserInterface(IInterface& aObjet, IFormatter& aFormateur) const = 0;
  virtual void DeserialiserInterface(IInterface& aObjet, IFormatter& aFormateur) const = 0;
};

// Hand the object to the format; a null object is skipped.
void Serialiser(const TCustomFormatSerialisation& aFormat, IInterface* aObjet,
                IFormatter& aFormateur);
void Deserialiser(const TCustomFormatSerialisation& aFormat, IInterface* aObjet,
                  IFormatter& aFormateur);

// A process-wide lock created on first use and deleted by the last Sortir that
// follows Finaliser, so that it may be used from static objects at any time of the
// program's life. Re-entrant. Constant-initialised: declare it as a global.
//
// State word: bits 0-19 count the threads inside or waiting, bits 20-29 the
// threads initialising, bit 30 = initialised, bit 31 = finalisation requested.
class TSectionCritiqueGlobale {
 public:
  constexpr TSectionCritiqueGlobale() = default;
  ~TSectionCritiqueGlobale() = default;
  TSectionCritiqueGlobale(const TSectionCritiqueGlobale&) = delete;
  TSectionCritiqueGlobale& operator=(const TSectionCritiqueGlobale&) = delete;

  void Entrer();
  void Sortir();
  void Finaliser();

  // For tests and diagnostics.
  uint32_t Etat() const { return FEtat.load(); }

 private:
  void Detruire();

  alignas(std::recursive_mutex) unsigned char FStockage[sizeof(std::recursive_mutex)] = {};
  std::atomic<uint32_t> FEtat{0};
};

}  // namespace calvane
