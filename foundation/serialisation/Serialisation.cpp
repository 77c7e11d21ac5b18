#include "foundation/serialisation/Serialisation.h"

#include <memory>
#include <new>
#include <thread>

namespace calvane {

void Serialiser(const TCustomFormatSerialisation& aFormat, IInterface* aObjet,
                IFormatter& aFormateur) {
  if (aObjet) aFormat.SerialiserInterface(*aObjet, aFormateur);
}

void Deserialiser(const TCustomFormatSerialisation& aFormat, IInterface* aObjet,
                  IFormatter& aFormateur) {
  if (aObjet) aFormat.DeserialiserInterface(*aObjet, aFormateur);
}

namespace {

constexpr uint32_t kUniteThread = 1;
constexpr uint32_t kUniteInitialisation = 1u << 20;
constexpr uint32_t kMasqueInitialisations = 0x3FFu << 20;
constexpr uint32_t kInitialise = 1u << 30;
constexpr uint32_t kFinalisationDemandee = 1u << 31;

}  // namespace

void TSectionCritiqueGlobale::Entrer() {
  FEtat.fetch_add(kUniteThread);
  while (!(FEtat.load() & kInitialise)) {
    uint32_t avant = FEtat.fetch_add(kUniteInitialisation);
    if ((avant & kMasqueInitialisations) == 0 && !(FEtat.load() & kInitialise)) {
      new (FStockage) std::recursive_mutex();
      FEtat.fetch_or(kInitialise);
    }
    FEtat.fetch_sub(kUniteInitialisation);
    if (!(FEtat.load() & kInitialise)) std::this_thread::yield();
  }
  std::launder(reinterpret_cast<std::recursive_mutex*>(FStockage))->lock();
}

void TSectionCritiqueGlobale::Sortir() {
  std::launder(reinterpret_cast<std::recursive_mutex*>(FStockage))->unlock();
  FEtat.fetch_sub(kUniteThread);
  Detruire();
}

void TSectionCritiqueGlobale::Finaliser() {
  FEtat.fetch_or(kFinalisationDemandee);
  // With nobody inside, no Sortir will follow: delete it now.
  Detruire();
}

void TSectionCritiqueGlobale::Detruire() {
  // Only when finalisation was asked and nobody is inside or initialising: clear the
  // initialised bit and hold an initialiser slot in one step, so that a thread
  // coming in meanwhile waits for the deletion and then initialises afresh.
  uint32_t attendu = kFinalisationDemandee | kInitialise;
  if (!FEtat.compare_exchange_strong(attendu, kFinalisationDemandee | kUniteInitialisation)) return;
  std::launder(reinterpret_cast<std::recursive_mutex*>(FStockage))->~recursive_mutex();
  FEtat.fetch_sub(kUniteInitialisation);
}

}  // namespace calvane
