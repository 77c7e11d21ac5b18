/*
 * Hands the seven message constants to DeclarerChainesRessources in a single call, from a table
 * that lives for the whole run.
 */
#include "foundation/xi/ChainesXi.h"

namespace calvane {

void EnregistrerChainesXi() {
  static constexpr TChaineRessource kChaines[] = {
      kSArticleInexistant,  kSErreurCreationIndex,    kSErreurReferencement,
      kSCreationImpossible, kSModificationImpossible, kSSuppressionArticleReference,
      kSModificationIdent};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
