// The administration program's window over a real web server: the server and the data-server
// stand-in run as processes of their own, the window off screen in this process, driven as a
// person would through its fields and commands.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "admin/fenetre/ControleServeurAdministrable.h"
#include "admin/fenetre/FormePrincipaleAdminServeur.h"
#include "admin/fenetre/FrameBandeauServeurHttp.h"
#include "admin/pages/FrameParametresPublicationHttpAS.h"
#include "admin/pages/PagesServeurHttp.h"
#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/tests/MessagesEnregistres.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "boutenbout/tests/DefautsDispositionEssai.h"
#include "boutenbout/tests/FenetreAdministrationEssai.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/differe/GestionTraitementDiffere.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

class AdministrationServeurReel : public essai::FenetreAdministrationEssai {
 protected:
  using FenetreAdministrationEssai::FenetreAdministrationEssai;
};

TEST_F(AdministrationServeurReel, APortChangeMadeInTheWindowMovesTheSpacesAndHoldsAfterARestart) {
  const std::string ancien = PortLibre(), nouveau = PortLibre();
  DemarrerEtOuvrir(ancien);
  ASSERT_FALSE(HasFatalFailure());

  // The page shows the running server's values; the banner says it publishes.
  TFrameParametresPublicationHttpAS* page = PagePublication();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->EdtPort().Texte().toStdString(), ancien);
  EXPECT_EQ(page->EdtRacine().Texte().toStdString(), "calvane");
  EXPECT_TRUE(FGestion->PublicationServeurHttp().InfosEtat().Publie);
  ASSERT_NE(Bandeau(), nullptr);
  Bandeau()->Actualiser();
  EXPECT_TRUE(Bandeau()->LabelEtat().text().endsWith(" publié"))
      << Bandeau()->LabelEtat().text().toStdString();
  EXPECT_FALSE(page->EdtPort().isEnabled());
  essai::GarderCapture(FForme.get(), "PublicationPubliee");

  // Unpublished, the spaces no longer answer, and the settings can be changed.
  CommandePublication("Arrêter la publication");
  EXPECT_FALSE(FGestion->PublicationServeurHttp().InfosEtat().Publie);
  EXPECT_EQ(StatutHttp(ancien), "000");
  page = PagePublication();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->EdtPort().isEnabled());
  SaisirPort(*page, nouveau);
  page = PagePublication();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->EdtPort().Texte().toStdString(), nouveau);
  EXPECT_EQ(FGestion->PublicationServeurHttp().ParametresPublication().PortEcoute, nouveau);

  // Published again: the new port answers the spaces' pages, the old one refuses.
  CommandePublication("Publier");
  EXPECT_TRUE(FGestion->PublicationServeurHttp().InfosEtat().Publie) << MessagesRecus();
  EXPECT_EQ(StatutHttp(nouveau), "200");
  EXPECT_EQ(StatutHttp(ancien), "000");
  EXPECT_TRUE(FMessages->FMessages.empty()) << MessagesRecus();
  essai::GarderCapture(FForme.get(), "PublicationNouveauPort");

  // The setting is stored: after a restart the server publishes on the new port.
  FermerEtArreter();
  ASSERT_FALSE(HasFatalFailure());
  LancerServeur();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(AttendreReponse(nouveau)) << FServeur->Sortie();
  EXPECT_EQ(StatutHttp(ancien), "000");
  ArreterServeur();
}

// Publishing again at once on the port that the spaces had: what the spaces answer follows each
// step of the command and its undoing.
TEST_F(AdministrationServeurReel, PublishAndItsUndoingChangeWhatTheSpacesAnswer) {
  const std::string port = PortLibre();
  DemarrerEtOuvrir(port);
  ASSERT_FALSE(HasFatalFailure());
  TFrameBandeauServeurHttp* bandeau = Bandeau();
  ASSERT_NE(bandeau, nullptr);
  for (int tour = 0; tour < 2; ++tour) {
    CommandePublication("Arrêter la publication");
    EXPECT_EQ(StatutHttp(port), "000");
    CommandePublication("Publier");
    EXPECT_EQ(StatutHttp(port), "200");
  }
  EXPECT_TRUE(FMessages->FMessages.empty()) << MessagesRecus();
  FermerEtArreter();
}

// The server stopped from the window goes off in its tile; installed as a service of the
// machine from the window, started, stopped and started again there, its tile and banner
// follow each state.
TEST_F(AdministrationServeurReel, TheServerStoppedInstalledAsAServiceAndStartedAgainFromTheWindow) {
  const std::string port = PortLibre();
  DemarrerEtOuvrir(port);
  ASSERT_FALSE(HasFatalFailure());
  const std::string identifiant = FGestion->IdentifiantServiceWindows();
  FServicesInstalles.push_back(identifiant);
  TControleServeurAdministrable* tuile = FForme->Barre().Tuile(identifiant);
  ASSERT_NE(tuile, nullptr);
  EXPECT_EQ(tuile->LabelEtat().text().toStdString(), "En service");
  EXPECT_TRUE(tuile->ImageEtat().isVisibleTo(tuile));

  // "Arrêter l'application": the server ends, its tile says so.
  TFrameBandeauServeurHttp* bandeau = Bandeau();
  ASSERT_NE(bandeau, nullptr);
  bandeau->ActionStopperApplication().trigger();
  const std::optional<int> code = FServeur->AttendreFin(KDelai);
  ASSERT_TRUE(code) << FServeur->Sortie();
  ASSERT_TRUE(Pomper([&] { return FGestion->GetEtat() == ESA_Eteint; }));
  EXPECT_EQ(tuile->LabelEtat().text().toStdString(), "Eteint");
  EXPECT_FALSE(tuile->ImageEtat().isVisibleTo(tuile));
  essai::GarderCapture(FForme.get(), "ServeurArrete");

  // Installed as a service, then started, from the same command.
  bandeau->Actualiser();
  QAction& service = bandeau->ActionGererServiceWindows();
  EXPECT_EQ(service.text().toStdString().rfind("Installer le service", 0), 0u)
      << service.text().toStdString();
  ASSERT_TRUE(service.isEnabled());
  service.trigger();
  ASSERT_TRUE(FGestion->ServiceWindowsInstalle()) << MessagesRecus();
  bandeau->Actualiser();
  EXPECT_EQ(service.text().toStdString().rfind("Démarrer le service", 0), 0u)
      << service.text().toStdString();
  service.trigger();
  ASSERT_TRUE(Pomper([&] { return FGestion->LanceServiceWindows(); })) << MessagesRecus();
  ASSERT_TRUE(Pomper([&] { return FGestion->GetEtat() != ESA_Eteint; })) << MessagesRecus();
  EXPECT_NE(tuile->LabelEtat().text().toStdString(), "Eteint");
  ASSERT_TRUE(FGestion->AuthentifierSuperUtilisateur());
  bandeau->Actualiser();
  EXPECT_EQ(service.text().toStdString().rfind("Arrêter le service", 0), 0u)
      << service.text().toStdString();
  // The service runs the same server: its settings, its spaces.
  EXPECT_TRUE(AttendreReponse(port));
  essai::GarderCapture(FForme.get(), "ServiceDemarre");

  // A publishing service is not stopped; unpublished, it is, by the command once the
  // super-user is known, then started again.
  bandeau->Actualiser();
  EXPECT_FALSE(service.isEnabled());
  CommandePublication("Arrêter la publication");
  bandeau->Actualiser();
  ASSERT_TRUE(service.isEnabled());
  service.trigger();
  ASSERT_TRUE(Pomper([&] { return !FGestion->LanceServiceWindows(); }));
  ASSERT_TRUE(Pomper([&] { return FGestion->GetEtat() == ESA_Eteint; }));
  EXPECT_EQ(tuile->LabelEtat().text().toStdString(), "Eteint");
  EXPECT_EQ(StatutHttp(port), "000");
  bandeau->Actualiser();
  EXPECT_EQ(service.text().toStdString().rfind("Démarrer le service", 0), 0u)
      << service.text().toStdString();
  service.trigger();
  ASSERT_TRUE(Pomper([&] { return FGestion->GetEtat() != ESA_Eteint; })) << MessagesRecus();
  EXPECT_EQ(tuile->LabelEtat().text().toStdString(), "Arrêté");
  EXPECT_TRUE(tuile->ImageEtat().isVisibleTo(tuile));
  // Its publication was stopped by the administrator: it waits for the command, which the
  // banner offers once the restarted service has told its state.
  ASSERT_TRUE(FGestion->AuthentifierSuperUtilisateur());
  ASSERT_TRUE(Pomper([&] {
    FGestion->ForcerActualisation(true);
    bandeau->Actualiser();
    return bandeau->ActionPublication().text() == "Publier" &&
           bandeau->ActionPublication().isEnabled();
  }));
  CommandePublication("Publier");
  EXPECT_EQ(StatutHttp(port), "200");
  ASSERT_TRUE(Pomper([&] { return FGestion->GetEtat() == ESA_EnService; }));
  EXPECT_EQ(tuile->LabelEtat().text().toStdString(), "En service");
}

// A run folder whose path alone takes a hundred characters: the pipes' sockets still meet there.
class AdministrationDossierExecutionLong : public AdministrationServeurReel {
 protected:
  AdministrationDossierExecutionLong() : AdministrationServeurReel(100) {}
};

TEST_F(AdministrationDossierExecutionLong, TheWindowAdministersTheServer) {
  ASSERT_GE(FDossierExecution.string().size(), 100u);
  const std::string port = PortLibre();
  DemarrerEtOuvrir(port);
  ASSERT_FALSE(HasFatalFailure());
  TFrameParametresPublicationHttpAS* page = PagePublication();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->EdtPort().Texte().toStdString(), port);
  CommandePublication("Arrêter la publication");
  EXPECT_EQ(StatutHttp(port), "000");
  FermerEtArreter();
}

TEST_F(AdministrationServeurReel,
       EveryPageShowsItsTextsWholeItsEditsFramedAndNoControlsOverEachOther) {
  DemarrerEtOuvrir(PortLibre());
  ASSERT_FALSE(HasFatalFailure());
  for (const char* id : {"CHOIXSERVEUR", "PARAMETRESCONNEXION", "PARAMETRAGEENT",
                         "PARAMETRESSECURITE", "MISEAJOUR", "JOURNALADMIN"}) {
    FGestion->ForcerActualisation(true);
    FForme->ControleCollection().ActiverAdresse(id, true);
    ASSERT_TRUE(Pomper([this] { return !FDifferes->EnAttente(); }));
    QWidget* page = FForme->Frame();
    ASSERT_NE(page, nullptr) << id;
    QApplication::processEvents();
    essai::GarderCapture(FForme.get(), QString("Page_") + id);
    std::string defauts;
    for (const std::string& defaut : essai::DefautsDisposition(*page)) defauts += defaut + "\n";
    EXPECT_EQ(defauts, "") << id;
  }
  // Every page read the server's values without an error.
  EXPECT_EQ(MessagesRecus(), "");
  FermerEtArreter();
}

}  // namespace
}  // namespace calvane
