/*
 * Drives the tab strip that shows a collection of display objects, through mouse clicks and direct
 * calls. SetUp gives the shared hover timer a clock and a pointer position that the tests control,
 * and Tics calls its tick directly, so no test has to wait. The journal mixes the objects' own
 * activation handlers with the strip's OnPageActivate, which lets a test check their relative
 * order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "ui/affichage/QSControleCollectionAffichage.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;

// Brings CreerSousCollection into public reach for the tests and inherits the base constructors.
class TObjetPages : public TObjetAffichage {
 public:
  using TObjetAffichage::CreerSousCollection;
  using TObjetAffichage::TObjetAffichage;
};

// A strip of three servers, the first with two pages; every activation written down.
class ControleCollectionAffichageTest : public testing::Test {
 protected:
  void SetUp() override {
    // Qt widgets need a QApplication, so it must exist before the strip is created.
    essai::AssurerApplication();
    FBande = std::make_unique<TQSControleCollectionAffichage>();
    FServeur1 = Ajouter(FRacine, "S1", "Premier serveur", "Un");
    FPage1 = Ajouter(FServeur1->CreerSousCollection(), "P1", "Page une", "");
    // Left without any text on purpose: the hover test checks the caption a menu entry gets in
    // that case.
    FPage2 = Ajouter(FServeur1->CreerSousCollection(), "P2", "", "");
    FServeur2 = Ajouter(FRacine, "S2", "Deuxième serveur", "");
    FServeur3 = Ajouter(FRacine, "S3", "Troisième serveur", "Trois");
    FBande->resize(600, 23);
    FBande->show();
    FBande->OnPageActivate = [this](TObjetAffichage* AObjet) {
      FJournal.push_back("OnPageActivate " + AObjet->ID());
    };
    TUTabTimer& timer = TUTabTimer::Instance();
    // These lambdas read the fixture's members, while the timer is a single instance that outlives
    // the fixture; TearDown has to replace them before the members go.
    timer.Horloge = [this] { return FMaintenant; };
    timer.PositionPointeur = [this] { return FPointeur; };
    timer.ApplicationActive = [] { return true; };
  }
  void TearDown() override {
    TUTabTimer& timer = TUTabTimer::Instance();
    // A menu left open by a test is closed first, while the timer still has the fixture's clock
    // and pointer.
    if (timer.MenuOuvert != nullptr && timer.MenuOuvert->Fenetre() != nullptr) {
      timer.MenuOuvert->Fenetre()->close();
    }
    timer.Arreter();
    timer.Horloge = &TUtilitaireDateTime::Maintenant;
    timer.PositionPointeur = [] { return QCursor::pos(); };
    // A static flag, shared by every strip: left set, it would carry over into the next test.
    TQSControleCollectionAffichage::BlocageActivation = false;
  }
  TObjetPages* Ajouter(TCollectionAffichage& ACollection, const std::string& AID,
                       const std::string& ALibelle, const std::string& ALibelleCourt) {
    std::unique_ptr<TObjetAffichage> objet = std::make_unique<TObjetPages>(AID);
    auto* pages = static_cast<TObjetPages*>(objet.get());
    pages->Libelle = ALibelle;
    pages->LibelleCourt = ALibelleCourt;
    pages->SurActivation = [this](TObjetAffichage& AObjet, bool, bool) {
      FJournal.push_back("SurActivation " + AObjet.ID());
    };
    EXPECT_GE(ACollection.Ajouter(objet), 0);
    return pages;
  }
  QPoint CentreDe(TGraphicTab* AOnglet) const {
    return AOnglet->mapToGlobal(AOnglet->rect().center());
  }
  void Tics(int ANombre) {
    for (int i = 0; i < ANombre; ++i) TUTabTimer::Instance().Tick();
  }

  std::vector<std::string> FJournal;
  TCollectionAffichage FRacine;
  TObjetPages* FServeur1 = nullptr;
  TObjetPages* FPage1 = nullptr;
  TObjetPages* FPage2 = nullptr;
  TObjetPages* FServeur2 = nullptr;
  TObjetPages* FServeur3 = nullptr;
  // Declared after FRacine and so destroyed before it: the strip goes while the collection it
  // shows still exists.
  std::unique_ptr<TQSControleCollectionAffichage> FBande;
  // Counted in days, so one second is 1.0 / 86400.0.
  TDateTime FMaintenant = 46000.0;
  // Far from the strip, so no tab is under the pointer until a test moves it.
  QPoint FPointeur{-1000, -1000};
};

TEST_F(ControleCollectionAffichageTest, AHiddenCurrentObjectGivesWayToTheLastVisibleOne) {
  FRacine.SetObjetAffichageCourant(FServeur3);
  // S3 is hidden before the strip ever sees the collection, so the strip must pick another object
  // itself: S2, the last of the two left.
  TSetupObjetAffichage::SetVisible(*FServeur3, false);
  FBande->AfficherCollection(&FRacine);
  EXPECT_EQ(FRacine.ObjetAffichageCourant(), FServeur2);
  // This automatic choice is reported by the strip alone; S2's own SurActivation does not run.
  EXPECT_THAT(FJournal, ElementsAre("OnPageActivate S2"));
  ASSERT_EQ(FBande->Onglets().size(), 2U);
  // The first object's tab is leftmost.
  EXPECT_LT(FBande->OngletDeID("s1")->x(), FBande->OngletDeID("S2")->x());
  EXPECT_EQ(FBande->OngletDeID("S1")->x(), 5);
}

TEST_F(ControleCollectionAffichageTest, TabsTooWideForTheStripTakeTheirShortTexts) {
  FBande->AfficherCollection(&FRacine);
  EXPECT_EQ(FBande->TypeTexte(), 0);
  EXPECT_EQ(FBande->OngletDeID("S2")->Texte(), "Deuxième serveur");
  // At 600 pixels the full captions were in use, text type 0; at 120 they no longer fit and the
  // strip changes to type 1.
  FBande->resize(120, 23);
  EXPECT_EQ(FBande->TypeTexte(), 1);
  EXPECT_EQ(FBande->OngletDeID("S1")->Texte(), "Un");
  // No short text: the caption stays.
  EXPECT_EQ(FBande->OngletDeID("S2")->Texte(), "Deuxième serveur");
  for (TGraphicTab* onglet : FBande->Onglets()) {
    EXPECT_GE(onglet->width(), 40);
  }
  // Overlapping by Chevauchement.
  TGraphicTab* s1 = FBande->OngletDeID("S1");
  EXPECT_EQ(FBande->OngletDeID("S2")->x(), s1->x() + s1->width() - FBande->Chevauchement);
}

TEST_F(ControleCollectionAffichageTest, AClickActivatesUnlessRefusedOrAlreadyCurrent) {
  FBande->AfficherCollection(&FRacine);
  // Showing the collection has already made an object current and may have been logged, so the
  // journal starts afresh for the clicks.
  FJournal.clear();
  QTest::mouseClick(FBande->OngletDeID("S1"), Qt::LeftButton);
  EXPECT_EQ(FRacine.ObjetAffichageCourant(), FServeur1);
  EXPECT_THAT(FJournal, ElementsAre("SurActivation S1", "OnPageActivate S1"));
  FJournal.clear();
  QTest::mouseClick(FBande->OngletDeID("S1"), Qt::LeftButton);
  EXPECT_TRUE(FJournal.empty());
  // The strip asks this before activating; false leaves both the current object and the journal as
  // they were.
  FBande->OnQueryPageActivate = [](TObjetAffichage*, bool& AActiver) { AActiver = false; };
  QTest::mouseClick(FBande->OngletDeID("S2"), Qt::LeftButton);
  EXPECT_EQ(FRacine.ObjetAffichageCourant(), FServeur1);
  EXPECT_TRUE(FJournal.empty());
}

TEST_F(ControleCollectionAffichageTest, HoveringOpensTheChildrenMenuAfterADelay) {
  FBande->AfficherCollection(&FRacine);
  TGraphicTab* s1 = FBande->OngletDeID("S1");
  FPointeur = CentreDe(s1);
  // Entering the tab and placing the pointer are separate steps: Entrer starts the hover, and
  // later ticks read FPointeur to see whether it lasts.
  s1->Entrer();
  EXPECT_TRUE(s1->Survole());
  // 1.5 s of hover counted, the next tick opens: about 1.6 s.
  Tics(15);
  EXPECT_EQ(s1->Menu(), nullptr);
  Tics(1);
  ASSERT_NE(s1->Menu(), nullptr);
  const auto& items = s1->Menu()->Items().Items();
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[0]->Caption, "Page une");
  // P2 has no Libelle, so its entry shows the ID followed by a reminder that the description is
  // missing.
  EXPECT_EQ(items[1]->Caption, "P2 Oubli de la description !");
  // Leaving the tab and the menu closes it.
  FPointeur = {-1000, -1000};
  Tics(1);
  EXPECT_EQ(s1->Menu(), nullptr);
  EXPECT_FALSE(s1->Survole());
  // Another tab entered within 1.5 s opens its menu at once.
  FServeur3->CreerSousCollection();
  Ajouter(*FServeur3->SousCollection(), "P9", "Page neuf", "");
  TGraphicTab* s3 = FBande->OngletDeID("S3");
  // One second later is still within the 1.5 s, so a single tick is enough where the first menu
  // took sixteen.
  FMaintenant += 1.0 / 86400.0;
  FPointeur = CentreDe(s3);
  s3->Entrer();
  Tics(1);
  EXPECT_NE(s3->Menu(), nullptr);
}

TEST_F(ControleCollectionAffichageTest, AMenuChoiceActivatesTheChildWithItsParent) {
  FBande->AfficherCollection(&FRacine);
  FJournal.clear();
  TGraphicTab* s1 = FBande->OngletDeID("S1");
  bool fait = false;
  s1->OuvrirMenu(QPoint(1, 1), fait);
  ASSERT_TRUE(fait);
  // Entry 1 is P2; its handler is called directly, as a choice in the menu would do.
  s1->Menu()->Items().Items()[1]->OnClick(nullptr);
  EXPECT_EQ(FRacine.ObjetAffichageCourant(), FServeur1);
  EXPECT_EQ(FServeur1->SousCollection()->ObjetAffichageCourant(), FPage2);
  // The parent comes first, then the page; the strip speaks last and names the object of its tab,
  // S1, not the chosen page.
  EXPECT_THAT(FJournal, ElementsAre("SurActivation S1", "SurActivation P2", "OnPageActivate S1"));
  // Outside the tab no menu opens.
  s1->OuvrirMenu(QPoint(-5, -5), fait);
  // fait is still true from the first call, so OuvrirMenu itself must have written false.
  EXPECT_FALSE(fait);
}

TEST_F(ControleCollectionAffichageTest, AnEntryWithVisibleChildrenHasNoActionOfItsOwn) {
  // The child X turns P1's entry into a submenu: the action is then found on X, one level down.
  Ajouter(FPage1->CreerSousCollection(), "X", "Sous-page", "");
  FBande->AfficherCollection(&FRacine);
  bool fait = false;
  FBande->OngletDeID("S1")->OuvrirMenu(QPoint(1, 1), fait);
  const auto& item = FBande->OngletDeID("S1")->Menu()->Items().Items()[0];
  EXPECT_FALSE(item->OnClick);
  ASSERT_EQ(item->Items().size(), 1U);
  EXPECT_TRUE(item->Items()[0]->OnClick);
}

TEST_F(ControleCollectionAffichageTest, AnAddressNamingTheCurrentObjectDoesNothingUnlessForced) {
  FBande->AfficherCollection(&FRacine);
  ASSERT_EQ(FRacine.ObjetAffichageCourant(), FServeur3);
  FJournal.clear();
  // S3 is already current and the call is not forced, so the result is null and no handler runs,
  // whatever page the address goes on to name.
  EXPECT_EQ(FBande->ActiverAdresse("S3.P1", false), nullptr);
  EXPECT_TRUE(FJournal.empty());
  // Forcing does not help an unknown ID: with no S9 in the collection there is no tab to return.
  EXPECT_EQ(FBande->ActiverAdresse("S9.P1", true), nullptr);
  EXPECT_EQ(FBande->ActiverAdresse("S1.P2", false), FBande->OngletDeID("S1"));
  EXPECT_EQ(FServeur1->SousCollection()->ObjetAffichageCourant(), FPage2);
  EXPECT_THAT(FJournal, ElementsAre("SurActivation S1", "SurActivation P2", "OnPageActivate S1"));
  FJournal.clear();
  EXPECT_EQ(FBande->ActiverAdresse("S1", true), FBande->OngletDeID("S1"));
  // The address stops at S1, yet P2 is activated as well, because it is still the current page
  // within S1.
  EXPECT_THAT(FJournal, ElementsAre("SurActivation S1", "SurActivation P2", "OnPageActivate S1"));
}

TEST_F(ControleCollectionAffichageTest, DisablingClearsTheCurrentObjectForGood) {
  FBande->AfficherCollection(&FRacine);
  ASSERT_NE(FRacine.ObjetAffichageCourant(), nullptr);
  FBande->setEnabled(false);
  EXPECT_EQ(FRacine.ObjetAffichageCourant(), nullptr);
  EXPECT_FALSE(FBande->OngletDeID("S1")->isEnabled());
  FBande->setEnabled(true);
  // Enabling the strip makes its tabs usable again but does not restore or choose a current
  // object.
  EXPECT_EQ(FRacine.ObjetAffichageCourant(), nullptr);
  EXPECT_TRUE(FBande->OngletDeID("S1")->isEnabled());
}

TEST_F(ControleCollectionAffichageTest, RefreshingKeepsTabsAndFollowsTheCollection) {
  FBande->AfficherCollection(&FRacine);
  TGraphicTab* s1 = FBande->OngletDeID("S1");
  TSetupObjetAffichage::SetVisible(*FServeur2, false);
  TSetupObjetAffichage::SetActif(*FServeur1, false);
  // The two changes act differently: the hidden S2 loses its tab, while the inactive S1 keeps the
  // very same tab, merely disabled.
  FBande->ActualiserOnglets(false);
  EXPECT_EQ(FBande->Onglets().size(), 2U);
  EXPECT_EQ(FBande->OngletDeID("S2"), nullptr);
  EXPECT_EQ(FBande->OngletDeID("S1"), s1);
  EXPECT_FALSE(s1->isEnabled());
  TSetupObjetAffichage::SetVisible(*FServeur2, true);
  FBande->ActualiserOnglets(false);
  ASSERT_EQ(FBande->Onglets().size(), 3U);
  // Reverse order of the collection.
  EXPECT_EQ(&FBande->Onglets()[1]->Objet(), FServeur2);
  // Saves a picture of the strip to look at; no check depends on it.
  essai::GarderCapture(FBande.get(), "BandeOnglets");
}

}  // namespace
}  // namespace calvane
