/*
 * Reacts to the exclusive-mode changes raised on the application's event manager. A change asked
 * by this server's own connection is ignored; another one is stored, journaled, and then applied
 * at once or left to a deferred item until the waiting order has its answer. Applying means
 * reloading the base, and needs an origin other than GP_Client, the mode off and the modifications
 * validated. The deferred item reaches the subscriber through a shared cell that the destructor
 * empties. The two free functions at the end build trace lines from an event alone.
 */
#include "application/modeexclusif/AbonneChangementModeExclusifClientsCVL.h"

namespace calvane {

namespace {

std::string NomGenreProcessModeExclusif(TypeGenreProcess AGenre) {
  switch (AGenre) {
    case TypeGenreProcess::GP_Controleur:
      return "Controleur";
    case TypeGenreProcess::GP_Serveur:
      return "Serveur";
    case TypeGenreProcess::GP_Client:
      return "Client";
    case TypeGenreProcess::GP_ServeurHttp:
      return "ServeurHttp";
    case TypeGenreProcess::GP_Relais:
      return "Relais";
    case TypeGenreProcess::GP_ServiceWeb:
      return "ServiceWeb";
    default:
      return "Inconnu";
  }
}

// Codes other than 0 and 1 give an empty text, so the journal line then reads "Action=
// Demandeur=...".
std::string NomActionModeExclusif(uint8_t AAction) {
  switch (AAction) {
    case 0:
      return "Changement manuel";
    case 1:
      return "Changement de connexion";
    default:
      return {};
  }
}

const char* VraiFauxModeExclusif(bool AValeur) {
  return AValeur ? "VRAI" : "FAUX";
}

// Ready once no order waits any longer; applies the stored change.
class TTraitementSurChangementModeExclusifSubit : public TTraitementDiffere {
 public:
  TTraitementSurChangementModeExclusifSubit(
      std::shared_ptr<TAbonneChangementModeExclusifClientsCVL*> AAbonne,
      std::function<bool()> AOrdreEnAttente)
      : FAbonne(std::move(AAbonne)), FOrdreEnAttente(std::move(AOrdreEnAttente)) {}

  // A vanished subscriber also counts as ready, so that the item can leave the queue; Executer
  // then finds the cell null and does nothing.
  bool EstPret() override { return !*FAbonne || !FOrdreEnAttente || !FOrdreEnAttente(); }
  bool Executer() override {
    if (*FAbonne) (*FAbonne)->AppliquerChangement();
    return true;
  }

 private:
  std::shared_ptr<TAbonneChangementModeExclusifClientsCVL*> FAbonne;
  std::function<bool()> FOrdreEnAttente;
};

}  // namespace

TAbonneChangementModeExclusifClientsCVL::TAbonneChangementModeExclusifClientsCVL(
    TGestionnaireInvocateursMultiples& AGestionnaire, TComposantsChangementModeExclusif AComposants)
    : FGestionnaire(AGestionnaire),
      FComposants(std::move(AComposants)),
      FVivant(std::make_shared<TAbonneChangementModeExclusifClientsCVL*>(this)) {
  // The subscription holds a pointer to this object, so the destructor has to remove the same
  // method and object pair.
  FGestionnaire.InvocateurDeMethode<void(TEvenementChangementModeExclusif&)>()->Abonner(
      TPtrMethode<void(TEvenementChangementModeExclusif&)>::De<
          &TAbonneChangementModeExclusifClientsCVL::SurChangementModeExclusif>(this));
}

// The cell is emptied because a deferred item may outlive this object: it shares the cell, not the
// object, and tests it before each use.
TAbonneChangementModeExclusifClientsCVL::~TAbonneChangementModeExclusifClientsCVL() {
  *FVivant = nullptr;
  FGestionnaire.InvocateurDeMethode<void(TEvenementChangementModeExclusif&)>()->Desabonner(
      TPtrMethode<void(TEvenementChangementModeExclusif&)>::De<
          &TAbonneChangementModeExclusifClientsCVL::SurChangementModeExclusif>(this));
}

std::string TAbonneChangementModeExclusifClientsCVL::TexteJournal(
    const TEvenementChangementModeExclusif& AEvenement) {
  // For example, mode on, GP_Client, connection 7, not validated, action 1, requester 7 gives
  // "Changement mode exclusif (ME=VRAI Process=Client #7 Validation=FAUX Action=Changement de
  // connexion Demandeur=7)".
  return std::string("Changement mode exclusif (ME=") +
         VraiFauxModeExclusif(AEvenement.AModeExclusif) +
         " Process=" + NomGenreProcessModeExclusif(AEvenement.AGenreProcess) + " #" +
         std::to_string(AEvenement.AIdentConnexion) +
         " Validation=" + VraiFauxModeExclusif(AEvenement.AModificationsValidees) +
         " Action=" + NomActionModeExclusif(AEvenement.AAction) +
         " Demandeur=" + std::to_string(AEvenement.AIdentClientDemandeur) + ")";
}

void TAbonneChangementModeExclusifClientsCVL::SurChangementModeExclusif(
    TEvenementChangementModeExclusif& AEvenement) {
  if (FComposants.IdentConnexionServeur &&
      AEvenement.AIdentClientDemandeur == FComposants.IdentConnexionServeur())
    return;
  // Stored before the choice below, since AppliquerChangement takes no argument and reads only
  // FChangement.
  FChangement = AEvenement;
  if (FComposants.Journal) FComposants.Journal(TexteJournal(AEvenement));
  // Deferring needs both a waiting order and a queue to put the item in; lacking either, the
  // change is applied immediately.
  if (!FComposants.OrdreEnAttente || !FComposants.OrdreEnAttente() ||
      !FComposants.TraitementsDifferes) {
    AppliquerChangement();
    return;
  }
  // A newer change overwrites the stored one; one deferred item is enough.
  if (FChangementModeEnCours) return;
  FChangementModeEnCours = true;
  FComposants.TraitementsDifferes->Ajouter(
      Creer<TTraitementSurChangementModeExclusifSubit>(FVivant, FComposants.OrdreEnAttente));
}

void TAbonneChangementModeExclusifClientsCVL::AppliquerChangement() {
  if (!FComposants.TcpActif || !FComposants.TcpActif()) return;
  if (FChangement.AGenreProcess == TypeGenreProcess::GP_Client) return;
  FChangementModeEnCours = false;
  // Reads the mode as it is now, not as the event told it: if the mode is on when deferred work
  // runs, nothing is reloaded. Without Etat this test is skipped.
  if (FComposants.Etat && FComposants.Etat->GetModeExclusif()) return;
  if (!FChangement.AModificationsValidees) return;
  if (FComposants.RechargerBase) FComposants.RechargerBase();
  FAncienModeModification = false;
}

// For example, mode off, GP_Client 12, validated, action 0, requester 12 gives "Retour au mode
// normal du Client #12 (en validant Action=changement manuel) ; demandeur : #12". Origins other
// than server and client add no text of their own.
std::string TexteTraceChangementModeExclusif(const TEvenementChangementModeExclusif& AEvenement) {
  std::string texte =
      AEvenement.AModeExclusif ? "Passage en mode exclusif" : "Retour au mode normal";
  if (AEvenement.AGenreProcess == TypeGenreProcess::GP_Serveur) {
    texte += " du Serveur";
  } else if (AEvenement.AGenreProcess == TypeGenreProcess::GP_Client) {
    texte += " du Client #" + std::to_string(AEvenement.AIdentConnexion);
    const std::string action = AEvenement.AAction == 0   ? "changement manuel"
                               : AEvenement.AAction == 1 ? "changement de connexion"
                                                         : "";
    if (AEvenement.AModeExclusif)
      texte += " (Action=" + action + ")";
    else
      texte += std::string(" (") +
               (AEvenement.AModificationsValidees ? "en validant" : "sans valider") +
               " Action=" + action + ")";
  }
  return texte + " ; demandeur : #" + std::to_string(AEvenement.AIdentClientDemandeur);
}

std::string TexteTraceChangementVerrouModeExclusif(
    const TEvenementChangementVerrouModeExclusif& AEvenement) {
  std::string texte =
      AEvenement.AVerrou ? "Verrouillage mode exclusif" : "Deverrouillage mode exclusif";
  if (AEvenement.AGenreProcess == TypeGenreProcess::GP_Serveur)
    texte += " du Serveur";
  else if (AEvenement.AGenreProcess == TypeGenreProcess::GP_Client)
    texte += AEvenement.AIdentConnexion == 0
                 ? std::string(" de tous les Clients")
                 : " du Client #" + std::to_string(AEvenement.AIdentConnexion);
  return texte;
}

}  // namespace calvane
