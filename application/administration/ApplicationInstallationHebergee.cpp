#include "application/administration/ApplicationInstallationHebergee.h"

#include "application/administration/ParametresServiceWebAdmin.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/erreurs/Exception.h"
#include "platform/processus/Processus.h"
#include "shared/systeme/ServiceControlManager.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSAdministrateurRequis{
    "ApplicationInstallationHebergee_SAdministrateurRequis", 64010,
    "Vous devez être un administrateur pour lancer l'application en mode installation hébergée"};

}  // namespace

TApplicationInstallationHebergee::TApplicationInstallationHebergee(
    TBouclePrincipale* ABoucle, const std::string& AParametre, uint32_t AOptions,
    TRef<IParametresServicesNT> AServiceNT, TRef<IInformationApplication> AInformation,
    TRef<IPersistanceParametresApplicatif> AParametresApplicatifs,
    TypeMiseAJourVersion AMiseAJourVersion)
    : TApplicationQuelm(ABoucle),
      FOptions(AOptions),
      FServiceNT(std::move(AServiceNT)),
      FInformation(std::move(AInformation)),
      FParametresApplicatifs(std::move(AParametresApplicatifs)),
      FMiseAJourVersion(std::move(AMiseAJourVersion)) {
  if (AParametre.empty()) {
    FParametre.ConfigInstallationServiceNT = {GAIH_Installation, "GUID"};
    FParametre.ConfigAdministrationDistance = {"localhost", "8081"};
  } else {
    FParametre = TypeParamInstallationHebergee::DepuisChaine(AParametre);
  }
}

void TApplicationInstallationHebergee::CreerObjets() {
  TApplicationQuelm::CreerObjets();
  if (FServiceNT) TSingletonDictionnaireExtensions::Ajouter<IParametresServicesNT>(FServiceNT);
  if (FParametresApplicatifs) {
    TSingletonDictionnaireExtensions::Ajouter<IPersistanceParametresApplicatif>(
        FParametresApplicatifs);
    TSingletonDictionnaireExtensions::Ajouter<IGestionParametresServiceWebAdmin>(
        Creer<TParametresServiceWebAdmin>(FParametresApplicatifs));
  }
}

bool TApplicationInstallationHebergee::EstAdministrateur() {
  return EstMembreAdministrateurs();
}

void TApplicationInstallationHebergee::Demarrer() {
  TApplicationQuelm::Demarrer();
  if (!EstAdministrateur()) {
    SetCodeSortie(KCodeSortieNonAdministrateur);
    throw Exception(ChaineRessource(kSAdministrateurRequis));
  }
  const std::string& port = FParametre.ConfigAdministrationDistance.PortEcoute;
  if (!port.empty()) {
    if (TRef<IGestionParametresServiceWebAdmin> parametres = GestionParametresServiceWebAdmin()) {
      parametres->SetPortTcp(port);
      parametres->SetAdministrable(true);
    }
  }
  if ((FOptions & KInstallationMettreAJourVersion) && FMiseAJourVersion) FMiseAJourVersion();
  const TypeGenreActionInstallationHebergee action = FParametre.ConfigInstallationServiceNT.Action;
  if (action == GAIH_Installation && FServiceNT) {
    const std::string identifiant = FServiceNT->Identifiant();
    bool installe = TServiceControlManager::ServiceNTEstInstalle(identifiant);
    if (!installe) {
      const std::string executable =
          FServiceNT->Executable().empty() ? CheminExecutable() : FServiceNT->Executable();
      installe = TServiceControlManager::InstallerServiceNT(
          identifiant, FServiceNT->Titre(), FServiceNT->Description(), executable,
          FServiceNT->LigneDeCommande(), FServiceNT->Groupe(), FServiceNT->Dependances());
    }
    if (installe && (FOptions & KInstallationDemarrerService)) {
      uint32_t etat = 4;
      uint32_t codeSpecifique = 0;
      TServiceControlManager::ChangerEtatServiceNT(identifiant, etat, codeSpecifique,
                                                   AttenteServiceNT());
    }
  } else if (action == GAIH_Desinstallation && FServiceNT) {
    TServiceControlManager::DesinstallerServiceNT(FServiceNT->Identifiant());
  }
  Terminer();
}

void TApplicationInstallationHebergee::LibererObjets() {
  if (FParametresApplicatifs) {
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceWebAdmin::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPersistanceParametresApplicatif::IID);
  }
  if (FServiceNT) TSingletonDictionnaireExtensions::SupprimerExtension(IParametresServicesNT::IID);
  TApplicationQuelm::LibererObjets();
}

void EnregistrerApplicationInstallationHebergee() {
  static constexpr TChaineRessource kChaines[] = {kSAdministrateurRequis};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
