#include "admin/serveurs/GestionServeursAdministres.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "admin/serveurs/LancementConfigAdminWindows.h"
#include "foundation/objet/ServicesApplication.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/ServiceControlManager.h"
#include "ui/controls/InstanciateurPatienceSkin.h"

namespace calvane {

namespace {

// How long a new server has to list itself and answer.
constexpr uint32_t KDelaiAjoutServeurMs = 15000;

}  // namespace

TGestionServeursAdministres::TGestionServeursAdministres(
    std::unique_ptr<TPersistanceInfosServeursAdministres> AListe, TypeVersion AVersion,
    TypeInstanciateurGestionServeurAdministre AInstanciateur, int32_t ANombreMaximumServeurs)
    : FListe(std::move(AListe)),
      FVersion(std::move(AVersion)),
      FInstanciateur(std::move(AInstanciateur)),
      FNombreMaximumServeurs(ANombreMaximumServeurs) {}

TGestionServeursAdministres::TGestionServeursAdministres(
    std::unique_ptr<TPersistanceInfosServeursAdministres> AListe, TypeVersion AVersion,
    TypeInstanciateurGestionServeurAdministre AInstanciateur, int32_t ANombreMaximumServeurs,
    const std::string& ANomTubeSignalement, TRef<IGestionTraitementDiffere> ADifferes,
    TypeHorlogeAdmin AHorloge)
    : TGestionServeursAdministres(std::move(AListe), std::move(AVersion), std::move(AInstanciateur),
                                  ANombreMaximumServeurs) {
  FSignalement = std::make_unique<TGestionSignalementServeursAdministrables>(
      ANomTubeSignalement, [this] { Charger(true); }, std::move(ADifferes), std::move(AHorloge));
}

TGestionServeursAdministres::~TGestionServeursAdministres() {
  FSignalement.reset();
  Vider();
}

void TGestionServeursAdministres::Charger(bool ANotifier) {
  std::vector<TypeInfosServeurAdministre> infos;
  try {
    infos = FListe->GetInfosServeursAdministres();
  } catch (const std::exception& erreur) {
    // A file that cannot be read lists nobody: the servers shown stay, none is added, and the
    // program starts all the same.
    std::fprintf(stderr, "%s : %s\n", FListe->NomFichier().c_str(), erreur.what());
    return;
  }
  const std::vector<TRef<IAbonneGestionServeursAdministres>> abonnes = FNotifications;
  for (const TypeInfosServeurAdministre& info : infos) {
    const auto trouve = FServeurs.find(info.IdentifiantServiceWindows);
    if (trouve != FServeurs.end()) {
      TGestionServeurAdministre& gestion = *trouve->second;
      if (info.Version == FVersion) {
        gestion.SetNomTubeNomme(info.NomTubeNomme);
        gestion.SetNom(info.Nom);
        gestion.SetDescriptif(info.Descriptif);
        gestion.SetCheminCompletExe(info.CheminCompletExe);
        gestion.SetVersion(info.Version);
        if (ANotifier) gestion.NotifierSignalement();
        gestion.TenterConnexionSiNecessaire();
      } else {
        if (ANotifier)
          for (const auto& abonne : abonnes) abonne->SurSuppressionServeur(gestion);
        FServeurs.erase(trouve);
      }
      continue;
    }
    if (!(info.Version == FVersion)) continue;
    std::unique_ptr<TGestionServeurAdministre> gestion =
        FInstanciateur(info.NomTubeNomme, info.GUID);
    gestion->SetNom(info.Nom);
    gestion->SetDescriptif(info.Descriptif);
    gestion->SetIdentifiantServiceWindows(info.IdentifiantServiceWindows);
    gestion->SetCheminCompletExe(info.CheminCompletExe);
    gestion->SetVersion(info.Version);
    TGestionServeurAdministre& ajoute = *gestion;
    FServeurs.emplace(info.IdentifiantServiceWindows, std::move(gestion));
    if (ANotifier)
      for (const auto& abonne : abonnes) abonne->SurAjoutServeur(ajoute);
  }
}

void TGestionServeursAdministres::Vider() {
  FServeurs.clear();
}

std::vector<TGestionServeurAdministre*> TGestionServeursAdministres::GetServeurs() const {
  std::vector<TGestionServeurAdministre*> serveurs;
  for (const auto& [identifiant, gestion] : FServeurs) serveurs.push_back(gestion.get());
  return serveurs;
}

bool TGestionServeursAdministres::PeutAjouterServeur() const {
  return static_cast<int64_t>(FServeurs.size()) < FNombreMaximumServeurs;
}

void TGestionServeursAdministres::AjouterServeur() {
  if (!FMessageConfirmationAjoutServeur.empty() &&
      MessageQuestion(FMessageConfirmationAjoutServeur, {}) != KReponseOui)
    return;
  std::string executable;
  for (const auto& [cle, gestion] : FServeurs) {
    std::error_code erreur;
    if (gestion->CheminCompletExe().empty() ||
        !std::filesystem::is_regular_file(gestion->CheminCompletExe(), erreur) ||
        !(gestion->Version() == FVersion))
      continue;
    executable = gestion->CheminCompletExe();
    if (gestion->GetEtat() != ESA_Eteint) break;
  }
  if (executable.empty()) {
    MessageErreur(
        "Impossible de trouver un exécutable compatible.\r\nVeuillez réinstaller "
        "l'applicatif",
        {});
    return;
  }
  // An endless gauge for the whole wait: the start takes seconds and nothing else says so.
  const TRef<IInstanciateurProgression> instanciateur = InstanciateurPatienceProgramme();
  const TRef<IProgression> patience =
      instanciateur ? instanciateur->CreerProgression(
                          "Veuillez patienter pendant le démarrage de l'application", {QSPOInfinie})
                    : nullptr;
  if (patience) patience->Afficher();
  // Closed before the labels' entry opens, and on every way out, a failed install included.
  struct TFermeturePatience {
    TRef<IProgression> FPatience;
    void Fermer() {
      if (FPatience && FPatience->GetVisible()) FPatience->Masquer();
    }
    ~TFermeturePatience() { Fermer(); }
  } fermeture{patience};
  const std::string guid = TGUID::Nouveau().Texte();
  std::unique_ptr<TGestionServeurAdministre> temporaire = FInstanciateur("", guid);
  temporaire->SetVersion(FVersion);
  temporaire->SetCheminCompletExe(executable);
  temporaire->SetLancerConfigAdminWindows(FServicesSysteme.LancerConfigAdminWindows);
  const TRef<IParametresServicesNT> parametres = temporaire->GetParametresServicesNT();
  const std::string service = parametres ? parametres->Identifiant() : std::string();
  temporaire->InstallerServiceWindows(true, true);
  const TypeHorlogeAdmin horloge = FHorlogeAjout ? FHorlogeAjout : [] {
    return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
  };
  const uint32_t debut = horloge();
  while (horloge() - debut < KDelaiAjoutServeurMs) {
    TServicesApplication::Patienter(std::chrono::milliseconds(200));
    // The new server is known by its identifier, or by its service when it lists itself
    // without one.
    for (TGestionServeurAdministre* gestion : GetServeurs())
      if ((gestion->GUID() == guid ||
           (!service.empty() && gestion->IdentifiantServiceWindows() == service)) &&
          gestion->GetEtat() != ESA_Eteint) {
        fermeture.Fermer();
        gestion->ModifierLibelles();
        return;
      }
  }
}

TypeServicesSystemeServeurs ServicesSystemeServeurs() {
  return {&TServiceControlManager::ServiceNTEstInstalle, &LancerConfigAdminWindows};
}

void TGestionServeursAdministres::SupprimerServeur(TGestionServeurAdministre& AGestion) {
  const std::string identifiant = AGestion.IdentifiantServiceWindows();
  const bool installe = FServicesSysteme.EstInstalle(identifiant);
  const std::string question =
      installe
          ? "Confirmez-vous la suppression de ce serveur ainsi que le service windows associé ?"
          : "Confirmez-vous la suppression de ce serveur ?";
  if (MessageQuestion(question, {}) != KReponseOui) return;
  if (installe) {
    TypeParamConfigAdminWindows param;
    param.ModeSilencieux = true;
    param.ServiceWindows.Action = GASW_Suppression;
    param.ServiceWindows.Identifiant = identifiant;
    FServicesSysteme.LancerConfigAdminWindows(param);
  }
  FListe->SupprimerServeur(identifiant);
  const auto trouve =
      std::find_if(FServeurs.begin(), FServeurs.end(),
                   [&AGestion](const auto& AEntree) { return AEntree.second.get() == &AGestion; });
  if (trouve == FServeurs.end()) return;
  const std::vector<TRef<IAbonneGestionServeursAdministres>> abonnes = FNotifications;
  for (const auto& abonne : abonnes) abonne->SurSuppressionServeur(AGestion);
  FServeurs.erase(trouve);
}

void TGestionServeursAdministres::Abonner(const TRef<IAbonneGestionServeursAdministres>& AAbonne) {
  FNotifications.push_back(AAbonne);
}

void TGestionServeursAdministres::Desabonner(
    const TRef<IAbonneGestionServeursAdministres>& AAbonne) {
  std::erase(FNotifications, AAbonne);
}

}  // namespace calvane
