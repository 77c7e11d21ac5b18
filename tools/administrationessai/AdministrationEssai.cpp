// A stand-in for the administration program, for the tests of the server's end of the
// administration channel. It writes "PRET" on its first output line once it listens or has
// started to connect, then runs until it is killed, appending one line per event to the output
// file:
//   CONNECTE                                 connected to the server, notifications follow
//   SIGNAL                                   a server signalled its start
//   ARRET_MAJ                                the server stops to be updated
//   PROGRESSION <method> <id> [<value>]      a progress notification
//   MESSAGE <title>|<message>                a message of the server
//
// Options:
//   --declaration TUBE   serves that declaration pipe (the start signals)
//   --sans-reponse       the start signal is never answered (the server must give up)
//   --serveur TUBE       connects to the server's pipe and takes its notifications
//   --sortie FICHIER     the output file

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "shared/administration/I_MessagesServeur.h"
#include "shared/administration/I_NotificationsProgression.h"
#include "shared/administration/I_NotifieurCSMiseAJour.h"
#include "shared/administration/I_ServiceSignalerServeurAdministrable.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"

namespace calvane {
namespace {

// Set while the options are read, before any object that can report an event exists.
std::string GFichierSortie;

void Ecrire(const std::string& ALigne) {
  // The file is opened and closed for each line, so a line is handed over before the call returns
  // and killing the program later does not lose it. Appending keeps what the file already held. A
  // failed opening is not reported: the line is dropped.
  std::ofstream flux(GFichierSortie, std::ios::app);
  flux << ALigne << '\n';
}

// The service a starting server calls through the declaration pipe. Whether it answers is fixed
// when it is created.
class TSignalementEssai : public TServiceInvocable,
                          public virtual IServiceSignalerServeurAdministrable {
  CALVANE_CLASSE(TSignalementEssai, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceSignalerServeurAdministrable)

 public:
  TSignalementEssai(TListeProxiesServicesInvocables& AListe, bool ASansReponse)
      : TServiceInvocable(AListe), FSansReponse(ASansReponse) {}
  void SignalerDemarrageServeur() override {
    // Written before the wait, so a test can see that the signal arrived even when the answer is
    // held back.
    Ecrire("SIGNAL");
    // Holds the call (and the whole program) far beyond the server's patience.
    if (FSansReponse) std::this_thread::sleep_for(std::chrono::minutes(5));
  }

 protected:
  void DeclarerProxies() override {
    // Executer gives the same client type to the interlocutor that carries this service.
    RecenserInterface<IServiceSignalerServeurAdministrable>(false, KTypeClientServeurs);
  }

 private:
  bool FSansReponse;
};

// One object receives the three kinds of server notification and the connection events. Each
// callback that reports does so at once, so the order of lines is the order of calls.
class TNotificationsEssai : public TObjetInterfacable,
                            public virtual INotifieurCSMiseAJour,
                            public virtual INotificationsProgression,
                            public virtual INotificationMessagesServeur,
                            public virtual IAbonneInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TNotificationsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSMiseAJour, INotificationsProgression,
                     INotificationMessagesServeur, IAbonneInterlocuteurServiceCommunication)

 public:
  void SurArretPourMiseAJour() override { Ecrire("ARRET_MAJ"); }
  void Instancier(const TGUID& AIdentifiant, const std::string& ACaption,
                  TQSPatienceOptions AOptions) override {
    // The caption may contain spaces, so a reader should take the last field from the end of the
    // line. That field is 1 when QSPOInfinie is in the set and 0 otherwise.
    Ecrire("PROGRESSION Instancier " + AIdentifiant.Texte() + " " + ACaption + " " +
           std::to_string(AOptions.Contient(QSPOInfinie)));
  }
  void Liberer(const TGUID& AIdentifiant) override { Progression("Liberer", AIdentifiant); }
  void Afficher(const TGUID& AIdentifiant) override { Progression("Afficher", AIdentifiant); }
  void Masquer(const TGUID& AIdentifiant) override { Progression("Masquer", AIdentifiant); }
  void SetChangeTitre(const TGUID& AIdentifiant, const std::string& ATexte) override {
    Progression("SetChangeTitre", AIdentifiant, ATexte);
  }
  void SetTexteInfo(const TGUID& AIdentifiant, const std::string& ATexte) override {
    Progression("SetTexteInfo", AIdentifiant, ATexte);
  }
  void SetValeur(const TGUID& AIdentifiant, uint32_t AValeur) override {
    Progression("SetValeur", AIdentifiant, std::to_string(AValeur));
  }
  void SetValeurMin(const TGUID& AIdentifiant, uint32_t AValeur) override {
    Progression("SetValeurMin", AIdentifiant, std::to_string(AValeur));
  }
  void SetValeurMax(const TGUID& AIdentifiant, uint32_t AValeur) override {
    Progression("SetValeurMax", AIdentifiant, std::to_string(AValeur));
  }
  void Progresser(const TGUID& AIdentifiant, uint32_t AVariation) override {
    Progression("Progresser", AIdentifiant, std::to_string(AVariation));
  }
  void SetOptions(const TGUID& AIdentifiant, TQSPatienceOptions AOptions) override {
    // Only QSPOInfinie is reported; a change to another option shows the same value as before.
    Progression("SetOptions", AIdentifiant, std::to_string(AOptions.Contient(QSPOInfinie)));
  }
  void SurAjoutMessage(const std::string& AMessage, const std::string& ATitre) override {
    // The message arrives first but the title is written first.
    Ecrire("MESSAGE " + ATitre + "|" + AMessage);
  }

  // Of the connection events only this one leaves a line, so a disconnection cannot be seen in the
  // output file.
  void SurConnexion(TRef<IInterlocuteur>) override { Ecrire("CONNECTE"); }
  void SurDeconnexion(TRef<IInterlocuteur>) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(TRef<IInterlocuteur>, const std::string&) override {}
  void SurDebutAttenteAppelSynchrone(TRef<IInterlocuteur>, int32_t) override {}
  void SurFinAttenteAppelSynchrone(TRef<IInterlocuteur>, int32_t) override {}

 private:
  static void Progression(const std::string& AMethode, const TGUID& AIdentifiant,
                          const std::string& AValeur = {}) {
    // An empty value is dropped together with its space, so SetTexteInfo with an empty text ends
    // at the identifier, like Liberer.
    Ecrire("PROGRESSION " + AMethode + " " + AIdentifiant.Texte() +
           (AValeur.empty() ? "" : " " + AValeur));
  }
};

void Pret() {
  // Executer may call this twice, before connecting and before the loop; the flag keeps PRET to a
  // single line.
  static bool dit = false;
  if (dit) return;
  dit = true;
  std::printf("PRET\n");
  // Standard output is usually buffered when it goes to a pipe, and the endless loop never reaches
  // the flush of a normal exit, so a waiting test would not see the line.
  std::fflush(stdout);
}

// Returns 2 on an unknown or incomplete option; otherwise it ends in a loop without exit.
// Registrations come first, then the loop, then the interlocutors that depend on both.
int Executer(const std::vector<std::string>& AArguments) {
  std::string declaration, serveur;
  bool sansReponse = false;
  for (size_t i = 0; i < AArguments.size(); ++i) {
    const std::string& option = AArguments[i];
    // An option that takes a value is accepted only when another argument follows, so a final
    // --sortie falls through to the error. The value is taken as it is, even if it looks like an
    // option.
    const bool suivi = i + 1 < AArguments.size();
    if (option == "--declaration" && suivi)
      declaration = AArguments[++i];
    else if (option == "--serveur" && suivi)
      serveur = AArguments[++i];
    else if (option == "--sortie" && suivi)
      GFichierSortie = AArguments[++i];
    else if (option == "--sans-reponse")
      sansReponse = true;
    else
      return 2;
  }
  // All the registrations are made before an interlocutor exists, so no call can arrive ahead of
  // them.
  EnregistrerClassesExceptionSerialisable();
  EnregistrerServicesInvocables();
  EnregistrerInterlocuteurServiceCommunication();
  EnregistrerServiceSignalerServeurAdministrable();
  EnregistrerNotifieurCSMiseAJour();
  EnregistrerNotificationsProgression();
  EnregistrerNotificationMessagesServeur();
  EnregistrerServicesAdministrationApplicatif();

  // Declared before the interlocutors and the notifications object, so it is destroyed after them
  // if an exception leaves this function.
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  // The handler is empty: the timer does no work of its own and only gives the loop something to
  // wake for.
  boucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  // Holds a reference to each interlocutor while the loop runs, since the local ones end with
  // their blocks.
  std::vector<TRef<IInterlocuteurLocalServiceCommunication>> interlocuteurs;
  if (!declaration.empty()) {
    TRef<IInterlocuteurLocalServiceCommunication> interlocuteur =
        CreerInterlocuteurLocalServiceCommunication(0, CreerPointDAttacheServeurTubes(declaration),
                                                    KTypeClientServeurs);
    // The service is in the list before the interlocutor is activated, so the first signal finds
    // it.
    TServiceInvocable::CreerService<TSignalementEssai>(*interlocuteur->ListeProxies(), sansReponse);
    interlocuteur->SetActif(true);
    interlocuteurs.push_back(interlocuteur);
  }
  TRef<TNotificationsEssai> notifications = Creer<TNotificationsEssai>();
  if (!serveur.empty()) {
    TRef<IInterlocuteurLocalServiceCommunication> client =
        CreerInterlocuteurLocalServiceCommunication(0, CreerPointDAttacheClientTube(serveur),
                                                    KMasqueClientsAdministration);
    TGestionnaireInvocateursMultiplesCS& multicast = *client->GestionnaireInvocateursMultiplesCS();
    // A single reference, taken through one of the object's interfaces, serves for all four
    // subscriptions below.
    const TRef<IInterface> abonne(static_cast<INotifieurCSMiseAJour*>(notifications.get()));
    // Subscribing precedes SetActif, so notifications that come with the connection already have a
    // receiver.
    multicast.InvocateurDe<INotifieurCSMiseAJour>()->Abonner(abonne);
    multicast.InvocateurDe<INotificationsProgression>()->Abonner(abonne);
    multicast.InvocateurDe<INotificationMessagesServeur>()->Abonner(abonne);
    // This subscription brings SurConnexion, and with it the CONNECTE line.
    client->Abonnes()->Abonner(abonne);
    // The connection waits for the server's answers: the test pumps them once told.
    Pret();
    client->SetActif(true);
    interlocuteurs.push_back(client);
  }
  // Announces readiness when no server was given; after a client connection it prints nothing
  // more.
  Pret();
  // Both interlocutors share this loop and thread, so a callback that blocks holds up the other
  // one too.
  for (;;) boucle.TraiterUnMessage();
}

}  // namespace
}  // namespace calvane

int main(int argc, char** argv) {
  // Skips the program's own name, so the options start at index 0.
  return calvane::Executer(std::vector<std::string>(argv + 1, argv + argc));
}
