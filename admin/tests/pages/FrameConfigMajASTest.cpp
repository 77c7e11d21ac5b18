/*
 * Checks the page that sets how a server updates itself, after the two functions that turn an hour
 * into text and back. Page starts a server with the given options, builds the page on it and
 * connects its dialogues to recorders. A test then works the controls and compares the commands
 * the server reports in Sortie, in order. Times travel as minutes since midnight, and the option
 * letters in a command reflect the boxes ticked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "admin/pages/FrameConfigMajAS.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"
#include "ui/controls/QSCheckBoxGroupBox.h"
#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSSkinPanel.h"
#include "ui/controls/QSSkinRadioButton.h"
#include "ui/controls/QSbsSkinCtrls.h"

namespace calvane {
namespace {

// 90 minutes are 1 h 30, hence "01:30", and 23:59 is 23 × 60 + 59 = 1439.
TEST(HeureMaj, TheHourShowsAsHoursAndMinutesAndAnEnteredOneIsReadBack) {
  EXPECT_EQ(TexteHeureMaj(90), "01:30");
  EXPECT_EQ(TexteHeureMaj(0), "00:00");
  EXPECT_EQ(LireHeureMaj("23:59"), 1439);
  EXPECT_EQ(LireHeureMaj("00:00"), 0);
  // One fault each: hour above 23, minute above 59, no colon, nothing, no digits, a character too
  // many. The answer -1 cannot be taken for a time, as those accepted run from 0 to 1439.
  for (const char* texte : {"24:00", "12:60", "1230", "", "ab:cd", "12:30x"})
    EXPECT_EQ(LireHeureMaj(texte), -1) << texte;
}

class ConfigMaj : public essai::PagesServeurHttpEssai {
 protected:
  // Gives null when the server did not start, which each caller asserts against. The keys count as
  // held when the page is built, and they decide between the normal and the advanced layout.
  TFrameConfigMajAS* Page(const std::vector<std::string>& AOptions,
                          Qt::KeyboardModifiers ATouches = {}) {
    FServeur = Serveur(AOptions);
    if (FServeur == nullptr) return nullptr;
    FPage.reset(TQSSkinFrame::Creer<TFrameConfigMajAS>(nullptr, *FServeur, ATouches));
    FPage->SetSaisie(Saisie());
    // Stands where the journal window would open and notes how it was asked for, for instance
    // "fixe HIST" for the one category without refresh.
    FPage->SetOuvrirJournal([this](std::vector<std::string> ACategories, bool AActualisable) {
      std::string texte = AActualisable ? "actualisable" : "fixe";
      for (const std::string& categorie : ACategories) texte += " " + categorie;
      FJournaux.push_back(texte);
    });
    FPage->show();
    return FPage.get();
  }

  // The page goes before the fixture's members. FJournaux is declared after FPage and would
  // otherwise be destroyed first, while the page still held a callback that writes to it.
  void TearDown() override { FPage.reset(); }

  TGestionServeurAdministreServeurHttpCalvane* FServeur = nullptr;
  std::unique_ptr<TFrameConfigMajAS> FPage;
  std::vector<std::string> FJournaux;
};

TEST_F(ConfigMaj, AtAFixedHourOneBoxShowsTheHourAndUntickingItSendsTheFixedHourAlone) {
  // Hour 90 is expected back as "01:30", and the best version given is far above the server's own,
  // so the page announces it.
  TFrameConfigMajAS* page = Page({"--maj", "options=AFD,heure=90,meilleure=99.0.0.1"});
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->Avancee());
  EXPECT_EQ(page->edHeureMaj().Texte(), "01:30");
  EXPECT_TRUE(page->PanelMajHeureFixe().isVisible());
  EXPECT_FALSE(page->cbMajDesQuePossible().isVisible());
  EXPECT_FALSE(page->gbMajAutomatique().isVisible());
  EXPECT_TRUE(page->cbMajDemarrage().isVisible());
  EXPECT_TRUE(page->cbMajHeureFixe().Checked());
  EXPECT_TRUE(page->edHeureMaj().isEnabled());
  EXPECT_TRUE(page->btnRechercherMaj().isVisible());
  EXPECT_TRUE(page->LabelMeilleureVersion().text().startsWith(
      "Il existe une mise à jour plus récente : 99.0.0.1"));
  // Connected and reaching the internet, the normal layout says nothing.
  EXPECT_FALSE(page->LabelConnecte().isVisible());
  essai::GarderCaptureAdmin(page, "PageConfigMaj");
  page->cbMajHeureFixe().SetChecked(false);
  EXPECT_FALSE(page->edHeureMaj().isEnabled());
  // The answer is queued before the click, which asks for the hour and reads it at once. The box
  // is ticked again first because the hour is disabled without it.
  FSaisies = {std::string("23:59")};
  page->cbMajHeureFixe().SetChecked(true);
  page->edHeureMajClick();
  EXPECT_EQ(page->edHeureMaj().Texte(), "23:59");
  // Unticking takes the A away and leaves F, so the choice of a fixed hour is kept: "FD 90 0".
  // Ticking restores "AFD 90 0", and the entry changes the hour alone, to 1439.
  EXPECT_EQ(Sortie(), (std::vector<std::string>{"MAJ_PARAM FD 90 0", "MAJ_PARAM AFD 90 0",
                                                "MAJ_PARAM AFD 1439 0"}));
  // The client's own copy of the settings must follow what was sent.
  EXPECT_EQ(page->ClientBasNiveau().GetParam().HeureMaj, 1439);
}

TEST_F(ConfigMaj, WithShiftAndCtrlTheGroupAndItsRadioButtonsShowAndSteerTheHour) {
  // A without F means as soon as possible, so that radio button starts checked and the hour,
  // although set to 600, starts disabled.
  TFrameConfigMajAS* page =
      Page({"--maj", "options=A,heure=600"}, Qt::ShiftModifier | Qt::ControlModifier);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->Avancee());
  EXPECT_TRUE(page->gbMajAutomatique().isVisible());
  EXPECT_TRUE(page->cbMajDemarrage().isVisible());
  EXPECT_EQ(page->cbMajDemarrage().Caption(), "Mettre à jour à chaque connexion");
  EXPECT_TRUE(page->rbMajDesQuePossible().Checked());
  EXPECT_FALSE(page->edHeureMaj().isEnabled());
  EXPECT_TRUE(page->LabelConnecte().text().endsWith(" est connecté au service de mise à jour."));
  EXPECT_NE(page->LabelConnecte().styleSheet().indexOf("green"), -1);
  // Without a best version and outside latest-version mode, the journal takes the search's place.
  EXPECT_FALSE(page->btnRechercherMaj().isVisible());
  // The positions are compared because the hidden search button would otherwise leave a gap in the
  // row.
  EXPECT_EQ(page->btnJournal().pos(), page->btnRechercherMaj().pos());
  essai::GarderCaptureAdmin(page, "PageConfigMajAvancee");
  page->rbMajHeureFixe().SetChecked(true);
  EXPECT_TRUE(page->edHeureMaj().isEnabled());
  // Unticking the group drops the A while F stays, so "AF 600 0" becomes "F 600 0", and everything
  // inside the group is disabled, the hour included.
  page->gbMajAutomatique().SetCBChecked(false);
  EXPECT_FALSE(page->rbMajHeureFixe().isEnabled());
  EXPECT_FALSE(page->edHeureMaj().isEnabled());
  EXPECT_EQ(Sortie(), (std::vector<std::string>{"MAJ_PARAM AF 600 0", "MAJ_PARAM F 600 0"}));
}

TEST_F(ConfigMaj, WithoutAnUpdateServiceTheTextIsRedAndTheButtonsDisabled) {
  // Started without "--maj", the server has no update service to reach. The texts are compared by
  // their ending, which leaves their beginning free.
  TFrameConfigMajAS* page = Page({});
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->LabelConnecte().isVisible());
  EXPECT_TRUE(page->LabelConnecte().text().endsWith(
      " ne parvient pas à accéder au service de mise à jour."));
  EXPECT_NE(page->LabelConnecte().styleSheet().indexOf("red"), -1);
  EXPECT_FALSE(page->btnRechercherMaj().isEnabled());
  EXPECT_FALSE(page->btnJournal().isEnabled());
  essai::GarderCaptureAdmin(page, "PageConfigMajSansService");
}

TEST_F(ConfigMaj, AServiceWithoutInternetIsToldInOrange) {
  TFrameConfigMajAS* page = Page({"--maj", "internet=0"});
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->LabelConnecte().text().endsWith(
      "mais ce dernier ne parvient pas à accéder à internet."));
  EXPECT_NE(page->LabelConnecte().styleSheet().indexOf("#FFA500"), -1);
  // The journal stays available here, unlike without any service: losing the internet is not
  // losing the service.
  EXPECT_TRUE(page->btnJournal().isEnabled());
}

TEST_F(ConfigMaj, TheSearchAtTheNewestVersionSaysSoThroughTheServer) {
  // A version older than the server's own.
  TFrameConfigMajAS* page = Page({"--maj", "options=D,derniere=1.0.0.0"});
  ASSERT_NE(page, nullptr);
  // The version found is compared with the server's own, so the test stops if the server gives no
  // information about itself.
  ASSERT_NE(FServeur->InformationApplication(), nullptr);
  page->btnRechercherMajClick();
  EXPECT_EQ(FMessages->FMessages,
            std::vector<std::string>{"Vous disposez déjà de la dernière version."});
  // The version found is noted on the server even though it is older; what must be absent is a
  // download.
  EXPECT_EQ(Sortie(), (std::vector<std::string>{"MAJ_CHERCHER 1", "MAJ_MEILLEURE 1.0.0.0"}));
  EXPECT_TRUE(page->LabelMeilleureVersion().text().isEmpty());
}

TEST_F(ConfigMaj, AnAcceptedNewerVersionIsDownloadedAndInstalledOnTheServer) {
  TFrameConfigMajAS* page = Page({"--maj", "options=D,derniere=99.0.0.1"});
  ASSERT_NE(page, nullptr);
  // Set before the click, because the question is asked and answered within it.
  FMessages->FReponse = KReponseOui;
  page->btnRechercherMajClick();
  EXPECT_EQ(
      FMessages->FMessages,
      std::vector<std::string>{"Voulez-vous télécharger et installer une version plus récente ?"});
  // The order matters: search, note the best version, download, install, with the same version
  // number carried through the last three.
  EXPECT_EQ(Sortie(),
            (std::vector<std::string>{"MAJ_CHERCHER 1", "MAJ_MEILLEURE 99.0.0.1",
                                      "MAJ_TELECHARGER 99.0.0.1", "MAJ_INSTALLER 99.0.0.1"}));
  EXPECT_FALSE(page->LabelMeilleureVersion().text().isEmpty());
}

TEST_F(ConfigMaj, TheJournalOpensOnTheHistoryOrWithCtrlAndAltOnEveryCategory) {
  TFrameConfigMajAS* page = Page({"--maj", "options=A"});
  ASSERT_NE(page, nullptr);
  // The state of the keys is given by a function, read at each click, so the test needs no real
  // keyboard.
  page->SetTouches([] { return Qt::KeyboardModifiers(); });
  page->btnJournalClick();
  page->SetTouches([] { return Qt::ControlModifier | Qt::AltModifier; });
  page->btnJournalClick();
  // Without keys the journal is fixed and limited to the history; with Ctrl and Alt it can be
  // refreshed and TRACE is added.
  EXPECT_EQ(FJournaux, (std::vector<std::string>{"fixe HIST", "actualisable HIST TRACE"}));
  EXPECT_EQ(page->GetJournal({"HIST", "TRACE"}, 1), "<Journal/>");
  // The single line comes from GetJournal, which joins the categories with a semicolon and adds
  // the index. The two clicks sent nothing themselves: reading is left to the window they open.
  EXPECT_EQ(Sortie(), std::vector<std::string>{"MAJ_JOURNAL HIST;TRACE 1"});
}

}  // namespace
}  // namespace calvane
