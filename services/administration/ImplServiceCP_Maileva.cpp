#include "services/administration/ImplServiceCP_Maileva.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "platform/fichiers/RemplacementFichier.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kElementMaileva = "ParamsMaileva";

// A folder name of its own: not empty (the batches of every base would mix at the top), no
// separator, no climbing, nothing the caller could use to write outside the batches' folder.
bool NomDossierAccepte(const std::string& ANom) {
  return !ANom.empty() && ANom != "." && ANom != ".." &&
         ANom.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool DossierPresent(const fs::path& ADossier) {
  std::error_code erreur;
  if (fs::is_directory(ADossier, erreur)) return true;
  fs::create_directories(ADossier, erreur);
  return !erreur && fs::is_directory(ADossier, erreur);
}

TNoeudXml Fils(const TNoeudXml& AElement, std::string_view ANom) {
  for (const TNoeudXml& fils : AElement.Fils())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) return fils;
  return {};
}

void AjouterFilsTexte(TNoeudXml& AElement, std::string_view ANom, std::string_view ATexte) {
  TNoeudXml fils = AElement.CreerElement(ANom);
  fils.AjouterFils(AElement.CreerTexte(ATexte));
  AElement.AjouterFils(fils);
}

}  // namespace

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMailevaCP, CALVANE_METHODES_IServiceMailevaCP)

void EnregistrerServiceMailevaCP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMailevaCP::Table());
}

TServiceMailevaCP::TServiceMailevaCP(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                                     std::string ADossierDonnees, TypeParametres AParametres)
    : TServiceBaseTransactionnel(AListe, ABase),
      FDossierDonnees(std::move(ADossierDonnees)),
      FParametres(std::move(AParametres)) {}

bool TServiceMailevaCP::Envoyer(const std::vector<uint8_t>& AStream, const std::string& ANomBase) {
  if (!NomDossierAccepte(ANomBase)) return false;
  const fs::path racine = fs::path(FDossierDonnees) / "Maileva";
  if (!DossierPresent(racine)) return false;
  const fs::path dossier = racine / ANomBase;
  if (!DossierPresent(dossier)) return false;
  EcrireFichierSynchronise(
      (dossier / TQSFactoryGUID::CreateGUID()).string(),
      std::string_view(reinterpret_cast<const char*>(AStream.data()), AStream.size()));
  return true;
}

void TServiceMailevaCP::ModifierIdentifiants(const std::string& ALogin,
                                             const TypeMotDePasseChiffre& AMotDePasse) {
  const TRef<IPersistanceParametresApplicatif> parametres = FParametres ? FParametres() : nullptr;
  if (!parametres) throw Exception("Paramètres de l'application indisponibles");
  TNoeudXml element;
  parametres->ObtenirElement(kElementMaileva, 1, element, true);
  AjouterFilsTexte(element, "login", ALogin);
  // Only the enciphered form is ever written.
  if (!AMotDePasse.FValeurChiffree.empty())
    AjouterFilsTexte(element, "pass", AMotDePasse.EnChaine());
  if (!parametres->Sauver())
    throw Exception("Les paramètres de l'application n'ont pas pu être enregistrés");
}

void TServiceMailevaCP::GetIdentifiants(std::string& ALogin, TypeMotDePasseChiffre& AMotDePasse) {
  ALogin.clear();
  AMotDePasse = TypeMotDePasseChiffre{};
  const TRef<IPersistanceParametresApplicatif> parametres = FParametres ? FParametres() : nullptr;
  const TNoeudXml racine = parametres ? parametres->GetRacine() : TNoeudXml();
  const TNoeudXml element = racine ? Fils(racine, kElementMaileva) : TNoeudXml();
  if (!element) return;
  if (const TNoeudXml login = Fils(element, "login")) ALogin = login.Texte();
  if (const TNoeudXml motDePasse = Fils(element, "pass"))
    AMotDePasse.DepuisChaine(motDePasse.Texte());
}

bool TServiceMailevaCP::IdentifiantsSaisis() {
  std::string login;
  TypeMotDePasseChiffre motDePasse;
  GetIdentifiants(login, motDePasse);
  return !login.empty() && !motDePasse.FValeurChiffree.empty();
}

}  // namespace calvane
