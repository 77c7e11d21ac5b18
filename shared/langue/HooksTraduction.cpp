/*
 * Serves the program's texts from the attached language modules, and at start-up hooks up the
 * language switching before it loads the default language.
 */
#include "shared/langue/HooksTraduction.h"

#include <exception>

#include "foundation/texte/Traduction.h"
#include "shared/langue/ChangementDeLangue.h"

namespace calvane {

namespace {

constexpr size_t KLongueurMaxChaine = 1024;

}  // namespace

TypeModule LoadResourceModuleModifiee(const std::string& ANomFichierModule) {
  try {
    ChargerModulePourLaLocale(0, nullptr);
    for (const TypeModule module : TRessources::Modules())
      if (TRessources::CheminModule(module) == ANomFichierModule) {
        const TypeModule ressources = TRessources::ModuleDeRessources(module);
        // A module with nothing attached is its own resource module, so getting the same handle
        // back means none and becomes 0.
        return ressources != module ? ressources : 0;
      }
  } catch (const std::exception&) {
    // A language that cannot be loaded leaves the program's own texts.
  }
  return 0;
}

std::string LoadStrModifiee(int32_t AIdentifiant) {
  // The first module holding the identifier wins, so module order decides between duplicates.
  for (const TypeModule module : TRessources::Modules())
    if (auto texte = TRessources::Chaine(TRessources::ModuleDeRessources(module), AIdentifiant))
      return TronquerUtf16(std::move(*texte), KLongueurMaxChaine);
  return {};
}

std::string FmtLoadStrModifiee(int32_t AIdentifiant,
                               std::initializer_list<TArgumentFormat> AArguments) {
  return Formater(LoadStrModifiee(AIdentifiant), AArguments);
}

void DemarrerHooksTraduction() {
  InitialiserChangementDeLangue();
  // The answer is dropped: the call is made for the loading it does first.
  LoadResourceModuleModifiee(TRessources::CheminModule(TRessources::ModulePrincipal()));
}

}  // namespace calvane
