/*
 * Builds wait windows from skin data 1 and the pictures of a module, and supplies a maker of such
 * windows when none is registered.
 */
#include "ui/controls/InstanciateurPatienceSkin.h"

#include <filesystem>

#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/processus/Processus.h"
#include "ui/controls/QSFichePatience.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

TRef<IProgression> TInstanciateurPatienceSkin::CreerProgression(const std::string& ACaption,
                                                                TQSPatienceOptions AOptions) {
  const TRef<IGestionSkin> skins = TSingletonDictionnaireExtensions::Extension<IGestionSkin>();
  // A std::exception during creation becomes a null reference, so callers must test the result
  // before using it.
  try {
    return CreerPatience(nullptr, ACaption, AOptions, skins ? skins->GetSkinData(1) : nullptr,
                         FModule);
  } catch (const std::exception&) {
    return nullptr;
  }
}

TRef<IInstanciateurProgression> InstanciateurPatienceProgramme() {
  if (TRef<IInstanciateurProgression> enregistre =
          TSingletonDictionnaireExtensions::Extension<IInstanciateurProgression>())
    return enregistre;
  // The new maker is not registered here, so a call made while none is registered builds another
  // one.
  return Creer<TInstanciateurPatienceSkin>(
      TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string()));
}

}  // namespace calvane
