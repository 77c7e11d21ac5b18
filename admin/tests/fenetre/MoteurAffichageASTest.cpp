/*
 * Drives a strip of page tabs with simulated clicks, then checks how other windows are closed
 * before deferred work runs. The fixture builds the page collection first and the strip second,
 * and each strip test that needs widgets binds the two with AfficherCollection. From then on a
 * click passes through the strip to the collection's current page, and the change callback records
 * the identifier shown. The closing tests use windows of their own and read visibility, modal
 * results and return values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

#include "admin/fenetre/MoteurAffichageAS.h"
#include "admin/fenetre/TraitementDiffereApresSortieSaisieEtFermetureFiches.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "ui/formes/QSFormArrondie.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;

// Two page tabs, the first with the sub-pages "Général" and "Avancé".
class MoteurAffichageASTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplicationAdmin();
    FPublication = Ajouter(FPages, "PUB", "Publication");
    FGeneral = AjouterSousPage("GEN", "Général");
    FAvance = AjouterSousPage("AVA", "Avancé");
    FJournal = Ajouter(FPages, "JRN", "Journal");
    FBande = std::make_unique<TQSControleCollectionAffichageAS>();
    FBande->CouleurSelectionne = 0xB3508D;
    FBande->resize(150, 400);
    FBande->show();
    // Records an identifier for each page change, or "aucune" when the strip reports no page, so
    // tests can compare the exact sequence.
    FBande->SurChangementPage = [this](QObject*, TObjetAffichage* APage) {
      FPagesMontrees.push_back(APage != nullptr ? APage->ID() : "aucune");
    };
  }
  TOngletAS* Ajouter(TCollectionAffichage& ACollection, const std::string& AID,
                     const std::string& ALibelle) {
    // The typed raw pointer is read before the page is handed over. It stays usable afterwards
    // only because the collection keeps the object, so it must not be used once the page leaves
    // the collection.
    std::unique_ptr<TObjetAffichage> page = std::make_unique<TOngletAS>(AID, nullptr);
    auto* onglet = static_cast<TOngletAS*>(page.get());
    onglet->Libelle = ALibelle;
    EXPECT_GE(ACollection.Ajouter(page), 0);
    return onglet;
  }
  TAffichageAS* AjouterSousPage(const std::string& AID, const std::string& ALibelle) {
    std::unique_ptr<TObjetAffichage> page = std::make_unique<TAffichageAS>(AID, nullptr);
    auto* sousPage = static_cast<TAffichageAS*>(page.get());
    sousPage->Libelle = ALibelle;
    EXPECT_GE(FPublication->SousCollection()->Ajouter(page), 0);
    return sousPage;
  }
  // The cast is unchecked: the identifier must belong to a top-level page already displayed
  // through AfficherCollection.
  TGraphicOngletAS* Onglet(const char* AID) const {
    return static_cast<TGraphicOngletAS*>(FBande->OngletDeID(AID));
  }

  // Declared before FBande, so the strip is destroyed while the pages it displays still exist.
  TCollectionAffichage FPages;
  TOngletAS* FPublication = nullptr;
  TAffichageAS* FGeneral = nullptr;
  TAffichageAS* FAvance = nullptr;
  TOngletAS* FJournal = nullptr;
  std::unique_ptr<TQSControleCollectionAffichageAS> FBande;
  std::vector<std::string> FPagesMontrees;
};

TEST_F(MoteurAffichageASTest, TheCurrentTabMakesRoomForItsSubPageLinks) {
  FPages.SetObjetAffichageCourant(FJournal);
  FBande->AfficherCollection(&FPages);
  TGraphicOngletAS* publication = Onglet("PUB");
  TGraphicOngletAS* journal = Onglet("JRN");
  // The text height depends on the font in use, so it is measured and the expectations are built
  // on it. A text 16 pixels high would give a tab of 26.
  const int32_t texte = journal->RectTexte(0).height();
  ASSERT_GT(texte, 0);
  // Without sub-pages the same height, current or not.
  EXPECT_EQ(journal->LargeurPourTexte(0), texte + 10);
  // Measured while Journal is current, which gives the height of Publication without its links.
  const int32_t avant = publication->LargeurPourTexte(0);
  QTest::mouseClick(publication, Qt::LeftButton);
  ASSERT_TRUE(FPublication->EstCourant());
  // Becoming current adds 45 pixels for this tab's two sub-pages, whatever the text height.
  // Journal has just stopped being current and keeps its height.
  EXPECT_EQ(publication->LargeurPourTexte(0), avant + 45);
  EXPECT_EQ(journal->LargeurPourTexte(0), texte + 10);
  // The tabs are 5 pixels apart.
  EXPECT_EQ(journal->y(), publication->y() + publication->height() + 5);
}

TEST_F(MoteurAffichageASTest, ATabWithSubPagesShowsItsCurrentSubPageAndLinks) {
  // The sub-page is chosen before the strip sees the collection, so the later click on PUB has to
  // report AVA, neither the tab itself nor the first sub-page.
  FPublication->SousCollection()->SetObjetAffichageCourant(FAvance);
  FPages.SetObjetAffichageCourant(FJournal);
  FBande->AfficherCollection(&FPages);
  // Drops anything recorded while the collection was being displayed, leaving only the effect of
  // the clicks.
  FPagesMontrees.clear();
  QTest::mouseClick(Onglet("PUB"), Qt::LeftButton);
  EXPECT_THAT(FPagesMontrees, ElementsAre("AVA"));
  // Fatal on a wrong count, because the two links are indexed just below.
  ASSERT_EQ(FBande->Liens().size(), 2U);
  TLabelAS* general = FBande->Liens()[0];
  TLabelAS* avance = FBande->Liens()[1];
  EXPECT_EQ(general->text(), "Général");
  EXPECT_TRUE(general->isVisible());
  EXPECT_EQ(avance->y(), general->y() + 20);
  EXPECT_FALSE(general->font().underline());
  EXPECT_TRUE(avance->font().underline());
  // A link shows its sub-page.
  QTest::mouseClick(general, Qt::LeftButton);
  EXPECT_THAT(FPagesMontrees, ElementsAre("AVA", "GEN"));
  EXPECT_TRUE(FGeneral->EstCourant());
  EXPECT_TRUE(general->font().underline());
  EXPECT_FALSE(avance->font().underline());
  essai::GarderCaptureAdmin(FBande.get(), "BandePagesLiens");
}

TEST_F(MoteurAffichageASTest, ClickingTheCurrentTabShowsItsPageAgain) {
  FBande->AfficherCollection(&FPages);
  // No page was chosen explicitly here; Journal, the last one added, is already current, so both
  // clicks below land on the current tab.
  ASSERT_TRUE(FJournal->EstCourant());
  FPagesMontrees.clear();
  QTest::mouseClick(Onglet("JRN"), Qt::LeftButton);
  QTest::mouseClick(Onglet("JRN"), Qt::LeftButton);
  EXPECT_THAT(FPagesMontrees, ElementsAre("JRN", "JRN"));
}

TEST_F(MoteurAffichageASTest, ThePicturesAreTheThreeThirdsOfTheStrip) {
  TImage32 bande(30, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 30; ++x)
      bande.SetPixel(x, y, x < 10 ? 0xFFFF0000 : x < 20 ? 0xFF00FF00 : 0xFF0000FF);
  }
  // The 30 pixel strip splits into pictures 10 wide: columns 0 to 9 are the normal one, 10 to 19
  // the inactive one, 20 to 29 the active one. Pixel (9, 7) of the active picture is therefore
  // (29, 7) of the strip.
  FJournal->DefinirImages(&bande);
  ASSERT_TRUE(FJournal->ImageActive().has_value());
  EXPECT_EQ(FJournal->ImageNormale()->size(), QSize(10, 8));
  EXPECT_EQ(FJournal->ImageNormale()->pixel(0, 0), 0xFFFF0000);
  EXPECT_EQ(FJournal->ImageInactive()->pixel(0, 0), 0xFF00FF00);
  EXPECT_EQ(FJournal->ImageActive()->pixel(9, 7), 0xFF0000FF);
  // A null strip removes the pictures set earlier.
  FJournal->DefinirImages(nullptr);
  EXPECT_FALSE(FJournal->ImageNormale().has_value());
}

TEST(FermerFichesTest, EveryOtherFormGetsCancelAndIsHiddenTheModalOneThroughItsResult) {
  essai::AssurerApplicationAdmin();
  QWidget garder;
  garder.show();
  TQSCustomFormArrondie une;
  TQSCustomFormArrondie deux;
  TQSCustomFormArrondie modale;
  une.show();
  deux.show();
  // Not a form: told Escape, then asked to close.
  QWidget autre;
  autre.show();
  bool resultat = false;
  // Queued before ShowModal because that call blocks; the timer fires inside the modal loop, so
  // FermerFiches runs while the modal form is open.
  QTimer::singleShot(0, [&] {
    resultat = FermerFiches(&garder);
    EXPECT_FALSE(une.isVisible());
    EXPECT_FALSE(deux.isVisible());
  });
  EXPECT_EQ(modale.ShowModal(), 2);
  EXPECT_TRUE(resultat);
  EXPECT_EQ(une.ModalResult(), 2);
  EXPECT_EQ(deux.ModalResult(), 2);
  EXPECT_TRUE(garder.isVisible());
  // The plain window is checked only after pending events have run; it is not required to be
  // hidden as soon as FermerFiches returns.
  QCoreApplication::processEvents();
  EXPECT_FALSE(autre.isVisible());
  // Nothing but the kept window is left open, so the result is false, where the first call, with
  // others to close, gave true.
  EXPECT_FALSE(FermerFiches(&garder));
}

// Supplies the one override needed to create an item; the test looks at EstPret and never runs the
// work.
class TTraitementNote : public TTraitementDiffereApresSortieSaisieEtFermetureFiches {
 public:
  using TTraitementDiffereApresSortieSaisieEtFermetureFiches::
      TTraitementDiffereApresSortieSaisieEtFermetureFiches;
  bool Executer() override { return true; }
};

TEST(FermerFichesTest, ADeferredItemWaitsUntilTheOtherWindowsAreClosed) {
  essai::AssurerApplicationAdmin();
  QWidget principale;
  principale.show();
  TQSCustomFormArrondie boite;
  boite.show();
  // Created while the box is open: the box is given cancel at once.
  auto traitement = Creer<TTraitementNote>(&principale);
  EXPECT_FALSE(boite.isVisible());
  EXPECT_EQ(boite.ModalResult(), 2);
  EXPECT_TRUE(traitement->EstPret());
  boite.show();
  // Asking has an effect: the first call finds the box open again, answers false and gets it
  // closed, so the second answers true. Swapping or merging the two calls would change the result.
  EXPECT_FALSE(traitement->EstPret());
  EXPECT_TRUE(traitement->EstPret());
  // Null is accepted in place of the window to keep, and the item is ready at the first query.
  EXPECT_TRUE(Creer<TTraitementNote>(nullptr)->EstPret());
}

}  // namespace
}  // namespace calvane
