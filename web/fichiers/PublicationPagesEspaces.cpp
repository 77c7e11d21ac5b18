#include "web/fichiers/PublicationPagesEspaces.h"

#include <algorithm>

#include "foundation/serialisation/Flux.h"
#include "foundation/texte/Ressources.h"
#include "http/espaces/Type_GenreEspace.h"
#include "web/fichiers/DeclarationFichiersHttp.h"
#include "web/fichiers/GenerationPageHtml.h"
#include "web/fichiers/GestionnaireFichiersPublies.h"
#include "web/fichiers/GestionnaireTraductionAdminServeurHttp.h"
#include "web/fichiers/GestionnaireTraductionHttp.h"
#include "web/fichiers/TraitementRequeteFichierHttpPublie.h"

namespace calvane {

namespace {

bool EstValeurScriptLitterale(const std::string& AValeur) {
  if (AValeur == "true" || AValeur == "false") return true;
  size_t debut = !AValeur.empty() && AValeur[0] == '-' ? 1 : 0;
  return AValeur.size() > debut && AValeur.size() <= 15 &&
         std::all_of(AValeur.begin() + static_cast<ptrdiff_t>(debut), AValeur.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TPublicationPagesEspaces::TPublicationPagesEspaces(
    TDeclarationFichiersHttp* ADeclaration, TGestionnaireTraductionHttp* ATraductions,
    TGestionnaireFichiersPubliesTrelvix* AFichiersPublies)
    : FDeclaration(ADeclaration), FTraductions(ATraductions), FFichiersPublies(AFichiersPublies) {}

std::string TPublicationPagesEspaces::GetPageErreur(const std::string& ATitre,
                                                    const std::string& AMessage, bool APourENT,
                                                    const std::string& ANomEtablissement) {
  return TGenerationPageHtml::GetPageErreur(ATitre, AMessage, ANomEtablissement, APourENT);
}

std::string TPublicationPagesEspaces::GetDoctype() {
  return TGenerationPageHtml::GetDoctype(XHTML_10_Transitionnal);
}

std::string TPublicationPagesEspaces::GetEntete(const std::string& ATitre,
                                                const std::string& ADescription, bool AMobile,
                                                const std::string& AMotsCles) {
  return TGenerationPageHtml::GetEntete(ATitre, ADescription, AMotsCles, AMobile);
}

std::string TPublicationPagesEspaces::ComposeCssEtScriptDEspace(uint32_t AGenreEspace,
                                                                bool AMobile) {
  if (!FDeclaration) return {};
  bool mobile = AMobile || EstEspaceMobile(AGenreEspace);
  return FDeclaration->ComposeCssEtScriptDEspace(AGenreEspace, mobile ? 0 : 1);
}

std::string TPublicationPagesEspaces::DeclarationTraductions(uint32_t AGenreEspace) {
  std::string crc = FTraductions ? FTraductions->GetCRC32(AGenreEspace) : std::string();
  return TGenerationPageHtml::GetDeclarationFichierJs(AGenreEspace, crc, "traductions.js");
}

std::string TPublicationPagesEspaces::GetScriptEspaces(bool ARedimensionnerCadres) {
  return TGenerationPageHtml::GetScriptEspaces(ARedimensionnerCadres);
}

std::string TPublicationPagesEspaces::GetBodyEspaces(
    const std::vector<TypeParametresStartHtml>& AParametres, bool AEspace,
    const std::string& ALienCache, bool AOption1, bool AOption2) {
  std::vector<TypeParametresStartHtml> parametres = AParametres;
  for (TypeParametresStartHtml& parametre : parametres)
    if (parametre.Chaine || !EstValeurScriptLitterale(parametre.Valeur))
      parametre.Valeur = TGenerationPageHtml::ValeurParametreChaine(parametre.Valeur);
  return TGenerationPageHtml::GetBodyEspaces(parametres, AEspace, AOption1, AOption2, ALienCache);
}

bool TPublicationPagesEspaces::GetContenuFichier(const std::string& ANom, std::string& AContenu) {
  std::unique_ptr<TStream> flux = FDeclaration ? FDeclaration->GetStreamFichier(ANom, 0) : nullptr;
  if (!flux) return false;
  AContenu.assign(static_cast<size_t>(flux->Size()), '\0');
  flux->SetPosition(0);
  if (!AContenu.empty()) flux->ReadBuffer(AContenu.data(), static_cast<int64_t>(AContenu.size()));
  return true;
}

std::string TPublicationPagesEspaces::NomFichierDeBase(const std::string& ACheminTraitement) {
  std::string nom = TTraitementRequeteFichierHttp::AnalyserUrl(ACheminTraitement).NomRelatif;
  std::replace(nom.begin(), nom.end(), '\\', '/');
  return nom;
}

std::string TPublicationPagesEspaces::CheminPublicationFichierExterne(uint32_t ANumero) {
  TInfosPublicationFichierExterne* infos =
      FFichiersPublies ? FFichiersPublies->GetInfosPublicationFichierExterne(ANumero) : nullptr;
  if (!infos) return {};
  std::string chemin = infos->Nom();
  std::replace(chemin.begin(), chemin.end(), '\\', '/');
  return "/FichiersExternes/" + chemin;
}

std::string TPublicationPagesEspaces::GetNomFichierDUrl(const std::string& AChemin) {
  return FFichiersPublies ? FFichiersPublies->GetNomFichierDUrl(AChemin) : std::string();
}

int32_t TPublicationPagesEspaces::GetNbrFichiersExternes() {
  return FFichiersPublies ? FFichiersPublies->GetNbrFichiersExternes() : 0;
}

std::unique_ptr<TGestionnaireFichiersPubliesTrelvix> CreerGestionnaireFichiersPublies(
    const std::string& ADossierDonnees, const std::vector<std::string>& ADossiersGenres) {
  auto gestionnaire = std::make_unique<TGestionnaireFichiersPubliesTrelvix>();
  std::string dossier = ADossierDonnees;
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  gestionnaire->AddChemin(dossier + "CacheFichiersExternes");
  for (const std::string& dossierGenre : ADossiersGenres)
    if (!dossierGenre.empty()) gestionnaire->AddChemin(dossierGenre);
  return gestionnaire;
}

std::unique_ptr<TDeclarationFichiersHttp> CreerDeclarationFichiersEspaces() {
  EnregistrerRessourcesWebClient(TRessources::ModulePrincipal());
  return std::make_unique<TDeclarationFichiersHttp>("Espace\\Declaration\\main.xml", "",
                                                    "ServeurHttp");
}

std::unique_ptr<TDeclarationFichiersHttp> CreerDeclarationFichiersConsole() {
  EnregistrerRessourcesConsoleWeb(TRessources::ModulePrincipal());
  return std::make_unique<TDeclarationFichiersHttp>(
      "AdministrationServeurHTTP\\Declaration\\main.xml", "", "AdministrationServeurHTTP");
}

std::unique_ptr<TCvlGestionnaireTraductionAdminServeurHttp> CreerGestionnaireTraductionConsole(
    TDeclarationFichiersHttp& ADeclaration) {
  return std::make_unique<TCvlGestionnaireTraductionAdminServeurHttp>(&ADeclaration);
}

std::unique_ptr<TMrvGestionnaireTraductionHttp> CreerGestionnaireTraductionEspaces(
    TDeclarationFichiersHttp& ADeclaration) {
  return std::make_unique<TMrvGestionnaireTraductionHttp>(&ADeclaration);
}

std::unique_ptr<TTraitementRequeteHttp> CreerTraitementFichierHttpPublie(
    TDeclarationFichiersHttp& ADeclaration) {
  return std::make_unique<TTraitementRequeteFichierHttpPublie>(&ADeclaration);
}

std::unique_ptr<TTraitementRequeteHttp> CreerTraitementFichierTraduction(
    TGestionnaireTraductionHttp& ATraductions) {
  return std::make_unique<TTraitementRequeteFichierTraduction>(&ATraductions);
}

}  // namespace calvane
