#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_PublicationPagesEspaces.h"

namespace calvane {

class TDeclarationFichiersHttp;
class TGestionnaireFichiersPubliesTrelvix;
class TGestionnaireTraductionHttp;
class TMrvGestionnaireTraductionHttp;
class TCvlGestionnaireTraductionAdminServeurHttp;
class TTraitementRequeteHttp;

// The web client's publication as the handlers of the spaces read it: the page builder over the
// spaces' declaration, the texts manager and the published external files (none owned; each may
// be null, which answers empty texts).
class TPublicationPagesEspaces : public TObjetInterfacable,
                                 public virtual IPublicationPagesEspaces {
  CALVANE_CLASSE(TPublicationPagesEspaces, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPublicationPagesEspaces)

 public:
  TPublicationPagesEspaces(TDeclarationFichiersHttp* ADeclaration,
                           TGestionnaireTraductionHttp* ATraductions,
                           TGestionnaireFichiersPubliesTrelvix* AFichiersPublies);

  std::string GetPageErreur(const std::string& ATitre, const std::string& AMessage, bool APourENT,
                            const std::string& ANomEtablissement) override;
  std::string GetDoctype() override;
  std::string GetEntete(const std::string& ATitre, const std::string& ADescription, bool AMobile,
                        const std::string& AMotsCles) override;
  std::string ComposeCssEtScriptDEspace(uint32_t AGenreEspace, bool AMobile) override;
  std::string DeclarationTraductions(uint32_t AGenreEspace) override;
  std::string GetScriptEspaces(bool ARedimensionnerCadres) override;
  // Values that are not numbers or Booleans are written as script strings.
  std::string GetBodyEspaces(const std::vector<TypeParametresStartHtml>& AParametres, bool AEspace,
                             const std::string& ALienCache, bool AOption1, bool AOption2) override;
  bool GetContenuFichier(const std::string& ANom, std::string& AContenu) override;
  std::string NomFichierDeBase(const std::string& ACheminTraitement) override;
  std::string CheminPublicationFichierExterne(uint32_t ANumero) override;
  std::string GetNomFichierDUrl(const std::string& AChemin) override;
  int32_t GetNbrFichiersExternes() override;

 private:
  TDeclarationFichiersHttp* FDeclaration;
  TGestionnaireTraductionHttp* FTraductions;
  TGestionnaireFichiersPubliesTrelvix* FFichiersPublies;
};

// What the server creates at start-up.
// The published-files manager, searching the server's cache of external files
// (ADossierDonnees + "CacheFichiersExternes") then the folders of the published kinds.
std::unique_ptr<TGestionnaireFichiersPubliesTrelvix> CreerGestionnaireFichiersPublies(
    const std::string& ADossierDonnees, const std::vector<std::string>& ADossiersGenres = {});
// The spaces' declaration "Espace\Declaration\main.xml", instance "ServeurHttp", in the
// program's folder; the program's resources of the web client are added first.
std::unique_ptr<TDeclarationFichiersHttp> CreerDeclarationFichiersEspaces();
// The texts manager of the spaces over their declaration (not owned).
std::unique_ptr<TMrvGestionnaireTraductionHttp> CreerGestionnaireTraductionEspaces(
    TDeclarationFichiersHttp& ADeclaration);
// The handlers of the declared files and of the texts scripts (their objects are not owned).
std::unique_ptr<TTraitementRequeteHttp> CreerTraitementFichierHttpPublie(
    TDeclarationFichiersHttp& ADeclaration);
std::unique_ptr<TTraitementRequeteHttp> CreerTraitementFichierTraduction(
    TGestionnaireTraductionHttp& ATraductions);

// The administration console's declaration ("AdministrationServeurHTTP\Declaration\main.xml",
// its one space 0) and its texts manager; the console's resources are added first.
std::unique_ptr<TDeclarationFichiersHttp> CreerDeclarationFichiersConsole();
std::unique_ptr<TCvlGestionnaireTraductionAdminServeurHttp> CreerGestionnaireTraductionConsole(
    TDeclarationFichiersHttp& ADeclaration);

// Adds the web client's files to the program's resources (generated at build time).
void EnregistrerRessourcesWebClient(uintptr_t AModule);
void EnregistrerRessourcesConsoleWeb(uintptr_t AModule);

}  // namespace calvane
