// A stand-in for the local update service, for the tests of the update client. It serves the
// update channel, writes "PRET" on its first output line once it listens, and runs until it is
// killed, appending one line per event to the output file:
//   CONNECTE                                a client connected
//   INFO <produit> <composant> <version> <options> <heure> <pid>   its description
//   OPTIONS <options> <heure>               ChangerOptionsMaj
//   CHERCHER <0|1>                          ChercherDerniereVersionEx (forced or not)
//   DISPONIBLE <version>                    VersionDisponible
//   TELECHARGER <version>                   TelechargerVersion
//   ECHEC? <version> <intervalle>           InstallerVersionAEchoue
//   INSTALLER <version>                     InstallerVersion
//   REFUS <raison>                          the client refused to stop
//   ARRET <relancer 0|1>                    the client stopped for the installation
//   WINHTTP                                 ValiderParametresWinhttp
// (options: the bits of the option set in decimal)
//
// Options:
//   --tube NOM                 the channel's name (the update service's by default)
//   --sortie FICHIER           the output file
//   --derniere-version A.B.C.D the latest version the service knows
//   --telechargee A.B.C.D      a version already downloaded (repeatable)
//   --echec A.B.C.D            a version whose installation failed recently (repeatable)
//   --sans-pret                never tells a client that it is ready

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "application/maj/ImplClientBasNiveauSvcMaj.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/ServiceInvocable.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"

namespace calvane {
namespace {

// Set by --sortie while the arguments are read, before the service that writes its events there is
// created.
std::string GSortieServiceMaj;

// The file is opened for appending and closed again at each call. A line is thus handed to the
// system before the next event, and killing the process does not lose it in a stream buffer.
void EcrireServiceMaj(const std::string& ALigne) {
  std::ofstream flux(GSortieServiceMaj, std::ios::app);
  flux << ALigne << '\n';
}

TypeVersion LireVersionServiceMaj(const std::string& ATexte) {
  TypeVersion version;
  size_t debut = 0;
  while (debut <= ATexte.size()) {
    // When no dot is left, find returns npos and min brings it back to the text's size. The last
    // piece is then read, and debut moves past the size, which ends the loop.
    const size_t fin = std::min(ATexte.find('.', debut), ATexte.size());
    version.Numeros.push_back(static_cast<uint8_t>(std::stoi(ATexte.substr(debut, fin - debut))));
    debut = fin + 1;
  }
  return version;
}

// Each option sets the bit of its own enum value: options of values 0 and 2 give 1 + 4 = 5. The
// loop relies on the enum having no gaps between its two bounds, and an option added after the
// last bound would not be written.
int OctetOptions(const TypeOptionsSvcMaj& AOptions) {
  int bits = 0;
  for (int o = osmMajAutomatique; o <= osmDerniereVersion; ++o)
    if (AOptions.Contient(static_cast<TypeOptionSvcMaj>(o))) bits |= 1 << o;
  return bits;
}

// What the service answers with, filled from the command line. Telechargees also grows while the
// service runs, since a download request adds its version to it.
struct TScenarioServiceMaj {
  TypeVersion DerniereVersion;
  std::vector<TypeVersion> Telechargees;
  std::vector<TypeVersion> Echecs;
  bool SansPret = false;
};

bool Contient(const std::vector<TypeVersion>& AListe, const TypeVersion& AVersion) {
  for (const TypeVersion& v : AListe)
    if (v == AVersion) return true;
  return false;
}

// Plays the service's side of the channel: it logs the client's requests and answers them from the
// scenario. It is also told of connections, which is how it gets the two proxies used to call the
// client back. It keeps a single pair of them, so a new connection replaces the one before. After
// a connection the order is CONNECTE, then INFO, then the ready notice.
class TServiceServeurSvcMajEssai : public TServiceInvocable,
                                   public virtual IServiceServeurSvcMaj,
                                   public virtual IAbonneInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TServiceServeurSvcMajEssai, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceServeurSvcMaj,
                     IAbonneInterlocuteurServiceCommunication)

 public:
  TServiceServeurSvcMajEssai(TListeProxiesServicesInvocables& AListe, TScenarioServiceMaj AScenario)
      : TServiceInvocable(AListe), FScenario(std::move(AScenario)) {}

  void ChangerOptionsMaj(uint32_t, TypeOptionsSvcMaj AOptionsMaj, int32_t AHeureMaj) override {
    EcrireServiceMaj("OPTIONS " + std::to_string(OctetOptions(AOptionsMaj)) + " " +
                     std::to_string(AHeureMaj));
  }
  int32_t ChercherDerniereVersion(uint32_t AIdProcessus, bool AForcer,
                                  TypeVersion& AVersion) override {
    // Going through the other method gives one CHERCHER line whichever of the two the client
    // calls.
    ChercherDerniereVersionEx(AIdProcessus, AForcer, AVersion);
    return 0;
  }
  bool VersionDisponible(uint32_t, const TypeVersion& AVersion) override {
    EcrireServiceMaj("DISPONIBLE " + AVersion.EnChaine());
    return Contient(FScenario.Telechargees, AVersion);
  }
  // Nothing is fetched. Recording the version is enough for VersionDisponible to answer true for
  // it from then on.
  void TelechargerVersion(uint32_t, const TypeVersion& AVersion) override {
    EcrireServiceMaj("TELECHARGER " + AVersion.EnChaine());
    FScenario.Telechargees.push_back(AVersion);
  }
  int32_t NombreAutresClientsDeMemeExecutable(uint32_t) override { return 0; }
  // Asks the client first whether it can stop, and tells it to stop only if it agrees. The log
  // then holds INSTALLER followed by either REFUS with the client's reason or ARRET with its wish
  // to be restarted. With no client connected, only INSTALLER is written.
  void InstallerVersion(uint32_t, const TypeVersion& AVersion) override {
    EcrireServiceMaj("INSTALLER " + AVersion.EnChaine());
    if (!FClient) return;
    std::string raison;
    if (!FClient->ArretPossiblePourMaj(raison)) {
      EcrireServiceMaj("REFUS " + raison);
      return;
    }
    bool relancer = false;
    FClient->ArretPourMaj(relancer);
    EcrireServiceMaj(std::string("ARRET ") + (relancer ? "1" : "0"));
  }
  void ValiderParametresWinhttp() override { EcrireServiceMaj("WINHTTP"); }
  bool ServiceTelechargementAccessible() override { return true; }
  bool DroitDEcrireDans(const std::string&) override { return true; }
  std::string GetJournal(const std::string&, int32_t) override { return "<Journal/>"; }
  // The interval is only logged; the answer depends on the scenario's list alone.
  bool InstallerVersionAEchoue(uint32_t, const TypeVersion& AVersion,
                               int32_t AIntervalle) override {
    EcrireServiceMaj("ECHEC? " + AVersion.EnChaine() + " " + std::to_string(AIntervalle));
    return Contient(FScenario.Echecs, AVersion);
  }
  // A forced search gets the same version as an ordinary one; the flag only shows in the log.
  void ChercherDerniereVersionEx(uint32_t, bool AForcer, TypeVersion& AVersion) override {
    EcrireServiceMaj(std::string("CHERCHER ") + (AForcer ? "1" : "0"));
    AVersion = FScenario.DerniereVersion;
  }

  void SurConnexion(TRef<IInterlocuteur> AInterlocuteur) override {
    EcrireServiceMaj("CONNECTE");
    FClient = AInterlocuteur->ListeProxies()->GetProxyParInterface<IServiceClientSvcMaj>();
    FNotif = AInterlocuteur->ListeProxies()->GetProxyParInterface<INotifClientSvcMaj>();
    // The client is told it is ready once the connection's own exchanges are over.
    TRef<TServiceServeurSvcMajEssai> moi(this);
    // The lambda holds a counted reference, which keeps the service alive until the loop has run
    // it.
    TServicesApplication::Boucle()->Poster([moi] { moi->Accueillir(); });
  }
  // Once the proxies are released, a welcome still waiting in the loop, or a later installation
  // request, finds no client and calls nothing.
  void SurDeconnexion(TRef<IInterlocuteur>) override {
    FClient.Reset();
    FNotif.Reset();
  }
  void SurTrace(const std::string&) override {}
  void SurErreur(TRef<IInterlocuteur>, const std::string&) override {}
  void SurDebutAttenteAppelSynchrone(TRef<IInterlocuteur>, int32_t) override {}
  void SurFinAttenteAppelSynchrone(TRef<IInterlocuteur>, int32_t) override {}

 protected:
  void DeclarerProxies() override {
    RecenserInterface<IServiceServeurSvcMaj>(false, static_cast<int32_t>(KTypeClientSvcMaj));
  }

 private:
  // Runs from the main loop after SurConnexion has returned. The client may have left in between,
  // hence the test on FClient.
  void Accueillir() {
    try {
      if (!FClient) return;
      // This calls the client, so it can fail with the connection. The exception becomes an ERREUR
      // line and does not reach the loop.
      const TypeInfoMajSvcMaj info = FClient->GetInfoMaj();
      EcrireServiceMaj("INFO " + info.NomProduit + " " + info.NomComposant + " " +
                       info.Version.EnChaine() + " " +
                       std::to_string(OctetOptions(info.OptionsMaj)) + " " +
                       std::to_string(info.HeureMaj) + " " + std::to_string(info.IdProcessus));
      // The description is logged before the client is told that the service is ready. With
      // --sans-pret the client is still described, but the notice is never sent.
      if (!FScenario.SansPret && FNotif) FNotif->PretAServir();
    } catch (const std::exception& e) {
      EcrireServiceMaj(std::string("ERREUR ") + e.what());
    }
  }

  TScenarioServiceMaj FScenario;
  TRef<IServiceClientSvcMaj> FClient;
  TRef<INotifClientSvcMaj> FNotif;
};

// Reads the options, sets up the channel, then handles messages until the process is killed. It
// returns only for a bad argument, with 2, before anything listens.
int ExecuterServiceMaj(const std::vector<std::string>& AArguments) {
  std::string tube = KNomTubeServiceMaj;
  TScenarioServiceMaj scenario;
  for (size_t i = 0; i < AArguments.size(); ++i) {
    const std::string& option = AArguments[i];
    // An option that needs a value matches only when another argument follows. A final "--tube"
    // thus falls through to the last branch and returns 2, like an unknown option.
    const bool suivi = i + 1 < AArguments.size();
    if (option == "--tube" && suivi)
      tube = AArguments[++i];
    else if (option == "--sortie" && suivi)
      GSortieServiceMaj = AArguments[++i];
    else if (option == "--derniere-version" && suivi)
      scenario.DerniereVersion = LireVersionServiceMaj(AArguments[++i]);
    else if (option == "--telechargee" && suivi)
      scenario.Telechargees.push_back(LireVersionServiceMaj(AArguments[++i]));
    else if (option == "--echec" && suivi)
      scenario.Echecs.push_back(LireVersionServiceMaj(AArguments[++i]));
    else if (option == "--sans-pret")
      scenario.SansPret = true;
    else
      return 2;
  }
  // The registrations come before the channel is created, so that the classes and services are
  // known when the first message arrives.
  EnregistrerClassesExceptionSerialisable();
  EnregistrerServicesInvocables();
  EnregistrerInterlocuteurServiceCommunication();
  EnregistrerClientBasNiveauSvcMaj();

  TBouclePrincipale boucle;
  // SurConnexion posts its work through the installed loop, so this must be done before any client
  // can connect.
  TServicesApplication::Installer(&boucle);
  boucle.DemarrerMinuterie(std::chrono::milliseconds(50), true, [] {});
  TRef<IInterlocuteurLocalServiceCommunication> interlocuteur =
      CreerInterlocuteurLocalServiceCommunication(
          0,
          CreerPointDAttacheServeurTubes(tube, IdentifiantUtilisateurProcessus(),
                                         TypeModeCanal::Messages),
          static_cast<uint32_t>(KMasqueServicesClientSvcMaj));
  TRef<TServiceServeurSvcMajEssai> service =
      TServiceInvocable::CreerService<TServiceServeurSvcMajEssai>(*interlocuteur->ListeProxies(),
                                                                  std::move(scenario));
  // The cast picks, among the interfaces the service implements, the one that receives connection
  // events.
  interlocuteur->Abonnes()->Abonner(
      TRef<IInterface>(static_cast<IAbonneInterlocuteurServiceCommunication*>(service.get())));
  // Activated only after the service is created and subscribed; a client connecting earlier would
  // go unnoticed, with no CONNECTE line and no proxies.
  interlocuteur->SetActif(true);
  // Written once the channel is active, so whoever waits for this line can connect at once. The
  // flush is needed because stdout is usually buffered when it is a pipe, and the endless loop
  // below never empties it.
  std::printf("PRET\n");
  std::fflush(stdout);
  for (;;) boucle.TraiterUnMessage();
}

}  // namespace
}  // namespace calvane

// The program's own name, argv[0], is left out, since it would be refused as an unknown option.
int main(int argc, char** argv) {
  return calvane::ExecuterServiceMaj(std::vector<std::string>(argv + 1, argv + argc));
}
