#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/MessagesEnregistres.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane::essai {

// Stand-in servers of the program's version, the list that administers them, the lock and the
// super-user's password dialog answered from a queue.
class ServeursAdministresEssai : public testing::Test {
 protected:
  static constexpr const char* KVersion = "24.0.5.17";

  ServeursAdministresEssai() {
    // Both folders are placed under the environment's own folder, and the last argument replaces
    // any value already set. This happens in the constructor, so it precedes every launch and the
    // creation of the list.
    setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FEnv.Dossier() + "/donnees").c_str(), 1);
    setenv("CALVANE_DOSSIER_CONFIG", (FEnv.Dossier() + "/config").c_str(), 1);
    EnregistrerCanalAdministration();
    FPile->Empiler(TRef<IGestionMessageSimple>(FMessages.get()));
    // The registry is global to the process, so the message stack registered here must be
    // withdrawn in the destructor or it would stay visible to later tests.
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
  }
  ~ServeursAdministresEssai() override {
    // The list is emptied while its servers still run. It is null when a test never called
    // CreerListe.
    if (FServeurs) FServeurs->Vider();
    for (const auto& [identifiant, processus] : FProcessus) TerminerProgramme(processus);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
    unsetenv("CALVANE_DOSSIER_CONFIG");
  }

  // AOptions: more of the stand-in's options.
  void LancerServeur(const std::string& AIdentifiant, const std::string& ANom,
                     const std::string& AMotDePasse = {},
                     const std::vector<std::string>& AOptions = {}) {
    std::vector<std::string> arguments = {"--identifiant", AIdentifiant, "--version",
                                          KVersion,        "--nom",      ANom};
    if (!AMotDePasse.empty()) arguments.insert(arguments.end(), {"--mot-de-passe", AMotDePasse});
    if (!FSortie.empty()) arguments.insert(arguments.end(), {"--sortie", FSortie});
    arguments.insert(arguments.end(), AOptions.begin(), AOptions.end());
    const TProgrammeEnfant programme =
        LancerProgramme(CALVANE_SERVEUR_ADMINISTRE_ESSAI, arguments, std::chrono::seconds(120));
    // Recorded before the first line is checked, so a server that starts badly is still ended by
    // the destructor. The map keeps one process per identifier, so running servers need distinct
    // ones.
    FProcessus[AIdentifiant] = programme.Processus;
    EXPECT_EQ(programme.PremiereLigne, "PRET");
  }
  // The identifier must be that of a running server, since at() throws for an unknown one. Erasing
  // the entry keeps the destructor from ending the same process again.
  void ArreterServeur(const std::string& AIdentifiant) {
    TerminerProgramme(FProcessus.at(AIdentifiant));
    FProcessus.erase(AIdentifiant);
  }

  // The list of the launched servers, each connected with its labels read.
  void CreerListe() {
    const TypeVersion version{24, 0, 5, 17};
    const TRef<IInformationApplication> information =
        Creer<TInformationApplicationCV>(version, GA_ADMINSERVEURHTTP);
    FServeurs = std::make_unique<TGestionServeursAdministres>(
        OuvrirListeServeursAdministres(*information), version,
        [this](const std::string& ANomTube, const std::string& AGUID) {
          // The factory reads FServeurHttp when it runs, so a test has to set that field before
          // CreerListe.
          const TRef<IVerrouillageAdministrationAuthentification> verrou(FVerrou.get());
          std::unique_ptr<TGestionServeurAdministre> gestion =
              FServeurHttp ? std::make_unique<TGestionServeurAdministreServeurHttpCalvane>(
                                 ANomTube, AGUID, verrou)
                           : std::make_unique<TGestionServeurAdministre>(ANomTube, AGUID, verrou);
          gestion->SetSaisieMotDePasse([this](const std::string&, std::string& AMotDePasse) {
            // Counted before an answer is looked up, so cancelled dialogs are included.
            ++FDialogues;
            if (FReponses.empty() || !FReponses.front()) return false;
            AMotDePasse = *FReponses.front();
            FReponses.pop_front();
            return true;
          });
          return gestion;
        },
        2147483647);
    FServeurs->SetServicesSysteme({[](const std::string&) { return false; }, nullptr});
    FVerrou->SetListe(FServeurs.get());
    FServeurs->Charger();
    // A failed connection leaves CreerListe at that server but does not stop the calling test,
    // because a fatal assertion returns only from the function it is in.
    for (TGestionServeurAdministre* serveur : FServeurs->GetServeurs())
      ASSERT_TRUE(Connecter(*serveur)) << serveur->IdentifiantServiceWindows();
  }
  bool Connecter(TGestionServeurAdministre& AServeur) {
    // Each check runs the idle services by hand and then looks at the manager. The state alone is
    // not enough: the name must have arrived too, so a server launched with an empty name would
    // never satisfy this.
    return FEnv.Pomper([&] {
      TServicesApplication::Invoquer(dsiIdle);
      return AServeur.GetEtat() != ESA_Eteint && !AServeur.Nom().empty();
    });
  }
  // Gives null when no manager has this identifier. The pointer belongs to the list and must not
  // outlive it.
  TGestionServeurAdministre* Serveur(const std::string& AIdentifiant) const {
    for (TGestionServeurAdministre* serveur : FServeurs->GetServeurs())
      if (serveur->IdentifiantServiceWindows() == AIdentifiant) return serveur;
    return nullptr;
  }

  // The toolkit's loop comes before ours, on the same context.
  const bool FApplication = (AssurerApplicationAdmin(), true);
  // Members are initialised in declaration order, so this has to stay below FApplication; its
  // folder is then ready when the constructor body builds the paths.
  TEnvironnementCanal FEnv;
  std::map<std::string, int> FProcessus;
  // The managers are of the web-server kind.
  bool FServeurHttp = false;
  // Where the next stand-in writes what it is asked (none: nowhere).
  std::string FSortie;
  TRef<TMessagesEnregistres> FMessages = Creer<TMessagesEnregistres>();
  TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
  TRef<TVerrouillageAdminAS> FVerrou = Creer<TVerrouillageAdminAS>();
  // The password dialog's answers in order; none: cancel.
  std::deque<std::optional<std::string>> FReponses;
  int FDialogues = 0;
  // Null until CreerListe. Being declared last, it is destroyed first, before the lock, the
  // answers and the counter that its callbacks use.
  std::unique_ptr<TGestionServeursAdministres> FServeurs;
};

}  // namespace calvane::essai
