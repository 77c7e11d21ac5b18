/*
 * Supports tests that run a real channel inside one process. Constructing the environment sets up
 * a fresh folder, points CALVANE_RUN_DIR into it and installs the loop; the destructor undoes all
 * three. Nothing advances by itself: a test calls Pomper, the loop delivers notifications, and the
 * predicate reads the counters they changed.
 */
#pragma once

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"

namespace calvane {

// Records what the interlocutors tell the application.
class TAbonneInterlocuteursEssai : public TObjetInterfacable,
                                   public virtual IAbonneInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TAbonneInterlocuteursEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneInterlocuteurServiceCommunication)

 public:
  void SurConnexion(TRef<IInterlocuteur>) override { ++Connexions; }
  void SurDeconnexion(TRef<IInterlocuteur>) override { ++Deconnexions; }
  void SurTrace(const std::string&) override {}
  void SurErreur(TRef<IInterlocuteur>, const std::string& AMessage) override {
    Erreurs.push_back(AMessage);
  }
  void SurDebutAttenteAppelSynchrone(TRef<IInterlocuteur>, int32_t) override { ++Debuts; }
  void SurFinAttenteAppelSynchrone(TRef<IInterlocuteur>, int32_t) override { ++Fins; }

  int Connexions = 0, Deconnexions = 0, Debuts = 0, Fins = 0;
  std::vector<std::string> Erreurs;
};

// A main loop installed for the services, and a private run folder.
class TEnvironnementCanal {
 public:
  TEnvironnementCanal() {
    char modele[] = "/tmp/calvane-canal-XXXXXX";
    // mkdtemp replaces the X characters in the array itself, so the template must be writable; the
    // result is copied into FDossier before the local array goes away.
    FDossier = ::mkdtemp(modele);
    ::setenv("CALVANE_RUN_DIR", (FDossier + "/run").c_str(), 1);
    TServicesApplication::Installer(&FBoucle);
  }
  ~TEnvironnementCanal() {
    // The services hold the address of a member, so it is withdrawn here, before FBoucle is
    // destroyed.
    TServicesApplication::Installer(nullptr);
    std::filesystem::remove_all(FDossier);
    ::unsetenv("CALVANE_RUN_DIR");
  }

  // Pumps the loop until APredicat holds; false after ten seconds.
  template <class P>
  bool Pomper(P APredicat) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The empty repeating timer keeps giving the loop something to process, so the predicate and
    // the deadline are checked again even when the channel is silent.
    const auto reveil = FBoucle.DemarrerMinuterie(std::chrono::milliseconds(10), true, [] {});
    while (!APredicat() && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnMessage();
    FBoucle.ArreterMinuterie(reveil);
    return APredicat();
  }

  TBouclePrincipale& Boucle() { return FBoucle; }
  const std::string& Dossier() const { return FDossier; }

 private:
  std::string FDossier;
  TBouclePrincipale FBoucle;
};

inline constexpr const char* kNomTubeEssai = "\\\\.\\pipe\\QuelmSorbalint\\Essai\\Canal\\1.0.0.0";

}  // namespace calvane
