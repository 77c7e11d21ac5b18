#pragma once

#include <cstdint>
#include <string>

#include "foundation/objet/Interface.h"
#include "http/espaces/I_PublicationPagesEspaces.h"
#include "http/routeur/TraitementRequeteHttp.h"

namespace calvane {

// The console's page ("index.html"): the browser application's style sheets and scripts for the
// space, its translations, and a body that starts it with the connection profile of the request
// parameter "profil".
class TTraitementRequeteAdministrationADistance : public TTraitementRequeteHttp {
 public:
  TTraitementRequeteAdministrationADistance(std::string ATitre,
                                            TRef<IPublicationPagesEspaces> ADeclarationFichiers,
                                            int32_t AGenreEspace);
  void ComposerReponse(IConnexionHttp& AConnexion) override;

  // The page for that profile; ADebug adds the unoptimised mode and the parameters' comment.
  std::string ComposerPage(const std::string& AProfil, bool ADebug);
  // The profile as a quoted script string inside an HTML attribute: backslashes and
  // apostrophes get a backslash, then the text is HTML-encoded.
  static std::string ProfilPourPage(const std::string& AProfil);

 private:
  std::string FTitre;
  TRef<IPublicationPagesEspaces> FDeclarationFichiers;
  int32_t FGenreEspace;
};

}  // namespace calvane
