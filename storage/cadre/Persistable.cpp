/*
 * Settles where changes may commit; the local case is tested first, so a simulation never consults
 * the registered mode.
 */
#include "storage/cadre/Persistable.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

TypeModeCommit TPersistable::GetModeCommit() const {
  if (!FBasePersistance || FBasePersistance->EstEnSimulation()) return cCommitLocal;
  if (const TRef<IModeCommit> mode = TSingletonDictionnaireExtensions::Extension<IModeCommit>())
    return mode->GetModeCommit();
  return cCommitInterdit;
}

}  // namespace calvane
