#pragma once

#include <memory>
#include <string>

#include "http/console/AdministrationADistanceHttp.h"
#include "web/fichiers/PublicationPagesEspaces.h"

namespace calvane {

// The administration console's own web client for its host: its declaration, its texts manager
// (space 0) and the page builder over both, with the handlers of its texts scripts and of its
// declared files. Owns the declaration and the texts manager. Main thread.
class TDeclarationFichiersConsoleHttp : public TPublicationPagesEspaces,
                                        public virtual IDeclarationFichiersConsole {
  CALVANE_CLASSE(TDeclarationFichiersConsoleHttp, TPublicationPagesEspaces)
  CALVANE_INTERFACES(TPublicationPagesEspaces, IDeclarationFichiersConsole)

 public:
  TDeclarationFichiersConsoleHttp(std::unique_ptr<TDeclarationFichiersHttp> ADeclaration,
                                  std::unique_ptr<TGestionnaireTraductionHttp> ATraductions);
  ~TDeclarationFichiersConsoleHttp() override;

  bool ExisteFichiersIncorrects(std::string& AMessage) override;
  bool CreerTraitementTraductions(std::unique_ptr<TFiltreTraitementRequeteHttp>& AFiltre,
                                  std::unique_ptr<TTraitementRequeteHttp>& ATraitement) override;
  std::unique_ptr<TTraitementRequeteHttp> CreerTraitementFichiersPublies() override;

 private:
  std::unique_ptr<TDeclarationFichiersHttp> FDeclarationConsole;
  std::unique_ptr<TGestionnaireTraductionHttp> FTraductionsConsole;
};

// The console's declaration from the program's resources (or the copy beside the program) and
// its texts manager.
TRef<IDeclarationFichiersConsole> CreerDeclarationFichiersConsoleHttp();

}  // namespace calvane
