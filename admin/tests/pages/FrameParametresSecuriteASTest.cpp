#include <gtest/gtest.h>

#include <QTest>
#include <optional>

#include "admin/pages/FrameParametresSecuriteAS.h"
#include "admin/tests/pages/PagesServeurHttpEssai.h"
#include "ui/controls/QSCheckBoxGroupBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"

namespace calvane {
namespace {

// Page has to be called first in each test: it fills FServeur and FPage, which are null until
// then.
class ParametresSecurite : public essai::PagesServeurHttpEssai {
 protected:
  // The page of the one web server, its settings read; the entries typed from FSaisies.
  TFrameParametresSecuriteAS* Page(const std::vector<std::string>& AOptions) {
    FServeur = Serveur(AOptions);
    // Serveur gives null when the list does not hold exactly one server, when that server is of
    // another kind or when the super-user is not authenticated. The null is passed on, and the
    // tests assert on it before touching the page.
    if (FServeur == nullptr) return nullptr;
    FPage.reset(TQSSkinFrame::Creer<TFrameParametresSecuriteAS>(nullptr, *FServeur));
    // Each entry the page asks for also notes its maximum length in FLongueursMax, so the tests
    // can count the entries as well as answer them.
    FPage->SetSaisie(Saisie());
    FPage->SetOuvrir([this](const std::string& AUrl) { FOuverts.push_back(AUrl); });
    FPage->show();
    return FPage.get();
  }

  // The page was built on *FServeur, so it goes while the base fixture still holds the server.
  void TearDown() override { FPage.reset(); }

  // Borrowed from the server list of the base fixture, never deleted here.
  TGestionServeurAdministreServeurHttpCalvane* FServeur = nullptr;
  std::unique_ptr<TFrameParametresSecuriteAS> FPage;
  std::vector<std::string> FOuverts;
};

TEST_F(ParametresSecurite, TheSettingsShowAsTheirItemsAndEachChoiceSendsItsValue) {
  TFrameParametresSecuriteAS* page = Page({"--base-chargee"});
  ASSERT_NE(page, nullptr);
  // The stand-in: 45 minutes, suspension on for 10 minutes after 5 attempts.
  EXPECT_EQ(page->cbbCBDelaiInactivite().currentIndex(), 2);
  EXPECT_EQ(page->cbbCBDelaiInactivite().currentText(), "45 minutes");
  EXPECT_EQ(page->ComboBoxInterdireIP().currentText(), "10 minutes");
  EXPECT_EQ(page->ComboNbreTentativeAvantSuspension1().currentText(), "5 tentatives");
  EXPECT_TRUE(page->GroupBoxIP().CBChecked());
  EXPECT_TRUE(page->ComboBoxInterdireIP().isEnabled());
  essai::GarderCaptureAdmin(page, "PageParametresSecurite");
  // The lists do not send the same kind of value: entry 7 of the delays goes as its minutes, 120,
  // entry 6 of the suspensions goes as 6, and entry 0 of the attempts goes as 2.
  page->cbbCBDelaiInactivite().setCurrentIndex(7);
  page->ComboBoxInterdireIP().setCurrentIndex(6);
  page->ComboNbreTentativeAvantSuspension1().setCurrentIndex(0);
  // Unchecked last, because this disables the two suspension lists that were just changed.
  page->GroupBoxIP().SetCBChecked(false);
  EXPECT_FALSE(page->ComboBoxInterdireIP().isEnabled());
  EXPECT_FALSE(page->ComboNbreTentativeAvantSuspension1().isEnabled());
  page->ViderListeIPSuspenduesClick();
  EXPECT_EQ(Sortie(),
            (std::vector<std::string>{"SESSION 120", "DUREE_QUARANTAINE 6", "TENTATIVES 2",
                                      "QUARANTAINE 0", "EFFACER_BLACKLIST"}));
  // The server's cache is read again before the page, which must then show what was sent: the box
  // off and 120 minutes.
  FServeur->SecuriteHttp().Actualiser();
  page->Actualiser();
  EXPECT_FALSE(page->GroupBoxIP().CBChecked());
  EXPECT_EQ(page->cbbCBDelaiInactivite().currentText(), "120 minutes");
}

// An address typed and what must come of it. An empty Envoye or Message means that nothing is sent
// or shown, not that an empty line is expected.
struct TCasAdresse {
  const char* Nom;
  const char* Tape;
  const char* Envoye;
  const char* Message;
};

class AjoutAdresse : public ParametresSecurite, public testing::WithParamInterface<TCasAdresse> {};

TEST_P(AjoutAdresse, OnlyAValidAddressIsAddedInItsDottedForm) {
  TFrameParametresSecuriteAS* page = Page({"--base-chargee"});
  ASSERT_NE(page, nullptr);
  // A single answer: a second request would find the queue empty, count as cancelled and add
  // another length to FLongueursMax.
  FSaisies = {std::string(GetParam().Tape)};
  // The creation row is the second fixed row.
  page->EditerLigne(1);
  // 15 is the length of the longest dotted address, 255.255.255.255. The list holds it once even
  // for a refused address, so a refusal does not open the entry again.
  EXPECT_EQ(FLongueursMax, std::vector<int32_t>{15});
  const std::string envoye = GetParam().Envoye;
  EXPECT_EQ(Sortie(),
            envoye.empty() ? std::vector<std::string>{} : std::vector<std::string>{envoye});
  const std::string message = GetParam().Message;
  EXPECT_EQ(FMessages->FMessages,
            message.empty() ? std::vector<std::string>{} : std::vector<std::string>{message});
}

// Nom ends the name of the generated test, so gtest needs it unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cas, AjoutAdresse,
    testing::Values(TCasAdresse{"Valide", "10.0.0.7", "AJOUT_IP 10.0.0.7", ""},
                    TCasAdresse{"HorsBornes", "300.1.1.1", "",
                                "Cette adresse IP n'est pas valide !"},
                    TCasAdresse{"Lettres", "abc", "", "Cette adresse IP n'est pas valide !"}),
    [](const testing::TestParamInfo<TCasAdresse>& AInfo) { return AInfo.param.Nom; });

// A click on the creation row opens one entry, whether it is validated or cancelled; a pass
// beyond the third is stopped by making the column read-only, lest the test spin for ever.
TEST_F(ParametresSecurite, AClickOnTheCreationRowOpensOneEntryValidatedOrCancelled) {
  TFrameParametresSecuriteAS* page = Page({"--base-chargee"});
  ASSERT_NE(page, nullptr);
  TZavStringList* liste = page->ListeAdressesPrivilegiees().ListeInterne();
  // The queue's own entry, kept so that the guard set below can wrap it.
  const TypeSaisieTexteEnPlace saisie = Saisie();
  page->SetSaisie([&](QWidget& AChamp, std::string& ATexte, int32_t ALongueurMax) {
    // The count is read before the wrapped entry adds to it: the first three passes see 0, 1 and
    // 2, and a fourth sees 3 and locks the column.
    if (FLongueursMax.size() >= 3) liste->GetColParNum(1)->SetEditable(false);
    return saisie(AChamp, ATexte, ALongueurMax);
  });
  // The creation row is the last of the fixed rows: with two of them it is row 1, the one
  // EditerLigne(1) opens in the test above.
  const QPoint creation = liste->RectCellule(0, liste->FixedRows() - 1).center();
  FSaisies = {std::string("10.0.0.7")};
  QTest::mouseClick(liste, Qt::LeftButton, {}, creation);
  EXPECT_EQ(FLongueursMax, std::vector<int32_t>{15});
  EXPECT_EQ(Sortie(), std::vector<std::string>{"AJOUT_IP 10.0.0.7"});
  // The guard may have locked the column during the first click, so it is opened again and the
  // count starts afresh for the second.
  liste->GetColParNum(1)->SetEditable(true);
  FLongueursMax.clear();
  // A cancelled answer is not taken off the queue, so a repeated request would be cancelled as
  // well.
  FSaisies = {std::nullopt};
  QTest::mouseClick(liste, Qt::LeftButton, {}, creation);
  EXPECT_EQ(FLongueursMax, std::vector<int32_t>{15});
  // Still the line of the first click: the cancelled entry added none.
  EXPECT_EQ(Sortie().size(), 1u);
  EXPECT_EQ(liste->OperationEnCours(), 0);
}

// The refresh that runs every ten seconds keeps the rows where the administrator scrolled them.
TEST_F(ParametresSecurite, ARefreshKeepsTheAddressesWhereTheyWereScrolled) {
  std::string adresses;
  for (int un = 1; un <= 12; ++un)
    adresses += (un > 1 ? "," : "") + ("10.0.0." + std::to_string(un));
  TFrameParametresSecuriteAS* page = Page({"--base-chargee", "--privilegiees", adresses});
  ASSERT_NE(page, nullptr);
  TZavStringList* liste = page->ListeAdressesPrivilegiees().ListeInterne();
  ASSERT_EQ(page->Adresses().size(), 12u);
  // The list must be able to scroll beyond row 5, or finding it there after the refresh would
  // prove little.
  ASSERT_GT(liste->TopLeftMaximum({0, liste->RowCount() - 1}).Y, 5);
  liste->SetTopRow(5);
  page->Actualiser();
  EXPECT_EQ(liste->TopRow(), 5);
  EXPECT_EQ(liste->FixedRows(), 2);
}

TEST_F(ParametresSecurite, UnpublishedTheAddressesChangePublishedOnlyThePagesOpen) {
  TFrameParametresSecuriteAS* page = Page({"--base-chargee", "--privilegiees", "10.0.0.9"});
  ASSERT_NE(page, nullptr);
  TZavStringList* liste = page->ListeAdressesPrivilegiees().ListeInterne();
  EXPECT_EQ(page->Adresses(), std::vector<std::string>{"10.0.0.9"});
  EXPECT_EQ(liste->FixedRows(), 2);
  EXPECT_NE(liste->ZavOptions() & AvecCreation, 0);
  EXPECT_FALSE(page->ButtonIP().isEnabled());
  EXPECT_FALSE(page->ButtonUtilisateur().isEnabled());
  FSaisies = {std::string("10.0.0.10")};
  page->EditerLigne(2);
  liste->AjouterLigneSelectionnee(1);
  page->ListeAdressesPrivilegieesSurSuppression();
  EXPECT_EQ(Sortie(), (std::vector<std::string>{"MODIFICATION_IP 10.0.0.9 10.0.0.10",
                                                "SUPPRESSION_IP 10.0.0.10"}));

  FServeur->PublicationServeurHttp().Publier();
  ASSERT_TRUE(FServeur->PublicationServeurHttp().InfosEtat().Publie);
  page->Actualiser();
  // Published, the creation row is gone and only the heading stays fixed, which moves the first
  // address up to row 1, the row edited below.
  EXPECT_EQ(liste->FixedRows(), 1);
  EXPECT_EQ(liste->ZavOptions(), SansSelection);
  EXPECT_TRUE(page->ButtonIP().isEnabled());
  EXPECT_TRUE(page->ButtonUtilisateur().isEnabled());
  FSaisies = {std::string("10.0.0.11")};
  page->EditerLigne(1);
  EXPECT_EQ(Sortie().size(), 3u);  // the publication only
  essai::GarderCaptureAdmin(page, "PageParametresSecuritePubliee");
}

TEST(PagesLocales, ThePortAndRootAppearOnlyWhenTheyAreNotTheDefaults) {
  TypeParametresPublicationAS parametres;
  // 443 is the port of https and Racine is left as constructed, so neither shows. With http, 8080
  // and cv, both do.
  parametres.Securise = true;
  parametres.PortEcoute = "443";
  EXPECT_EQ(UrlPageLocale(parametres, "blacklistencours.html"),
            "https://localhost/blacklistencours.html");
  parametres.Securise = false;
  parametres.PortEcoute = "8080";
  parametres.Racine = "cv";
  EXPECT_EQ(UrlPageLocale(parametres, "blacklistencours.html"),
            "http://localhost:8080/cv/blacklistencours.html");
}

TEST_F(ParametresSecurite, ThePageButtonsOpenTheRunningServersPages) {
  TFrameParametresSecuriteAS* page = Page({"--base-chargee"});
  ASSERT_NE(page, nullptr);
  page->ButtonIPClick();
  page->ButtonProxyClick();
  const TypeParametresPublicationAS& parametres =
      FServeur->PublicationServeurHttp().ParametresPublication();
  EXPECT_EQ(FOuverts,
            (std::vector<std::string>{UrlPageLocale(parametres, "blacklistencours.html"),
                                      UrlPageLocale(parametres, "connexionencours.html")}));
}

}  // namespace
}  // namespace calvane
