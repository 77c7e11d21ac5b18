#include "application/administration/ModeCommitApplication.h"

#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {

void EnregistrerModeCommitParDefaut() {
  if (TSingletonDictionnaireExtensions::Extension<IModeCommit>()) return;
  TSingletonDictionnaireExtensions::Ajouter<IModeCommit>(Creer<TModeCommitApplication>());
}

}  // namespace calvane
