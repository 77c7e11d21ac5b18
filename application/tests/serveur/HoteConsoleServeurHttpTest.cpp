#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "application/serveur/HoteConsoleServeurHttp.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/I_GestionParametresServiceWebAdmin.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Settings that keep nothing: the setters drop their value, so the port reads "0" and the
// administration stays allowed whatever is written.
class TParametresConsoleEssai : public TObjetInterfacable,
                                public virtual IGestionParametresServiceWebAdmin {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresServiceWebAdmin)

 public:
  void GetPortTcp(std::string& APort) override { APort = "0"; }
  void SetPortTcp(const std::string&) override {}
  bool GetAdministrable() override { return true; }
  void SetAdministrable(bool) override {}
};

class HoteConsoleServeurHttp : public ::testing::Test {
 protected:
  // The process number in the folder's name keeps test programs running at the same time apart.
  HoteConsoleServeurHttp()
      : FDossier(fs::temp_directory_path() /
                 ("calvane-hote-console-" + std::to_string(IdentifiantProcessus()))) {
    fs::create_directories(FDossier);
    TSingletonDictionnaireExtensions::Ajouter<IGestionParametresServiceWebAdmin>(
        TRef<IGestionParametresServiceWebAdmin>(Creer<TParametresConsoleEssai>()));
  }
  ~HoteConsoleServeurHttp() override {
    // The host is let go first, while the settings and the folder it was given still exist. The
    // dictionary is a singleton, so an extension left in it would outlast this fixture.
    FHote = nullptr;
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionParametresServiceWebAdmin::IID);
    fs::remove_all(FDossier);
  }

  // A GET of the console's path, through its listener, the main loop running meanwhile.
  TReponseClientHttp Obtenir(const std::string& AChemin) {
    TReponseClientHttp reponse;
    std::atomic<bool> fini = false;
    const uint16_t port = FHote->PortEcoute();
    std::thread client([&] {
      // An exception leaving the thread's function would end the whole program; caught here, it
      // leaves the response as constructed, for the caller's status check to judge.
      try {
        TClientHttpSimple connexion("127.0.0.1", port);
        connexion.EnvoyerBrut("GET /calvane/administration/serveurhttp/" + AChemin +
                              " HTTP/1.1\r\nHost: h\r\n\r\n");
        reponse = connexion.LireReponse();
      } catch (const std::exception&) {
      }
      fini = true;
      // Posted after fini is set, this empty event gives a waiting loop something to process, so
      // that it returns and tests fini again.
      FBoucle.Poster([] {});
    });
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fini && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnEvenement(true);
    // The thread writes to locals of this method by reference, so it must have ended before they
    // are read or destroyed.
    client.join();
    return reponse;
  }

  fs::path FDossier;
  TBouclePrincipale FBoucle;
  TRef<THoteConsoleServeurHttp> FHote;
};

// The console's page names its texts script by the version of its texts; the script, asked for
// under that name, holds the console's texts.
TEST_F(HoteConsoleServeurHttp, LaPageDeLaConsoleObtientSesTextes) {
  std::vector<std::string> journal;
  FHote = Creer<THoteConsoleServeurHttp>(
      &FBoucle, FDossier.string() + "/", Creer<TPersistanceMemoire>(),
      [&journal](const std::string& ATexte) { journal.push_back(ATexte); });
  FHote->Demarrer("0");
  // Port "0" asks the system for a free one; the port really obtained is read back here.
  ASSERT_NE(FHote->PortEcoute(), 0) << (journal.empty() ? "" : journal.front());

  const TReponseClientHttp page = Obtenir("index.html");
  ASSERT_EQ(page.Statut, 200);
  const size_t script = page.Corps.find("/traductions.js");
  ASSERT_NE(script, std::string::npos) << page.Corps;
  // Searched backwards from the script's name, to find the nearest prefix before it.
  const size_t debut = page.Corps.rfind("E_0_C_", script);
  ASSERT_NE(debut, std::string::npos);
  // 15 is the length of "/traductions.js": with debut 100 and script 110, 25 characters are taken,
  // the ten of the versioned prefix and the file's name.
  const std::string chemin = page.Corps.substr(debut, script + 15 - debut);

  const TReponseClientHttp textes = Obtenir(chemin);
  ASSERT_EQ(textes.Statut, 200) << chemin;
  EXPECT_NE(textes.Corps.find("GTraductions.add(\"zoneInfosPrincipales.base\", \"Base : \");\r\n"),
            std::string::npos);
  EXPECT_NE(textes.Corps.find("GTraductions.add(\"principal.patience\", "), std::string::npos);
  // Another version of the script is not the console's texts.
  EXPECT_EQ(Obtenir("E_0_C_1/traductions.js").Statut, 404);
  FHote->Arreter();
}

}  // namespace
}  // namespace calvane
