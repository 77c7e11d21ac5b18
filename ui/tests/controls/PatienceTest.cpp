/*
 * Drives the waiting window through its progress interface and checks the window behind it: which
 * controls the options show, how values are clamped, how often the gauge is refreshed, which other
 * windows are disabled and when the window is freed. Each test gets its progress object from the
 * fixture, which replaces the window's clock with a counter that the test advances by hand.
 * Options, values and titles go in through the reference-counted interface, while the results are
 * read on the window and its gauges.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <memory>

#include "platform/erreurs/Exception.h"
#include "ui/controls/QSFichePatience.h"
#include "ui/controls/QSGaugeInfinie.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

using O = TQSPatienceOption;

class PatienceTest : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
  TRef<IProgression> Creer(TQSPatienceOptions AOptions, const std::string& ATitre = "Traitement") {
    TRef<IProgression> progression = CreerPatience(nullptr, ATitre, AOptions, nullptr, FModule);
    // The lambda reads the fixture's counter through this, so the window must not outlive the
    // fixture. The tests hold their references in locals, which are released before it goes.
    Fiche(progression)->SetHorloge([this] { return FMaintenant; });
    return progression;
  }
  static TQSMerePatience* Fiche(const TRef<IProgression>& AProgression) {
    // The raw pointer owns nothing: it stays usable as long as some reference to the progress
    // object is held.
    return Interroger<IFichePatienceVcl>(AProgression)->Fiche();
  }
  const TModuleRessources FModule{CALVANE_RESSOURCES_IMAGES};
  // Milliseconds. Time stands still unless a test adds to it, so two calls in a row happen at the
  // same instant.
  uint32_t FMaintenant = 100000;
};

TEST_F(PatienceTest, OptionsChooseTheGaugeTheSecondLineAndTheButton) {
  auto progression = Creer({O::QSPOInfinie, O::QSPOInfoSecondaire});
  TQSMerePatience* fiche = Fiche(progression);
  EXPECT_FALSE(fiche->JaugeInfinie()->isHidden());
  EXPECT_TRUE(fiche->JaugeInfinie()->StartAuto());
  EXPECT_FALSE(fiche->LibelleInfo()->isHidden());
  EXPECT_TRUE(fiche->Jauge()->isHidden());
  EXPECT_TRUE(fiche->Bouton()->isHidden());
  // The new set replaces the old one instead of adding to it: the endless gauge disappears because
  // its option is absent here.
  progression->SetOptions({O::QSPOAvecInterruption});
  EXPECT_TRUE(fiche->JaugeInfinie()->isHidden());
  EXPECT_FALSE(fiche->Jauge()->isHidden());
  EXPECT_FALSE(fiche->Bouton()->isHidden());
  EXPECT_TRUE(Interroger<IRequeteFenetreDesactivable>(progression)->AvecInterruption());
}

TEST_F(PatienceTest, AOneLineTitleGivesTheMinimumSize) {
  auto progression = Creer({O::QSPOInfinie});
  TQSMerePatience* fiche = Fiche(progression);
  EXPECT_EQ(fiche->Client()->size(), QSize(400, 80));
  // The window is 16 pixels larger than its client area in both directions: 400 + 16 and 80 + 16.
  EXPECT_EQ(fiche->size(), QSize(416, 96));
  progression->Afficher();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche));
  EXPECT_TRUE(fiche->JaugeInfinie()->EnAnimation());
  essai::GarderCapture(fiche, "Patience_infinie");
  // a long title grows the window
  std::string titreLong;
  for (int i = 0; i < 60; ++i) titreLong += "mot ";
  progression->SetChangeTitre(titreLong);
  EXPECT_GT(fiche->Client()->height(), 80);
  progression->Masquer();
  // The animation runs from showing to hiding; it must stop with the window.
  EXPECT_FALSE(fiche->JaugeInfinie()->EnAnimation());
}

TEST_F(PatienceTest, ADecreasingProgressNeverGoesBelowZeroNorTheMinimum) {
  auto progression = Creer({O::QSPODecroissant});
  progression->SetValeur(3);
  progression->Progresser(5);
  // Values are unsigned, so 3 - 5 has to be clamped before it wraps round to a huge number.
  EXPECT_EQ(progression->GetValeur(), 0u);
  progression->SetValeur(3);
  progression->SetValeurMin(2);
  EXPECT_EQ(progression->GetValeur(), 3u);  // not with QSPODecroissant
  progression->Progresser(5);
  // From 3, a step of 5 now stops at the minimum of 2.
  EXPECT_EQ(progression->GetValeur(), 2u);
  progression->SetValeurMax(50);
  // When decreasing, setting the maximum moves the value there, the starting point of a countdown.
  // When increasing, setting the minimum does the same, as the 10 below shows.
  EXPECT_EQ(progression->GetValeur(), 50u);
  auto croissante = Creer({});
  croissante->SetValeurMin(10);
  EXPECT_EQ(croissante->GetValeur(), 10u);
  croissante->Progresser(500);
  // 10 + 500 is cut to the maximum, which is 100 when none has been set.
  EXPECT_EQ(croissante->GetValeur(), 100u);
}

TEST_F(PatienceTest, TwoValuesAHundredMillisecondsApartRefreshTheGaugeOnce) {
  auto progression = Creer({});
  TQSbsSkinGauge* jauge = Fiche(progression)->Jauge();
  progression->SetValeur(10);
  EXPECT_EQ(jauge->Value(), 10);
  FMaintenant += 100;
  progression->SetValeur(20);
  // The value is stored but not shown: just 100 ms have passed since the gauge displayed 10.
  EXPECT_EQ(jauge->Value(), 10);
  FMaintenant += 151;
  progression->Progresser(1);
  // Now 251 ms have passed since that display. The step starts from the stored 20, not from the
  // displayed 10, hence 21.
  EXPECT_EQ(jauge->Value(), 21);
  // the maximum shows at once
  progression->SetValeur(100);
  EXPECT_EQ(jauge->Value(), 100);
}

TEST_F(PatienceTest, TheProgressTextIsTheRemainderUnlessDecreasing) {
  auto progression = Creer({O::QSPOAfficherRestant, O::QSPOChiffreProgression});
  TQSbsSkinGauge* jauge = Fiche(progression)->Jauge();
  progression->SetValeur(30);
  // The remainder is 100 - 30.
  EXPECT_EQ(jauge->ProgressText(), "70");
  EXPECT_TRUE(jauge->ShowProgressText);
  progression->SetOptions({O::QSPOAfficherRestant, O::QSPODecroissant});
  FMaintenant += 1000;
  progression->SetValeur(31);
  progression->SetValeur(30);
  // The 31 is displayed because the clock moved by 1000. The 30 comes at the same instant and is
  // held back, so the text stays at 31; it is the value itself, not the remainder 69.
  EXPECT_EQ(jauge->ProgressText(), "31");
}

TEST_F(PatienceTest, ItCannotBeClosedAndGivesBackExactlyTheWindowsItDisabled) {
  // Three cases: a visible enabled window, a visible one that is already disabled, and one that is
  // not shown at all. Just the first may be disabled and remembered, otherwise hiding would enable
  // a window that the program had disabled itself.
  QWidget active, dejaInactive, cachee;
  for (QWidget* fenetre : {&active, &dejaInactive}) {
    fenetre->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre));
  }
  dejaInactive.setEnabled(false);
  auto progression = Creer({O::QSPOAvecInterruption});
  TQSMerePatience* fiche = Fiche(progression);
  progression->Afficher();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche));
  essai::GarderCapture(fiche, "Patience_interruption");
  EXPECT_FALSE(active.isEnabled());
  EXPECT_TRUE(cachee.isEnabled());
  EXPECT_EQ(fiche->FenetresDesactivees(), std::vector<QWidget*>{&active});
  QTest::keyClick(fiche, Qt::Key_F4, Qt::AltModifier);
  // Neither the keyboard shortcut nor a direct close() may hide the window; the code that showed
  // it has to hide it.
  EXPECT_FALSE(fiche->close());
  EXPECT_TRUE(progression->GetVisible());
  progression->Masquer();
  EXPECT_TRUE(active.isEnabled());
  EXPECT_FALSE(dejaInactive.isEnabled());
}

TEST_F(PatienceTest, TheButtonInterruptsAndAfficherClearsIt) {
  auto progression = Creer({O::QSPOAvecInterruption});
  TQSMerePatience* fiche = Fiche(progression);
  progression->Afficher();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(fiche));
  QTest::mouseClick(fiche->Bouton(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(progression->GetInterrompu());
  progression->Masquer();
  progression->Afficher();
  EXPECT_FALSE(progression->GetInterrompu());
}

TEST_F(PatienceTest, TheLastReleaseFreesTheWindow) {
  auto progression = Creer({O::QSPOInfinie});
  // QPointer turns null when the widget is destroyed, so it can be tested after the last release
  // without touching freed memory.
  QPointer<QWidget> fiche = Fiche(progression);
  progression->Afficher();
  // its controls looking for their skin and rounding up the parent chain take no reference
  EXPECT_TRUE(QTest::qWaitForWindowExposed(fiche));
  TRef<IProgression> autre = progression;
  progression.Reset();
  EXPECT_FALSE(fiche.isNull());
  autre->Masquer();
  autre.Reset();
  // No event loop runs between the release and this check, so the window has to be deleted
  // directly, not by deleteLater().
  EXPECT_TRUE(fiche.isNull());
}

TEST_F(PatienceTest, AMissingLogoFailsTheConstruction) {
  const TModuleRessources vide(CALVANE_TEST_DATA);
  // The failure must reach the caller as an exception from the creating function, before any
  // progress object is returned.
  EXPECT_THROW(CreerPatienceParDefaut(nullptr, {O::QSPOInfinie}, nullptr, vide), Exception);
}

}  // namespace
}  // namespace calvane
