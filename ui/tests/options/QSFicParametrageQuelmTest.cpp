/*
 * Tests the options form TQSFicheParametrageQuelm, the wrappers that describe options to it by
 * number, and the sample set it can open. Afficher builds wrappers over one shared FProgramme and
 * hands them to a form; the tests edit options through the form and read the effect in FProgramme.
 * The sample runs as a modal form with a modal entry box inside it, so its gestures are queued in
 * advance, one within the other. Column widths and the sample's options outlive a form, so the
 * tests put them back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "shared/options/OptionsWrapperCommunProduits.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/QSBoiteDeDialogue.h"
#include "ui/listes/ZavStringList.h"
#include "ui/options/FrameSaisieDiverse.h"
#include "ui/options/QSFicParametrageQuelm.h"
#include "ui/options/TestOptionsParametrables.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// Runs the gesture on the first window of that class shown modally.
template <class W>
void QuandAffichee(std::function<void(W&)> AGeste) {
  // Armed before the modal call and fired by the loop that call turns. The timer has no parent, so
  // it disposes of itself.
  auto* minuterie = new QTimer;
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, AGeste] {
    auto* fenetre = dynamic_cast<W*>(QApplication::activeModalWidget());
    // A window of another class may be the active one. The timer then keeps running until a
    // visible W is on top, which lets gestures for nested windows coexist.
    if (fenetre == nullptr || !fenetre->isVisible()) return;
    // Stopped first, because the gesture may itself open a modal window whose loop would fire this
    // timer again.
    minuterie->stop();
    minuterie->deleteLater();
    AGeste(*fenetre);
  });
  minuterie->start(0);
}

// The number of the option of that identifier, -1 when none.
int32_t Numero(const TOptionsWrapper& AOptions, const std::string& AIdentifiant) {
  for (int32_t numero = 0; numero < AOptions.NbOptions(); ++numero)
    if (AOptions.GetStrIdentifiant(numero) == AIdentifiant) return numero;
  return -1;
}

// In the sample form, "NotreInt" typed as 12, then that button.
void ChangerNotreInt(TQSbsSkinButton& (TQSFicheParametrageQuelm::*ABouton)() const) {
  // The member pointer chooses the button, so one helper serves both cancelling and validating.
  // The button's handler is called directly, with the button as its sender.
  QuandAffichee<TQSFicheParametrageQuelm>([ABouton](TQSFicheParametrageQuelm& AExemple) {
    EXPECT_EQ(AExemple.windowTitle().toStdString(), "Jeux de tests");
    // The form showing the sample does not offer the sample again.
    EXPECT_FALSE(AExemple.BtnDemo().isVisibleTo(&AExemple));
    const int32_t numero = Numero(*AExemple.OptionsCourantes(), "NotreInt");
    ASSERT_GE(numero, 0);
    // Queued before EditerOption, which does not return until the entry box has been closed by
    // this inner gesture.
    QuandAffichee<TQSCustomBoiteDeDialogue>([](TQSCustomBoiteDeDialogue& ABoite) {
      static_cast<TFrameDeSaisieDiverse*>(ABoite.Cadre())->EditNumerique().SetValue(12);
      QTest::mouseClick(ABoite.BoutonDialogue(TQSBDBouton::QSBOK), Qt::LeftButton, {},
                        QPoint(5, 5));
    });
    AExemple.EditerOption(numero);
    // Bold marks a value that differs from its default: 12 against 3.
    EXPECT_TRUE(AExemple.EnGras(numero));
    (AExemple.*ABouton)().OnClick(&(AExemple.*ABouton)());
  });
}

// The program's switches: "debug" then "ForcerVisibiliteBarre".
class FicheParametrage : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    // LargeursColonnes gives a reference to widths shared by the forms. The copy lets TearDown
    // undo what a test changes.
    FLargeurs = TQSFicheParametrageQuelm::LargeursColonnes();
  }
  void TearDown() override {
    // The pointer is null if the form has already gone, and deleting null does nothing. The form
    // goes before the widths are restored, so nothing it leaves in them survives.
    delete FFiche.data();
    TQSFicheParametrageQuelm::LargeursColonnes() = FLargeurs;
  }
  std::unique_ptr<TOptionsWrapper> Programme() {
    // The wrapper works on FProgramme itself, which is why an edit in the form shows there at
    // once.
    return std::make_unique<TOptionsWrapperAdminServeur>(FProgramme, TypeOptionsAdminServeur{});
  }
  TQSFicheParametrageQuelm* Afficher(int ANombre) {
    std::vector<std::unique_ptr<TOptionsWrapper>> options;
    // The wrappers share the same FProgramme; only their number matters to the choice list.
    for (int i = 0; i < ANombre; ++i) options.push_back(Programme());
    FFiche = TQSFicheParametrageQuelm::AfficherOptions(std::move(options), "Options dynamiques",
                                                       true, nullptr);
    return FFiche;
  }

  TypeOptionsAdminServeur FProgramme;
  std::array<int32_t, TQSFicheParametrageQuelm::KNombreColonnes> FLargeurs{};
  // Turns null by itself when the form is destroyed, even if the form does so on closing.
  QPointer<TQSFicheParametrageQuelm> FFiche;
};

TEST_F(FicheParametrage, SeveralSetsOfferAChoiceAndTheFormOnlyCloses) {
  TQSFicheParametrageQuelm* fiche = Afficher(3);
  EXPECT_TRUE(fiche->PanelChoix().isVisibleTo(fiche));
  ASSERT_EQ(fiche->ComboOptions().count(), 3);
  EXPECT_EQ(fiche->ComboOptions().itemText(0).toStdString(), "Options Admin Serveur");
  EXPECT_EQ(fiche->ComboOptions().currentIndex(), 0);
  EXPECT_FALSE(fiche->BtnAnnuler().isVisibleTo(fiche));
  EXPECT_EQ(fiche->BtnFermer().Caption().toStdString(), "Fermer");
  // A title row, then one row per option.
  EXPECT_EQ(fiche->ListeParam().RowCount(), 3);
  // Rows are counted here without the title row: 0 is the first option.
  EXPECT_EQ(fiche->TexteCellule("colProp", 0).toStdString(), "debug");
  EXPECT_EQ(fiche->windowTitle().toStdString(), "Options dynamiques");
  essai::GarderCapture(fiche, "FicheParametrage");
}

TEST_F(FicheParametrage, OneSetShowsNoChoice) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  EXPECT_FALSE(fiche->PanelChoix().isVisibleTo(fiche));
}

TEST_F(FicheParametrage, ABooleanEditedTwiceIsSwitchedAndValidatedEachTime) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  // A Boolean is flipped in place, with no entry box, so no gesture is queued. The first edit
  // makes debug true and bold; the second brings it back to its default and the bold goes.
  fiche->EditerOption(0);
  EXPECT_TRUE(FProgramme.debug);
  EXPECT_TRUE(fiche->EnGras(0));
  EXPECT_EQ(fiche->TexteCellule("colVal", 0).toStdString(),
            fiche->OptionsCourantes()->GetStrValeur(0));
  fiche->EditerOption(0);
  EXPECT_FALSE(FProgramme.debug);
  EXPECT_FALSE(fiche->EnGras(0));
  EXPECT_FALSE(fiche->EnGras(1));
}

TEST_F(FicheParametrage, TheColumnWidthsOfOneFormAreTheNextOnes) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  // 150 is the starting width. It can be relied on because TearDown restores the widths after each
  // test.
  EXPECT_EQ(fiche->ListeParam().GetLargeurColParNom("colProp"), 150);
  fiche->ListeParam().SetLargeurColParNom("colProp", 300);
  fiche->close();
  // The closed form is gone once pending events have run, and FFiche shows it by being null.
  QApplication::processEvents();
  EXPECT_EQ(FFiche, nullptr);
  EXPECT_EQ(Afficher(1)->ListeParam().GetLargeurColParNom("colProp"), 300);
}

TEST_F(FicheParametrage, TypingFindsTheFirstIdentifierNotBelowTheText) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  // Parseur counts the title row, so "debug" is 1. "E" gives 2 because case is ignored: it falls
  // after "debug" and before "ForcerVisibiliteBarre". "zzz" is past both and gives 3, one beyond
  // the last row.
  EXPECT_EQ(fiche->Parseur("d"), 1);
  EXPECT_EQ(fiche->Parseur("E"), 2);
  EXPECT_EQ(fiche->Parseur("zzz"), 3);
}

TEST_F(FicheParametrage, TheSampleIsValidatedOnlyByOk) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  ASSERT_TRUE(fiche->BtnDemo().isVisibleTo(fiche));
  // The sample's options are shared by the process, so the starting value is checked before it is
  // relied on.
  ASSERT_EQ(TestOptionsParametrables().NotreInt, 3);
  // Queued before Exemple, which shows the sample modally. Cancelling has to drop the 12 although
  // the entry box accepted it.
  ChangerNotreInt(&TQSFicheParametrageQuelm::BtnAnnuler);
  fiche->Exemple();
  EXPECT_EQ(TestOptionsParametrables().NotreInt, 3);
  ChangerNotreInt(&TQSFicheParametrageQuelm::BtnFermer);
  fiche->Exemple();
  EXPECT_EQ(TestOptionsParametrables().NotreInt, 12);
  // Puts the shared sample back to its defaults for whatever test runs next.
  TestOptionsParametrables() = TypeTestOptionsParametrables();
}

TEST(OptionsWrapperTest, TheSampleListsOneOptionOfEveryKind) {
  TOptionsWrapperTest exemple;
  exemple.Initialiser();
  ASSERT_EQ(exemple.NbOptions(), 11);
  const int32_t numero = Numero(exemple, "MesOptions.MonEnum");
  ASSERT_GE(numero, 0);
  // An enumerated option is shown by the name of its value.
  EXPECT_EQ(exemple.GetStrValeur(numero), "Deux");
  EXPECT_GE(Numero(exemple, "TesOptions.UneDate"), 0);
  for (int32_t numero = 0; numero < exemple.NbOptions(); ++numero)
    EXPECT_TRUE(exemple.GetEstValeurParDefaut(numero)) << numero;
}

TEST_F(FicheParametrage, ResettingPutsEveryOptionBackToItsDefault) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  // Both switches start false, so two edits make both true and the reset has something to undo.
  fiche->EditerOption(0);
  fiche->EditerOption(1);
  ASSERT_TRUE(FProgramme.ForcerVisibiliteBarre);
  fiche->ValeursParDefaut();
  EXPECT_FALSE(FProgramme.debug);
  EXPECT_FALSE(FProgramme.ForcerVisibiliteBarre);
}

}  // namespace
}  // namespace calvane
