#pragma once

#include <functional>
#include <string>

#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "http/commun/EvenementsModeExclusif.h"
#include "shared/differe/GestionTraitementDiffere.h"

namespace calvane {

// What the server's reaction to exclusive mode reaches of its connection; each may be absent.
struct TComposantsChangementModeExclusif {
  // This server's own connection number on the data server.
  std::function<int32_t()> IdentConnexionServeur;
  // An order of the data-server client waits for its answer.
  std::function<bool()> OrdreEnAttente;
  // The data-server client's TCP transport is active.
  std::function<bool()> TcpActif;
  // Sends the client state machine to its logged-in state: the base is downloaded and loaded
  // again.
  std::function<void()> RechargerBase;
  // Writes one line in the journal "Application".
  std::function<void(const std::string&)> Journal;
  TRef<IConsultationEtatModeExclusif> Etat;
  TRef<IGestionTraitementDiffere> TraitementsDifferes;
};

// The server's subscriber to the changes of exclusive mode: journals each change asked by
// another connection and, when exclusive mode ends with validation, reloads the base; a change
// that arrives while an order waits is applied after the order's answer. Main thread.
class TAbonneChangementModeExclusifClientsCVL {
 public:
  TAbonneChangementModeExclusifClientsCVL(TGestionnaireInvocateursMultiples& AGestionnaire,
                                          TComposantsChangementModeExclusif AComposants);
  ~TAbonneChangementModeExclusifClientsCVL();
  TAbonneChangementModeExclusifClientsCVL(const TAbonneChangementModeExclusifClientsCVL&) = delete;
  TAbonneChangementModeExclusifClientsCVL& operator=(
      const TAbonneChangementModeExclusifClientsCVL&) = delete;

  void SurChangementModeExclusif(TEvenementChangementModeExclusif& AEvenement);
  // Applies the stored change.
  void AppliquerChangement();
  bool ChangementModeEnCours() const { return FChangementModeEnCours; }

  // "Changement mode exclusif (ME=... Process=... #n Validation=... Action=... Demandeur=n)".
  static std::string TexteJournal(const TEvenementChangementModeExclusif& AEvenement);

 private:
  TGestionnaireInvocateursMultiples& FGestionnaire;
  TComposantsChangementModeExclusif FComposants;
  TEvenementChangementModeExclusif FChangement{};
  bool FChangementModeEnCours = false;
  bool FAncienModeModification = false;
  // Tells the deferred work that its subscriber is gone.
  std::shared_ptr<TAbonneChangementModeExclusifClientsCVL*> FVivant;
};

// The lines of the exclusive-mode trace file.
std::string TexteTraceChangementModeExclusif(const TEvenementChangementModeExclusif& AEvenement);
std::string TexteTraceChangementVerrouModeExclusif(
    const TEvenementChangementVerrouModeExclusif& AEvenement);

}  // namespace calvane
