/*
 * Runs a client and a server in two processes joined by the test pipe, and checks an ordinary call
 * and one that outlasts its allowed time. The child runs ExecuterServeur while the parent retries
 * its connection, fetches a proxy and makes the calls. Wait notifications go from the client to
 * its subscriber and on to the time-out manager, whose interruption request comes back as a
 * broadcast that a second subscriber counts. Both processes rely on the same run folder, pipe name
 * and session key.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "platform/processus/ProcessusEnfant.h"
#include "shared/communication/GestionAttenteMaxInterlocuteurServiceCommunication.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/tests/communication/CanalEssai.h"
#include "shared/tests/communication/ServiceCanalEssai.h"

namespace calvane {
namespace {

// The application's subscriber: reports the waits to the time-out manager.
class TAbonneAttenteMax : public TAbonneInterlocuteursEssai {
  CALVANE_CLASSE(TAbonneAttenteMax, TAbonneInterlocuteursEssai)

 public:
  explicit TAbonneAttenteMax(TRef<IGestionAttenteMaxInterlocuteurServiceCommunication> AGestion)
      : FGestion(std::move(AGestion)) {}
  void SurDebutAttenteAppelSynchrone(TRef<IInterlocuteur> AInterlocuteur,
                                     int32_t ANumero) override {
    // Replaces the base counter, so Debuts and Fins stay at zero for this subscriber; Connexions
    // is still counted by the base class, and the test waits on it.
    FGestion->DebutAttente(AInterlocuteur, ANumero);
  }
  void SurFinAttenteAppelSynchrone(TRef<IInterlocuteur> AInterlocuteur, int32_t ANumero) override {
    FGestion->FinAttente(AInterlocuteur, ANumero);
  }

 private:
  TRef<IGestionAttenteMaxInterlocuteurServiceCommunication> FGestion;
};

// Counts the interruption requests that go through the channel's service.
class TCompteurInterruptions : public TAbonneServiceCommunication {
  CALVANE_CLASSE(TCompteurInterruptions, TAbonneServiceCommunication)

 public:
  void SurDiffusionParametre(uint64_t, TRef<IInterface> AParametre) override {
    // A broadcast may carry another kind of parameter, so the count goes up only when the object
    // answers to the interruption interface.
    if (Interroger<IDemandeInterruptionAppelSynchrone>(AParametre)) ++Nombre;
  }
  int Nombre = 0;
};

// Known to both processes at build time, so the test needs no key exchange before its first
// encrypted call.
constexpr TChiffreurAES128::TypeCle kCleSession = {1, 2,  3,  4,  5,  6,  7,  8,
                                                   9, 10, 11, 12, 13, 14, 15, 16};

// The server side, in the child process: answers until it is killed.
int ExecuterServeur() {
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  TRef<IInterlocuteurLocalServiceCommunication> serveur =
      CreerInterlocuteurLocalServiceCommunication(0, CreerPointDAttacheServeurTubes(kNomTubeEssai),
                                                  128);
  TServiceInvocable::CreerService<TServiceCanalEssai>(*serveur->ListeProxies());
  serveur->SetCleChiffrement(kCleSession);
  serveur->SetActif(true);
  // Bounds the child's life to sixty seconds in case the parent never reaches the kill.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  boucle.DemarrerMinuterie(std::chrono::milliseconds(100), true, [] {});
  while (std::chrono::steady_clock::now() < limite) boucle.TraiterUnMessage();
  return 0;
}

TEST(DeuxProcessus, ClientCallsTheServerAndALongCallIsInterruptedOnce) {
  EnregistrerEssaisCommunication();
  char modele[] = "/tmp/calvane-deux-XXXXXX";
  const std::string dossier = ::mkdtemp(modele);
  ::setenv("CALVANE_RUN_DIR", (dossier + "/run").c_str(), 1);
  // The run folder is already in the environment at this point, so the child inherits the same
  // CALVANE_RUN_DIR as the client.
  const int enfant = LancerProcessusEnfant(&ExecuterServeur);
  {
    TBouclePrincipale boucle;
    TServicesApplication::Installer(&boucle);
    TRef<TTimeoutInterlocuteurServiceCommunication> timeout =
        Creer<TTimeoutInterlocuteurServiceCommunication>(300);
    TRef<TAbonneAttenteMax> abonne = Creer<TAbonneAttenteMax>(
        TRef<IGestionAttenteMaxInterlocuteurServiceCommunication>(timeout.get()));
    TRef<TCompteurInterruptions> interruptions = Creer<TCompteurInterruptions>();
    TRef<IInterlocuteurLocalServiceCommunication> client =
        CreerInterlocuteurLocalServiceCommunication(0, CreerPointDAttacheClientTube(kNomTubeEssai),
                                                    128);
    client->Abonnes()->Abonner(abonne);
    client->AbonnerServiceCommunication(interruptions);
    client->SetCleChiffrement(kCleSession);
    // The child may not listen yet.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Activation throws while nobody listens on the pipe. The loop tries again every 20 ms and
    // gives up at the ten-second limit, which also bounds the connection wait below.
    for (;;) {
      try {
        client->SetActif(true);
        break;
      } catch (const Exception&) {
        ASSERT_LT(std::chrono::steady_clock::now(), limite) << "le serveur n'écoute pas";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    const auto reveil = boucle.DemarrerMinuterie(std::chrono::milliseconds(10), true, [] {});
    // A successful activation does not mean the connection was announced yet; the array of
    // interlocutors is read after the subscriber has seen it.
    while (abonne->Connexions == 0 && std::chrono::steady_clock::now() < limite)
      boucle.TraiterUnMessage();
    boucle.ArreterMinuterie(reveil);
    ASSERT_EQ(client->TableauInterlocuteurs().size(), 1u);
    TRef<IServiceCanalEssai> proxy = client->TableauInterlocuteurs()[0]
                                         ->ListeProxies()
                                         ->GetProxyParInterface<IServiceCanalEssai>();
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->Additionner(20, 22), 42);

    // The server's Bloquer waits sixty seconds on a promise nobody fulfils, so a normal return
    // means the time-out did not work. The expected way out is EAbort, raised on the client's side
    // of the wait.
    try {
      proxy->Bloquer();
      ADD_FAILURE() << "l'appel n'a pas été interrompu";
    } catch (const EAbort& e) {
      EXPECT_EQ(e.Message(), "La durée d'exécution maximale est dépassée.");
    }
    // Exactly one request must go out for the overdue call; a manager that repeated it while the
    // call unwinds would give 2. The two checks after it show that neither the finished addition
    // nor the interrupted call is still being watched.
    EXPECT_EQ(interruptions->Nombre, 1);
    EXPECT_EQ(timeout->NombreAppelsEnCours(), 0u);
    EXPECT_FALSE(timeout->Surveille());

    // The proxy goes before its client is stopped, and the loop is uninstalled before the end of
    // the block destroys it.
    proxy.Reset();
    client->SetActif(false);
    TServicesApplication::Installer(nullptr);
  }
  TuerProcessusEnfant(enfant);
  std::filesystem::remove_all(dossier);
  ::unsetenv("CALVANE_RUN_DIR");
}

}  // namespace
}  // namespace calvane
