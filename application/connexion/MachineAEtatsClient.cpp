/*
 * Runs the connection states from the idle steps of the main loop. EmpilerEtat only queues a
 * state; the registered idle service later calls SurIdle, which makes one transition or, failing
 * that, gives the step to the current state. States are owned by the machine, while the queue and
 * the current state are plain pointers to them. Demarrer must come before Suspendre and Reprendre,
 * which throw on a stopped machine.
 */
#include "application/connexion/MachineAEtatsClient.h"

#include "platform/dossiers/Dossiers.h"
#include "platform/erreurs/Exception.h"
#include "platform/processus/Processus.h"
#include "shared/systeme/QSRegistry.h"

namespace calvane {

namespace {

std::string NomFichierTrace() {
  std::string programme = CheminExecutable();
  // Without a slash, find_last_of answers npos and npos + 1 wraps to 0, so the whole name is kept.
  // "/opt/serveur.bin" gives "serveur".
  programme = programme.substr(programme.find_last_of('/') + 1);
  if (const size_t point = programme.find_last_of('.'); point != std::string::npos)
    programme.resize(point);
  return DossierDonneesApplication() + "/Debug/" + programme + ".MachineAEtats.Traces";
}

std::string NomClasse(const TEtatConnexionClient* AEtat) {
  return AEtat ? std::string(AEtat->Classe().Nom) : std::string();
}

}  // namespace

bool TServiceIdleClient::Executer() {
  return FMachine.SurIdle();
}

TMachineAEtatsClient::TMachineAEtatsClient()
    : FTrace(
          std::make_unique<TTraceSimple>("TraceMachineAEtats", true, 9, true, NomFichierTrace())) {
  if (const int32_t niveau = NiveauTraceRegistre("EtatsClient"); niveau > 0)
    FTrace->Activer(niveau);
  FTrace->Tracer("Traces des changements d'état :");
  FServiceIdle = Creer<TServiceIdleClient>(*this);
  // The service refers back to this machine, so the destructor must take it off the list.
  TServicesApplication::Ajouter(FServiceIdle.get(), dsiIdle, psiIndifferent, true);
}

TMachineAEtatsClient::~TMachineAEtatsClient() {
  TServicesApplication::Enlever(FServiceIdle.get());
}

// CreerEtats is virtual and cannot reach the derived class from this constructor, hence the later
// step. The flag keeps Demarrer from creating the states twice.
void TMachineAEtatsClient::AfterConstruction() {
  CreerEtats();
  FEtatsCrees = true;
}

int32_t TMachineAEtatsClient::AjouterEtat(std::unique_ptr<TEtatConnexionClient> AEtat) {
  // States are held by unique_ptr, so growing the vector does not move them and queued pointers
  // stay valid. The first state added gets index 0.
  FEtats.push_back(std::move(AEtat));
  return static_cast<int32_t>(FEtats.size() - 1);
}

TEtatConnexionClient* TMachineAEtatsClient::TrouverEtat(const TClasse& AClasse) const {
  for (const auto& etat : FEtats)
    if (etat->Classe().HeriteDe(AClasse)) return etat.get();
  return nullptr;
}

void TMachineAEtatsClient::Demarrer(TEtatConnexionClient* AEtat) {
  if (FEnMarche) throw Exception("Machine à états déjà en marche !!");
  if (!FEtatsCrees) {
    CreerEtats();
    FEtatsCrees = true;
  }
  // With no current state, the first transition calls no SurDepart. The starting state is only
  // queued here; its SurArrivee runs on a later idle step.
  FEtatCourant = nullptr;
  EmpilerEtat(AEtat);
  FEnMarche = true;
  FEnPause = false;
  FTrace->Tracer("Démarrage de la machine à états sur l'état \"" + NomClasse(AEtat) + "\"");
}

void TMachineAEtatsClient::Suspendre() {
  if (!FEnMarche) throw Exception("Machine à états non démarrée !!");
  FEnPause = true;
}

void TMachineAEtatsClient::Reprendre() {
  if (!FEnMarche) throw Exception("Machine à états non démarrée !!");
  FEnPause = false;
}

void TMachineAEtatsClient::Arreter() {
  if (!FEnMarche) return;
  // A null successor tells the state that the machine is stopping rather than changing state.
  // Stopping twice is harmless, as the second call returns above.
  if (FEtatCourant) FEtatCourant->SurDepart(nullptr);
  FEnMarche = false;
}

std::string TMachineAEtatsClient::TexteFile() const {
  std::string texte = "[";
  for (size_t i = 0; i < FEtatsEnAttente.size(); ++i) {
    if (i > 0) texte += ", ";
    texte += NomClasse(FEtatsEnAttente[i]);
  }
  return texte + "]";
}

void TMachineAEtatsClient::EmpilerEtat(TEtatConnexionClient* AEtat) {
  // Only the last entry is compared: with [A, B] queued, adding B changes nothing, but adding A
  // gives [A, B, A]. The current state is not compared either.
  if (!FEtatsEnAttente.empty() && FEtatsEnAttente.back() == AEtat) return;
  FEtatsEnAttente.push_back(AEtat);
  FTrace->Tracer("Ajout d'un nouvel état (" + NomClasse(AEtat) + "). Pile : " + TexteFile());
}

bool TMachineAEtatsClient::TraiterTransition() {
  // While paused or when PeutChangerEtat refuses, the queue is kept and the transition waits for a
  // later step.
  if (!FEnMarche || FEnPause || FEtatsEnAttente.empty() || !PeutChangerEtat()) return false;
  TEtatConnexionClient* nouvel = FEtatsEnAttente.front();
  FEtatsEnAttente.pop_front();
  TEtatConnexionClient* ancien = FEtatCourant;
  // Set before either callback, so EtatCourant already answers the new state during SurDepart. The
  // entry has also left the queue, so the callbacks may queue further states.
  FEtatCourant = nouvel;
  if (ancien) {
    // An exception from the departure is swallowed so that the new state is still entered; one
    // from the arrival below leaves the new state current.
    try {
      ancien->SurDepart(nouvel);
    } catch (...) {
    }
  }
  FTrace->Tracer("Transition de l'état \"" + NomClasse(ancien) + "\" à l'état \"" +
                 NomClasse(nouvel) + "\"");
  if (nouvel) {
    try {
      nouvel->SurArrivee(ancien);
    } catch (...) {
    }
  }
  return true;
}

bool TMachineAEtatsClient::SurIdle() {
  // True ends the work for this idle step; false after a transition asks for another pass, where
  // the next queued state or the new state's own idle work gets its turn.
  if (!FEnMarche || FEnPause) return true;
  if (TraiterTransition()) return false;
  return FEtatCourant ? FEtatCourant->SurIdle() : true;
}

}  // namespace calvane
