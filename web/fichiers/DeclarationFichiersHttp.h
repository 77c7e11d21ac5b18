#pragma once

#include <memory>
#include <set>
#include <string>

#include "web/fichiers/DeclarationFichiersInternet.h"

namespace calvane {

// The declaration of a web client as the server uses it: bundles (one virtual file made of its
// members for a space, with a check value derived from theirs), the script and style tags of a
// space, and strict mode. Missing or altered files do not raise here: the server's start decides.
class TDeclarationFichiersHttp : public TDeclarationFichiersInternet {
 public:
  TDeclarationFichiersHttp(std::string ANomFichier, std::string AChemin, std::string ANomInstance);

  // Every declared file that passes the filter (and is published, when asked); not owned.
  std::unique_ptr<TListeFichiersServeurHttp> GetListeFichiers(
      const TFiltreFichiersServeurHttp& AFiltre, bool AVerifierPublie);
  // The base names (no folder, cut at the first dot) of the space's scripts that are not bundles.
  std::set<std::string> GetListeFichiersJs(uint32_t AGenreEspace);
  // The loading-message script, then the tags of the space's published scripts and style sheets.
  std::string ComposeCssEtScriptDEspace(uint32_t AGenreEspace, int32_t AEtatMessageChargement);

  std::unique_ptr<TStream> GetStreamFichier(const std::string& ANomRelatif,
                                            uint32_t AGenreEspace) override;
  std::string GetCRC32Fichier(TInfosPublicationFichierEspaces& AFichier,
                              uint32_t AGenreEspace) override;

 protected:
  std::unique_ptr<TStream> GetStreamFichierRegroupe(const std::string& ANomRelatif,
                                                    uint32_t AGenreEspace) override;
  void VerifierFichiers() override {}

 private:
  // The members of a bundle for a space, in declaration order.
  std::vector<TInfosPublicationFichierEspaces*> MembresRegroupement(
      const TInfosPublicationFichierEspaces& ARegroupement, uint32_t AGenreEspace) const;
};

}  // namespace calvane
