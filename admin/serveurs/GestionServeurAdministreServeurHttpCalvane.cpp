/*
 * Computes one detailed state from the pipe connection and two refreshed caches, and lets it
 * decide the overall state, which commands are offered and what they do when run. Reading that
 * state can have a side effect: all its readers here go through GetSousEtatPublication, which
 * notifies the subscribers when the value differs from the last one read. The Windows-service
 * methods share the application information kept by the base and build the service's parameters on
 * request.
 */
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"

#include "foundation/texte/Format.h"
#include "shared/application/I_ContexteExecution.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/ImplParametresServiceNT.h"

namespace calvane {

// The three helpers receive *this while this object is still being built, before FDernierSousEtat
// and the page hooks are initialised, so their constructors must not call back into this class.
TGestionServeurAdministreServeurHttpCalvane::TGestionServeurAdministreServeurHttpCalvane(
    std::string ANomTubeNomme, std::string AGUID,
    TRef<IVerrouillageAdministrationAuthentification> AVerrouillageAdmin, TypeHorlogeAdmin AHorloge)
    : TGestionServeurAdministre(std::move(ANomTubeNomme), std::move(AGUID),
                                std::move(AVerrouillageAdmin), std::move(AHorloge)),
      FPublication(Creer<TGestionASPublicationServeurHttp>(*this)),
      FConnexionServeurSecondaire(Creer<TGestionASConnexionServeurSecondaire>(*this)),
      FSecuriteHttp(Creer<TGestionASSecuriteHttp>(*this)) {
  // Caches: refreshed before the screens that read them.
  AjouterActualisable(FPublication, true);
  AjouterActualisable(FConnexionServeurSecondaire, true);
}

// Runs before the members and the base are destroyed, while the refresh list can still be edited.
// FSecuriteHttp was not registered by the constructor, so it is not withdrawn here.
TGestionServeurAdministreServeurHttpCalvane::~TGestionServeurAdministreServeurHttpCalvane() {
  EnleverActualisable(FConnexionServeurSecondaire, true);
  EnleverActualisable(FPublication, true);
}

TypeEtatServeurAdministre TGestionServeurAdministreServeurHttpCalvane::GetEtatPublication() {
  switch (GetSousEtatPublication()) {
    case ESS_Indetermine:
      return ESA_Eteint;
    case ESS_Publie:
      return ESA_EnService;
    // Covers each intermediate state too: a server connected to its data server but not published
    // counts as stopped.
    default:
      return ESA_Arrete;
  }
}

TypeEtatServeurSecondaire TGestionServeurAdministreServeurHttpCalvane::GetSousEtatPublication() {
  const TypeEtatServeurSecondaire etat = SousEtatServeurHttp(
      InterlocuteurConnecte(),
      FConnexionServeurSecondaire ? &FConnexionServeurSecondaire->InfosEtatConnexionServeur()
                                  : nullptr,
      FConnexionServeurSecondaire ? &FConnexionServeurSecondaire->ParametresConnexion() : nullptr,
      FPublication ? &FPublication->InfosEtat() : nullptr);
  if (etat != FDernierSousEtat) {
    // Stored before notifying: a subscriber that reads the state again from its callback finds it
    // unchanged and does not set off another round.
    FDernierSousEtat = etat;
    Notifier(&IAbonneGestionServeurAdministre::SurChangementEtat);
  }
  return etat;
}

TypeEtatCommande TGestionServeurAdministreServeurHttpCalvane::MettreAJourActionConnexion() {
  return EtatCommandeConnexion(GetSousEtatPublication());
}

void TGestionServeurAdministreServeurHttpCalvane::ExecuterActionConnexion() {
  if (!FConnexionServeurSecondaire) return;
  switch (GetSousEtatPublication()) {
    case ESS_Inactif:
    case ESS_EnRechercheDeServeur: {
      const TypeParametresConnexion& parametres =
          FConnexionServeurSecondaire->ParametresConnexion();
      // Both values are needed: an address with an empty port leads to the choice page. The
      // message appears only if that page could be shown.
      if (!parametres.AdresseIpServeur.empty() && !parametres.PortTcpServeur.empty())
        FConnexionServeurSecondaire->SeConnecter();
      else if (FActiverPage && FActiverPage(KPageChoixServeur))
        MessageInformation("Vous devez choisir un serveur avant de se connecter.");
      break;
    }
    case ESS_EnCoursDeConnexion:
    case ESS_Connecte:
    // ESS_Publie is absent and falls to the default: a published server is not disconnected by
    // this command.
    case ESS_NonPublie:
      FConnexionServeurSecondaire->SeDeconnecter();
      break;
    default:
      break;
  }
}

TypeEtatCommande TGestionServeurAdministreServeurHttpCalvane::MettreAJourActionPublication() {
  return EtatCommandePublication(GetSousEtatPublication());
}

void TGestionServeurAdministreServeurHttpCalvane::ExecuterActionPublication() {
  if (!FPublication) return;
  const TypeEtatServeurSecondaire etat = GetSousEtatPublication();
  // Tested before the authentication, so that no password is asked for when there is nothing to
  // publish or stop.
  if (etat != ESS_NonPublie && etat != ESS_Publie) return;
  if (!AuthentifierSuperUtilisateur()) return;
  if (etat == ESS_NonPublie)
    FPublication->Publier();
  else
    FPublication->ArreterPublication();
}

std::string TGestionServeurAdministreServeurHttpCalvane::GetLibelleActionServiceWindows(
    int32_t ACas) {
  const TRef<IInformationApplication> information = InformationApplication();
  const std::string nom = information ? information->NomComplet() : std::string();
  switch (ACas) {
    case 0:
      return Formater("Installer le service Windows de %s", {nom});
    case 1:
      return Formater("Démarrer le service Windows de %s", {nom});
    case 2:
      return Formater("Arrêter le service Windows de %s", {nom});
    // Any other case, such as 3, gives an empty caption.
    default:
      return {};
  }
}

TRef<IInformationApplication>
TGestionServeurAdministreServeurHttpCalvane::GetInformationApplication() {
  // Uses the version held at the time of the call; as the base keeps the result from first use,
  // the version must be set before then.
  return CreerInformationApplicationServeurHttp(Version());
}

TRef<IParametresServicesNT> TGestionServeurAdministreServeurHttpCalvane::GetParametresServicesNT() {
  const TRef<IInformationApplication> information = InformationApplication();
  TRef<IContexteExecution> contexte;
  // Fills contexte, which the service parameters below need.
  CreerContexteExecutionServeurHttp(information, GUID(), contexte);
  return CreerParametresServiceNTServeurHttp(information, contexte, CheminCompletExe());
}

}  // namespace calvane
