/*
 * Joins a file declaration and the texts manager built from it into one object, and hands out
 * request handlers that borrow both through raw pointers.
 */
#include "web/fichiers/DeclarationFichiersConsoleHttp.h"

#include "web/fichiers/DeclarationFichiersHttp.h"
#include "web/fichiers/GestionnaireTraductionAdminServeurHttp.h"
#include "web/fichiers/TraitementRequeteFichierHttpPublie.h"

namespace calvane {

// The base is initialised before the members, so it gets its raw pointers while the parameters
// still own the objects. The moves then change the owner, not the addresses.
TDeclarationFichiersConsoleHttp::TDeclarationFichiersConsoleHttp(
    std::unique_ptr<TDeclarationFichiersHttp> ADeclaration,
    std::unique_ptr<TGestionnaireTraductionHttp> ATraductions)
    : TPublicationPagesEspaces(ADeclaration.get(), ATraductions.get(), nullptr),
      FDeclarationConsole(std::move(ADeclaration)),
      FTraductionsConsole(std::move(ATraductions)) {}

// Members go in reverse order, the texts manager before the declaration it was built from.
TDeclarationFichiersConsoleHttp::~TDeclarationFichiersConsoleHttp() = default;

bool TDeclarationFichiersConsoleHttp::ExisteFichiersIncorrects(std::string& AMessage) {
  // AMessage is left untouched when nothing is wrong.
  if (!FDeclarationConsole->ExisteFichiersIncorrects()) return false;
  AMessage = FDeclarationConsole->GetMessageFichiersIncorrects();
  return true;
}

bool TDeclarationFichiersConsoleHttp::CreerTraitementTraductions(
    std::unique_ptr<TFiltreTraitementRequeteHttp>& AFiltre,
    std::unique_ptr<TTraitementRequeteHttp>& ATraitement) {
  AFiltre = std::make_unique<TFiltreRequeteFichierTraduction>();
  // The handler does not own the texts manager, so this object must outlive it.
  ATraitement = std::make_unique<TTraitementRequeteFichierTraduction>(FTraductionsConsole.get());
  return true;
}

std::unique_ptr<TTraitementRequeteHttp>
TDeclarationFichiersConsoleHttp::CreerTraitementFichiersPublies() {
  return std::make_unique<TTraitementRequeteFichierHttpPublie>(FDeclarationConsole.get());
}

TRef<IDeclarationFichiersConsole> CreerDeclarationFichiersConsoleHttp() {
  std::unique_ptr<TDeclarationFichiersHttp> declaration = CreerDeclarationFichiersConsole();
  std::unique_ptr<TGestionnaireTraductionHttp> traductions =
      CreerGestionnaireTraductionConsole(*declaration);
  return Creer<TDeclarationFichiersConsoleHttp>(std::move(declaration), std::move(traductions));
}

}  // namespace calvane
