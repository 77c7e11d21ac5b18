#include "foundation/basestockee/ResultatBaseContexteIncorrect.h"

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSContexteIncorrect{"ResultatBase_SContexteIncorrect", 61756,
                                               "Contexte d'appel incorrect"};

}  // namespace

std::string TResultatBaseContexteIncorrect::GetMessage() {
  return ChaineRessource(kSContexteIncorrect);
}

void EnregistrerResultatBaseContexteIncorrect() {
  static constexpr TChaineRessource chaines[] = {kSContexteIncorrect};
  DeclarerChainesRessources(chaines);
  TObjetSerialisable::DeclarerMetaInfo<TResultatBaseContexteIncorrect>();
}

}  // namespace calvane
