// A request of a process without the rights, carried out by the elevated copy of the program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "admin/parametressysteme/AfficherConfigAdminWindows.h"
#include "admin/parametressysteme/FicheConfigAdminWindowsSkinnee.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/MessagesEnregistres.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/systeme/AdminConfigHttp.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

TEST(AfficherConfigAdminWindows, AReservationGoesThroughTheElevatedCopy) {
  essai::AssurerApplicationAdmin();
  const fs::path dossier =
      fs::temp_directory_path() / ("calvane-elevation-" + std::to_string(std::random_device{}()));
  fs::create_directories(dossier);
  // This process, told it has no rights, could not write the machine's tables either (their
  // folder would be under a plain file); the launcher gives the elevated copy tables it may
  // write.
  std::ofstream(dossier / "fichier") << "x";
  ::setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (dossier / "fichier" / "machine").c_str(), 1);
  ::setenv("CALVANE_TABLE_SERVICES", (dossier / "fichier" / "services").c_str(), 1);
  const std::string machine = (dossier / "machine").string();
  ::setenv("CALVANE_ELEVATION",
           ("/usr/bin/env CALVANE_MESSAGES_SANS_FENETRE=1 CALVANE_DOSSIER_DONNEES_PROGRAMME=" +
            machine + " CALVANE_TABLE_SERVICES=" + (dossier / "services").string())
               .c_str(),
           1);
  const TRef<TMessagesEnregistres> messages = Creer<TMessagesEnregistres>();
  const TRef<TPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>();
  pile->Empiler(TRef<IGestionMessageSimple>(messages.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     TRef<IInterface>(pile.get()));
  TypeParamConfigAdminWindows requete;
  // The title's quote and semicolon cross on the command line intact.
  requete.Titre = "Réservation \"calvane\"; essai";
  requete.UrlAReserver = "http://+:8080/calvane/";
  AfficherConfigAdminWindows(nullptr, requete, CALVANE_PROGRAMME_ADMIN, [] { return false; });
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  ::unsetenv("CALVANE_ELEVATION");
  ::unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
  ::unsetenv("CALVANE_TABLE_SERVICES");
  TAdminConfigHttp table(machine + "/configuration-http.reg");
  TypeReservationUrl reservation;
  reservation.PrefixeUrl = "http://+:8080/calvane/";
  EXPECT_TRUE(table.ChercherReservationParPrefixe(reservation));
  EXPECT_EQ(reservation.Sddl, "D:(A;;GX;;;BU)");
  // Nothing was shown here: the elevated copy did the work.
  EXPECT_TRUE(messages->FMessages.empty());
  std::error_code erreur;
  fs::remove_all(dossier, erreur);
}

// The service commands of a server and the rights check of the start have no window: the main
// loop still goes on while the elevated copy works. Here the copy ends only once a task posted
// to the loop has told it to (or, the loop stuck, after a minute, too late for the test).
TEST(AfficherConfigAdminWindows, TheMainLoopGoesOnWhileTheElevatedCopyOfAWindowlessRequestWorks) {
  essai::AssurerApplicationAdmin();
  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  const fs::path dossier =
      fs::temp_directory_path() / ("calvane-elevation-" + std::to_string(std::random_device{}()));
  fs::create_directories(dossier);
  const fs::path tube = dossier / "suite";
  ASSERT_EQ(std::system(("mkfifo " + tube.string()).c_str()), 0);
  const fs::path copie = dossier / "copie";
  std::ofstream(copie) << "#!/bin/sh\nread suite < " << tube.string() << "\n";
  fs::permissions(copie, fs::perms::owner_all);
  ::setenv("CALVANE_ELEVATION", ("/usr/bin/timeout 60 " + copie.string()).c_str(), 1);
  bool poste = false;
  boucle.Poster([&] {
    std::ofstream(tube) << "suite\n";
    poste = true;
  });
  TypeParamConfigAdminWindows requete;
  requete.ModeSilencieux = true;
  requete.ServiceWindows.Action = GASW_Suppression;
  requete.ServiceWindows.Identifiant = "ServeurHttpCalvane_Essai";
  AfficherConfigAdminWindows(nullptr, requete, CALVANE_PROGRAMME_ADMIN, [] { return false; });
  ::unsetenv("CALVANE_ELEVATION");
  TServicesApplication::Installer(nullptr);
  EXPECT_TRUE(poste);
  std::error_code erreur;
  fs::remove_all(dossier, erreur);
}

// In a process with the rights, the window opens in the program itself, in the program's
// skinned rounded form with the request's title, and the call ends once it is closed.
TEST(AfficherConfigAdminWindows, InAProcessWithTheRightsTheSkinnedWindowOpensInPlace) {
  essai::AssurerApplicationAdmin();
  TypeParamConfigAdminWindows requete;
  requete.Titre = "Gestion des services Windows";
  requete.Affichages = TypeAffichagesConfigAdminWindows{cawServices};
  std::string titre;
  bool fermee = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* fenetre : QApplication::topLevelWidgets())
      if (auto* fiche = dynamic_cast<TFicheConfigAdminWindowsSkinnee*>(fenetre);
          fiche != nullptr && fiche->isVisible()) {
        titre = fiche->Caption().toStdString();
        fermee = fiche->close();
      }
  });
  AfficherConfigAdminWindows(nullptr, requete, {}, [] { return true; });
  EXPECT_EQ(titre, "Gestion des services Windows");
  EXPECT_TRUE(fermee);
}

}  // namespace
}  // namespace calvane
