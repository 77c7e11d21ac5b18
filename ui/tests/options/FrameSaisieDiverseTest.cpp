/*
 * Drives the entry frame TFrameDeSaisieDiverse and SaisirValeurProp, the call that shows it in a
 * modal box. Tests of the frame alone call InitialiserSaisie with a kind of value, its address
 * and, for the named forms, a list of names. They then change the control the frame chose and call
 * LireValeur, whose answer says whether the entry was accepted. The modal test queues its gesture
 * before the call, since nothing after that call runs until the box closes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "ui/controls/QSSkinCheckBox.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/QSBoiteDeDialogue.h"
#include "ui/options/FrameSaisieDiverse.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/QSbsSkinData.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

TypeListeString Noms(std::initializer_list<std::string> ANoms) {
  TypeListeString noms;
  noms.Append(ANoms);
  return noms;
}

// Runs the gesture on the entry box once it is shown.
void QuandAffichee(std::function<void(TQSCustomBoiteDeDialogue&)> AGeste) {
  // The timer has no parent and frees itself once the gesture is due. It must be armed before the
  // modal call: with an interval of zero it fires from the event loop which that call turns.
  auto* minuterie = new QTimer;
  QObject::connect(minuterie, &QTimer::timeout, [minuterie, AGeste] {
    auto* boite = dynamic_cast<TQSCustomBoiteDeDialogue*>(QApplication::activeModalWidget());
    // The first timeouts may come before the box is up. Returning with the timer still running
    // tries again on the next turn of the loop.
    if (boite == nullptr || !boite->isVisible()) return;
    // Stopped before the gesture, so that an event loop turned by the gesture cannot run it twice.
    // deleteLater is needed because this code runs inside the timer's own signal.
    minuterie->stop();
    minuterie->deleteLater();
    AGeste(*boite);
  });
  minuterie->start(0);
}

void Cliquer(TQSCustomBoiteDeDialogue& ABoite, TQSBDBouton ABouton) {
  QTest::mouseClick(ABoite.BoutonDialogue(ABouton), Qt::LeftButton, {}, QPoint(5, 5));
}

class FrameSaisieDiverse : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    // A fresh frame for each test, built after the application because Qt allows no widget without
    // one.
    FCadre = std::make_unique<TFrameDeSaisieDiverse>();
  }
  std::unique_ptr<TFrameDeSaisieDiverse> FCadre;
};

TEST_F(FrameSaisieDiverse, ANamedIntegerCountsFromTheOffset) {
  int32_t valeur = 2;
  // The index shown is the value less the offset: 2 - 1 = 1, "Deux". Reading adds the offset back,
  // so index 2 gives 3.
  FCadre->InitialiserSaisie(sdInteger, &valeur, -1, 1, Noms({"Un", "Deux", "Trois"}));
  EXPECT_EQ(FCadre->ComboSaisie().currentIndex(), 1);
  EXPECT_TRUE(FCadre->ComboSaisie().isVisibleTo(FCadre.get()));
  FCadre->ComboSaisie().setCurrentIndex(2);
  ASSERT_TRUE(FCadre->LireValeur(&valeur));
  EXPECT_EQ(valeur, 3);
  // No name chosen: the offset less one, still valid here.
  FCadre->ComboSaisie().setCurrentIndex(-1);
  EXPECT_TRUE(FCadre->LireValeur(&valeur));
  EXPECT_EQ(valeur, 0);
  // With an offset of 0, no choice would give 0 - 1 = -1, and that is refused.
  FCadre->InitialiserSaisie(sdInteger, &valeur, -1, 0, Noms({"Un"}));
  FCadre->ComboSaisie().setCurrentIndex(-1);
  EXPECT_FALSE(FCadre->LireValeur(&valeur));
}

TEST_F(FrameSaisieDiverse, ANamedCardinalIgnoresTheOffset) {
  uint32_t valeur = 2;
  // Were the offset of 5 subtracted, 2 would give index -3. The value is the index itself.
  FCadre->InitialiserSaisie(sdCardinal, &valeur, -1, 5, Noms({"Un", "Deux", "Trois"}));
  EXPECT_EQ(FCadre->ComboSaisie().currentIndex(), 2);
  FCadre->ComboSaisie().setCurrentIndex(0);
  ASSERT_TRUE(FCadre->LireValeur(&valeur));
  EXPECT_EQ(valeur, 0u);
  FCadre->ComboSaisie().setCurrentIndex(-1);
  EXPECT_FALSE(FCadre->LireValeur(&valeur));
}

TEST_F(FrameSaisieDiverse, AnInt64TextThatIsNoNumberIsRefusedAndWritesNothing) {
  // Too large for 32 bits, so a passage through a narrower integer would show in the text.
  int64_t valeur = 99999999999;
  FCadre->InitialiserSaisie(sdInt64, &valeur, -1, 0, {});
  EXPECT_EQ(FCadre->EditChaine().text().toStdString(), "99999999999");
  FCadre->EditChaine().setText("12a");
  EXPECT_FALSE(FCadre->LireValeur(&valeur));
  EXPECT_EQ(valeur, 99999999999);
  FCadre->EditChaine().setText("-42");
  ASSERT_TRUE(FCadre->LireValeur(&valeur));
  EXPECT_EQ(valeur, -42);
}

TEST_F(FrameSaisieDiverse, ASetIsEnteredAsBoxesFromTheOffsetOrAsText) {
  // Bit n of the bytes is member n. With an offset of 1, box i stands for member i + 1.
  uint8_t set[4] = {0b0000'1110, 0, 0, 0};
  FCadre->InitialiserSaisie(sdSet, set, 4, 1, Noms({"a", "b", "c", "d"}));
  ASSERT_EQ(FCadre->CasesACocher().size(), 4u);
  // Members 1, 2 and 3 are the first three boxes.
  EXPECT_TRUE(FCadre->CasesACocher()[0]->Checked());
  EXPECT_TRUE(FCadre->CasesACocher()[2]->Checked());
  EXPECT_FALSE(FCadre->CasesACocher()[3]->Checked());
  // Box 0 clears bit 1 and box 3 sets bit 4, which turns 0b00001110 into 0b00011100.
  FCadre->CasesACocher()[0]->SetChecked(false);
  FCadre->CasesACocher()[3]->SetChecked(true);
  ASSERT_TRUE(FCadre->LireValeur(set));
  EXPECT_EQ(set[0], 0b0001'1100);
  // Without names the set is edited as text, where the neighbouring members 2, 3 and 4 fold into
  // one range.
  FCadre->InitialiserSaisie(sdSet, set, 4, 0, {});
  EXPECT_EQ(FCadre->EditChaine().text().toStdString(), "[2..4]");
  // Member 9 is bit 1 of the second byte, since 9 = 8 + 1.
  FCadre->EditChaine().setText("[1,9]");
  ASSERT_TRUE(FCadre->LireValeur(set));
  EXPECT_EQ(set[0], 0b0000'0010);
  EXPECT_EQ(set[1], 0b0000'0010);
  FCadre->EditChaine().setText("[1..");
  EXPECT_FALSE(FCadre->LireValeur(set));
}

TEST_F(FrameSaisieDiverse, FortyNamesGrowTheFrameToAtMostEightHundredPixels) {
  TypeListeString noms;
  for (int i = 0; i < 40; ++i) noms.Append("Semaine " + std::to_string(i + 1));
  // Eight bytes hold 64 members, enough for the 40 names.
  uint8_t set[8] = {};
  FCadre->InitialiserSaisie(sdSet, set, 8, 0, noms);
  EXPECT_EQ(FCadre->CasesACocher().size(), 40u);
  EXPECT_GT(FCadre->height(), 96);
  EXPECT_LE(FCadre->height(), 800);
}

TEST_F(FrameSaisieDiverse, ADateStillBeingTypedIsRefusedAndWritesNothing) {
  // The default locale belongs to the whole process. It is saved here and put back at the end, so
  // that later tests do not read dates the French way.
  const QLocale avant;
  QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
  TDateTime valeur = 46000;
  FCadre->InitialiserSaisie(sdDate, &valeur, -1, 0, {});
  // A year cut short, no year, and nothing at all: the three leave the earlier date as it was.
  for (const char* texte : {"12/05/20", "12/05", ""}) {
    SCOPED_TRACE(texte);
    FCadre->EditDate().setText(texte);
    EXPECT_FALSE(FCadre->LireValeur(&valeur));
    EXPECT_EQ(valeur, 46000);
  }
  FCadre->EditDate().setText("5/3/2026");
  EXPECT_TRUE(FCadre->LireValeur(&valeur));
  EXPECT_EQ(valeur, 46086);  // 5 March 2026
  QLocale::setDefault(avant);
}

TEST_F(FrameSaisieDiverse, ItsScrollBoxTakesTheSkinsLightestColour) {
  TQSbsSkinData skin;
  // Declared before the frame that keeps its address, so the skin is destroyed after it.
  skin.SetSkinJeuxCouleurs(JeuCouleursOlive());
  TFrameDeSaisieDiverse cadre(nullptr, &skin);
  cadre.grab();
  auto* boite = cadre.findChild<TQSbsSkinScrollBox*>();
  ASSERT_NE(boite, nullptr);
  EXPECT_EQ(boite->GetQSSkinData(), &skin);
  EXPECT_EQ(boite->palette().color(QPalette::Window), QCouleur(JeuCouleursOlive().CouleurLight));
}

TEST_F(FrameSaisieDiverse, CancelLeavesTheValueOkWritesIt) {
  TypeValeurProp valeur(int32_t{7});
  QuandAffichee([](TQSCustomBoiteDeDialogue& ABoite) {
    auto* frame = static_cast<TFrameDeSaisieDiverse*>(ABoite.Cadre());
    frame->EditNumerique().SetValue(12);
    Cliquer(ABoite, TQSBDBouton::QSBCancel);
  });
  EXPECT_FALSE(SaisirValeurProp(nullptr, valeur, "Modification de NotreInt (Integer)", 0, {}));
  EXPECT_EQ(valeur.EnInteger(), 7);
  QuandAffichee([](TQSCustomBoiteDeDialogue& ABoite) {
    EXPECT_EQ(ABoite.Caption().toStdString(), "Modification de NotreInt (Integer)");
    static_cast<TFrameDeSaisieDiverse*>(ABoite.Cadre())->EditNumerique().SetValue(12);
    Cliquer(ABoite, TQSBDBouton::QSBOK);
  });
  EXPECT_TRUE(SaisirValeurProp(nullptr, valeur, "Modification de NotreInt (Integer)", 0, {}));
  EXPECT_EQ(valeur.TypeProp, TypeTypeProp::tvInteger);
  EXPECT_EQ(valeur.EnInteger(), 12);
  // A Boolean has no entry.
  TypeValeurProp booleen(true);
  // No gesture is queued here: the call has to return by itself, as a modal box would wait with
  // nobody to close it.
  EXPECT_FALSE(SaisirValeurProp(nullptr, booleen, "Booléen", 0, {}));
}

}  // namespace
}  // namespace calvane
