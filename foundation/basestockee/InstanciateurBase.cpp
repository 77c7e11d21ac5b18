/*
 * Keeps track of the one published base and tells derived classes, through SurPublication, when it
 * is set or withdrawn.
 */
#include "foundation/basestockee/InstanciateurBase.h"

#include "foundation/basestockee/RuzBase.h"
#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSDeuxBases{"InstanciateurBase_SDeuxBases", 61851,
                                       "Impossible de publier deux bases"};

}  // namespace

TRef<TFichierRuzBase> TCustomInstanciateurBase::CreerFichierRuzBase(TRuzBase&) {
  return nullptr;
}

void TCustomInstanciateurBase::Publier(TRuzBase& ABase) {
  // Tested before the conflict below, so a base of another mode, or the published one again,
  // returns quietly instead of raising.
  if (ABase.GetModeBase() != 0 || FBasePubliee == &ABase) return;
  if (FBasePubliee) throw Exception(ChaineRessource(kSDeuxBases));
  FBasePubliee = &ABase;
  SurPublication(&ABase);
}

void TCustomInstanciateurBase::RetirerPublication(TRuzBase& ABase) {
  if (FBasePubliee != &ABase) return;
  // Cleared before the hook, so GetBasePubliee already answers null inside SurPublication.
  FBasePubliee = nullptr;
  SurPublication(nullptr);
}

void EnregistrerInstanciateurBase() {
  static constexpr TChaineRessource chaines[] = {kSDeuxBases};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
