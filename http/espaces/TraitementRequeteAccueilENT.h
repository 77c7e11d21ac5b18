#pragma once

#include <string>

#include "http/espaces/I_PublicationPagesEspaces.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/routeur/TraitementRequeteHttpFichier.h"

namespace calvane {

// The paths under "/AccueilENT/" (letter case ignored) while the product option "AccueilENT"
// is on, read at each request.
class TFiltreRequeteAccueilENT : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreRequeteAccueilENT() : TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp::GRH_Get) {}
  bool EstConcernePar(const std::string& AChemin) override;
};

// The ENT home pages, files of the folder "wwwroot" beside the program. They hold the school
// data of the last parent or pupil who signed in, so they go only to the ENT's own servers: the
// addresses allowed to call the ENT web service ("IPEntranteENT", separated by ";"); others get
// 403.
class TTraitementRequeteAccueilENT : public TTraitementRequeteHttpFichier {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override;
  // ADossierProgramme: empty for the program's own folder.
  explicit TTraitementRequeteAccueilENT(TRef<IPublicationPagesEspaces> ADeclarationFichiers,
                                        std::string ADossierProgramme = {});
  std::string GetNomFichier(IConnexionHttp& AConnexion) override;

 private:
  TRef<IPublicationPagesEspaces> FDeclarationFichiers;
  std::string FDossierProgramme;
};

}  // namespace calvane
