/*
 * Tests the in-place inputs: a field opened over a form, a control or a list cell, inside a call
 * that turns its own event loop until the input ends. Since the call blocks, each test first
 * queues with PuisFaire what the user will do, then makes the call and checks the answer, the
 * value and the ending key. One input runs at a time, and GestionSaisieEnCours holds its state for
 * the whole process: 0 while it continues. Asking for a second input ends the first. Tests that
 * expect messages register a recorder for them and remove it before returning.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/messages/I_MessageSimple.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/ApercuTouches.h"
#include "ui/formes/QSFormArrondie.h"
#include "ui/listes/SaisieDansListe.h"
#include "ui/listes/ZavCustomAbstractList.h"
#include "ui/listes/ZavStringList.h"
#include "ui/saisie/SaisieTexteDansControle.h"
#include "ui/saisie/SaisiesDansControle.h"
#include "ui/saisie/SaisiesEnPlace.h"
#include "ui/saisie/SourceSourisQt.h"
#include "ui/tests/ApplicationEssai.h"
#include "ui/tests/MessagesNotes.h"

namespace calvane {
namespace {

// Counts the presses that reach it.
class TControleClique : public QWidget {
 public:
  using QWidget::QWidget;
  int Pressions = 0;

 protected:
  void mousePressEvent(QMouseEvent* AEvenement) override {
    ++Pressions;
    QWidget::mousePressEvent(AEvenement);
  }
};

// The application exists before the fixture's form.
struct TApplicationAssuree {
  // A base class is built before the fixture's members, and the form is one of them. Doing this in
  // SetUp would be too late, since the form would already have been built without an application.
  TApplicationAssuree() { essai::AssurerApplication(); }
};

// A form with another control to click or to give the focus to.
class FormeSaisie : public testing::Test, private TApplicationAssuree {
 protected:
  void SetUp() override {
    FForme.resize(300, 200);
    FAutre = new TControleClique(&FForme);
    FAutre->setGeometry(0, 150, 300, 50);
    FAutre->setFocusPolicy(Qt::StrongFocus);
    FForme.show();
    FForme.activateWindow();
    // Focus moves only within an active window, and several cases end the input by moving the
    // focus. The wait makes sure the window has become active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FForme));
  }

  template <class TChamp>
  TChamp* Champ() {
    // Searches the form's whole tree, so a field placed inside a panel or a list is found too.
    // Null means no such field exists, which is how a test sees that an input has cleaned up after
    // itself.
    for (QLineEdit* edit : FForme.findChildren<QLineEdit*>()) {
      if (auto* champ = dynamic_cast<TChamp*>(edit)) {
        return champ;
      }
    }
    return nullptr;
  }

  // What the user does once the field is up, run from within the input's loop.
  template <class TChamp>
  void PuisFaire(std::function<void(TChamp&)> AAction) {
    // A single shot with no delay runs once events are processed, that is, inside the loop of the
    // input called next. It has to be queued before that call. With the form as context, it is
    // dropped if the form is destroyed first.
    QTimer::singleShot(0, &FForme, [this, AAction] {
      TChamp* champ = Champ<TChamp>();
      ASSERT_NE(champ, nullptr);
      AAction(*champ);
    });
  }

  QWidget FForme;
  TControleClique* FAutre = nullptr;
};

// Filtre decides which keys end the input; null leaves a default where Return ends it and Tab does
// not. Sortie is the key reported to the caller, tvAucune when the input was cancelled or ended by
// something other than a key. Action receives the field and the form's other control.
struct TCasSaisieTexte {
  const char* Nom;
  TFiltreTouches Filtre;
  bool VideInterdit;
  std::function<void(QLineEdit&, QWidget&)> Action;
  bool Reponse;
  const char* Texte;
  TypeToucheDeValidation Sortie;
};

class SaisieTexteTest : public FormeSaisie, public testing::WithParamInterface<TCasSaisieTexte> {};

TEST_P(SaisieTexteTest, AnswersTheTypedTextOnlyWhenValidated) {
  const TCasSaisieTexte& cas = GetParam();
  PuisFaire<TChampsSaisieSimple>(
      [this, &cas](TChampsSaisieSimple& AChamp) { cas.Action(AChamp, *FAutre); });
  // The field opens on this text, and the caller's string must still hold it after a cancelled
  // input.
  QString texte = "avant";
  TypeToucheDeValidation sortie = tvAucune;
  const bool reponse = SaisirTexte(&FForme, QRect(10, 10, 100, 20), 0, {}, texte, sortie, true,
                                   cas.Filtre, cas.VideInterdit, false);
  EXPECT_EQ(reponse, cas.Reponse);
  EXPECT_EQ(texte.toStdString(), cas.Texte);
  EXPECT_EQ(sortie, cas.Sortie);
  // the field is gone and the mouse is no longer watched
  EXPECT_EQ(Champ<TChampsSaisieSimple>(), nullptr);
  // The input's state is shared by the process, so a control still watched here would disturb the
  // next input.
  EXPECT_FALSE(GestionSaisieEnCours().ControleDynamiqueSaisie());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SaisieTexteTest,
    testing::Values(
        TCasSaisieTexte{"Echap", nullptr, false,
                        [](QLineEdit& AChamp, QWidget&) {
                          // Typed so that there is something to lose: Escape must leave "avant"
                          // and not "avantx".
                          QTest::keyClicks(&AChamp, "x");
                          QTest::keyClick(&AChamp, Qt::Key_Escape);
                        },
                        false, "avant", tvAucune},
        TCasSaisieTexte{"Retour", nullptr, false,
                        [](QLineEdit& AChamp, QWidget&) {
                          // The field opens with the caret after the text and nothing selected, so
                          // the letter is added: "avant" becomes "avantx".
                          QTest::keyClicks(&AChamp, "x");
                          QTest::keyClick(&AChamp, Qt::Key_Return);
                        },
                        true, "avantx", tvRetour},
        TCasSaisieTexte{"TabulationNeTerminePasFiltreRetour", nullptr, false,
                        [](QLineEdit& AChamp, QWidget&) {
                          // Without a filter for it, Tab neither ends the input nor enters the
                          // text; the "y" typed next still reaches the field.
                          QTest::keyClick(&AChamp, Qt::Key_Tab);
                          QTest::keyClicks(&AChamp, "y");
                          QTest::keyClick(&AChamp, Qt::Key_Return);
                        },
                        true, "avanty", tvRetour},
        TCasSaisieTexte{"ShiftTabulation", &FiltreRetourTabulation, false,
                        [](QLineEdit& AChamp, QWidget&) {
                          // Qt delivers Shift and Tab as a key of its own, Key_Backtab, so that is
                          // the one sent.
                          QTest::keyClick(&AChamp, Qt::Key_Backtab, Qt::ShiftModifier);
                        },
                        true, "avant", tvTabulationArriere},
        TCasSaisieTexte{"Tabulation", &FiltreRetourTabulation, false,
                        [](QLineEdit& AChamp, QWidget&) { QTest::keyClick(&AChamp, Qt::Key_Tab); },
                        true, "avant", tvTabulationAvant},
        TCasSaisieTexte{
            "DroiteEnFinCommeRetour", &FiltreRetourTabulationDroite, false,
            [](QLineEdit& AChamp, QWidget&) { QTest::keyClick(&AChamp, Qt::Key_Right); }, true,
            "avant", tvRetour},
        TCasSaisieTexte{"DroiteAuMilieuContinue", &FiltreRetourTabulationDroite, false,
                        [](QLineEdit& AChamp, QWidget&) {
                          // Right ends this input only when the caret is at the end of the text.
                          // From 2 it merely moves to 3, so the "z" lands between "ava" and "nt".
                          AChamp.setCursorPosition(2);
                          QTest::keyClick(&AChamp, Qt::Key_Right);
                          QTest::keyClicks(&AChamp, "z");
                          QTest::keyClick(&AChamp, Qt::Key_Return);
                        },
                        true, "avaznt", tvRetour},
        TCasSaisieTexte{"RetourSurVideInterditNeFaitRien", nullptr, true,
                        [](QLineEdit& AChamp, QWidget&) {
                          AChamp.clear();
                          QTest::keyClick(&AChamp, Qt::Key_Return);
                          // State 0 means the input still runs: an empty text is forbidden, so
                          // Return was ignored and typing can go on.
                          EXPECT_EQ(GestionSaisieEnCours().EtatFinSaisie(), 0);
                          QTest::keyClicks(&AChamp, "w");
                          QTest::keyClick(&AChamp, Qt::Key_Return);
                        },
                        true, "w", tvRetour},
        TCasSaisieTexte{"ClicAilleursValide", nullptr, false,
                        [](QLineEdit& AChamp, QWidget& AAutre) {
                          // The added character shows that a click elsewhere keeps what was typed.
                          // No key ended the input, hence tvAucune.
                          QTest::keyClicks(&AChamp, "!");
                          QTest::mouseClick(&AAutre, Qt::LeftButton);
                          // the click ended the input and went no further
                          EXPECT_EQ(static_cast<TControleClique&>(AAutre).Pressions, 0);
                        },
                        true, "avant!", tvAucune},
        TCasSaisieTexte{"ClicDansLeChampContinue", nullptr, false,
                        [](QLineEdit& AChamp, QWidget&) {
                          QTest::mouseClick(&AChamp, Qt::LeftButton);
                          // The mouse is watched during an input, but a press inside the field
                          // itself is left to the field.
                          EXPECT_EQ(GestionSaisieEnCours().EtatFinSaisie(), 0);
                          QTest::keyClick(&AChamp, Qt::Key_Return);
                        },
                        true, "avant", tvRetour},
        TCasSaisieTexte{"FocusAilleursValide", nullptr, false,
                        [](QLineEdit&, QWidget& AAutre) { AAutre.setFocus(); }, true, "avant",
                        tvAucune},
        TCasSaisieTexte{"FocusAilleursVideInterditAnnule", nullptr, true,
                        [](QLineEdit& AChamp, QWidget& AAutre) {
                          // Leaving with a forbidden empty text cancels, whereas Return on the
                          // same text does nothing: once the focus has gone, the input cannot stay
                          // open.
                          AChamp.clear();
                          AAutre.setFocus();
                        },
                        false, "avant", tvAucune},
        TCasSaisieTexte{"TermineeParLeProgramme", nullptr, false,
                        [](QLineEdit& AChamp, QWidget&) {
                          QTest::keyClicks(&AChamp, "s");
                          // The argument says whether to cancel: false keeps the typed text, true
                          // drops it. The answer is true because an input was running.
                          EXPECT_TRUE(TerminerSaisieCourante(false));
                        },
                        true, "avants", tvAucune},
        TCasSaisieTexte{"AnnuleeParLeProgramme", nullptr, false,
                        [](QLineEdit&, QWidget&) { EXPECT_TRUE(TerminerSaisieCourante(true)); },
                        false, "avant", tvAucune}),
    [](const testing::TestParamInfo<TCasSaisieTexte>& AInfo) { return AInfo.param.Nom; });

TEST_F(FormeSaisie, TheKeyPressFilterChangesOrDropsEachTypedCharacter) {
  PuisFaire<TChampsSaisieSimple>([](TChampsSaisieSimple& AChamp) {
    QTest::keyClicks(&AChamp, "ab-c");
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  QString texte;
  TypeToucheDeValidation sortie = tvAucune;
  // The filter gets each character by reference before it enters the text. Setting it to a null
  // QChar drops it, so "ab-c" loses its dash and the rest goes in as capitals.
  const TFiltreFrappe majuscules = [](QChar& ACaractere) {
    ACaractere = ACaractere == QLatin1Char('-') ? QChar() : ACaractere.toUpper();
  };
  EXPECT_TRUE(SaisirTexte(&FForme, QRect(10, 10, 100, 20), 0, majuscules, texte, sortie, true,
                          nullptr, false, false));
  EXPECT_EQ(texte, "ABC");
}

TEST_F(FormeSaisie, NoInputRunsWhenNoneWasStarted) {
  // False tells the caller that there was nothing to end.
  EXPECT_FALSE(TerminerSaisieCourante(false));
}

// Debut and Fin say whether the caret is at the start or at the end of the text. The arrow keys
// depend on them, because inside the text they must go on moving the caret.
struct TCasToucheValidation {
  int Touche;
  Qt::KeyboardModifiers Shift;
  bool Debut;
  bool Fin;
  TypeToucheDeValidation Attendue;
};

TEST(ToucheDeValidationTest, EachKeyEndsTheInputOnlyUnderItsCondition) {
  // Left ends the input at the start of the text or with Control, and Right at the end of it. Home
  // and End are listed with Control as ending it, while End alone does not even at the end of the
  // text. Shift stops Return and Down from ending it, but not Page Down, and turns Tab into the
  // backward one.
  const std::vector<TCasToucheValidation> cas{
      {Qt::Key_Tab, Qt::NoModifier, false, false, tvTabulationAvant},
      {Qt::Key_Tab, Qt::ShiftModifier, false, false, tvTabulationArriere},
      {Qt::Key_Return, Qt::NoModifier, false, false, tvRetour},
      {Qt::Key_Return, Qt::ShiftModifier, false, false, tvAucune},
      {Qt::Key_PageUp, Qt::NoModifier, false, false, tvPageHaut},
      {Qt::Key_PageDown, Qt::ShiftModifier, false, false, tvPageBas},
      {Qt::Key_End, Qt::NoModifier, false, true, tvAucune},
      {Qt::Key_End, Qt::ControlModifier, false, false, tvFin},
      {Qt::Key_Home, Qt::ControlModifier, false, false, tvDebut},
      {Qt::Key_Left, Qt::NoModifier, false, false, tvAucune},
      {Qt::Key_Left, Qt::NoModifier, true, false, tvFlecheGauche},
      {Qt::Key_Left, Qt::ControlModifier, false, false, tvFlecheGauche},
      {Qt::Key_Right, Qt::NoModifier, false, true, tvFlecheDroite},
      {Qt::Key_Right, Qt::NoModifier, true, false, tvAucune},
      {Qt::Key_Up, Qt::NoModifier, false, false, tvFlecheHaut},
      {Qt::Key_Down, Qt::ShiftModifier, false, false, tvAucune},
      {Qt::Key_A, Qt::NoModifier, true, true, tvAucune},
  };
  for (const TCasToucheValidation& un : cas) {
    // The table is read in one test, so the key is added to the message to tell the failing row.
    EXPECT_EQ(ToucheDeValidation(un.Touche, un.Shift, un.Debut, un.Fin), un.Attendue)
        << "key " << un.Touche;
  }
}

using essai::TMessagesNotes;

// Frappe empty means that Return is pressed on the field as it opened. Message says whether a
// refusal is told to the user; an untouched special text is refused in silence.
struct TCasSaisieEntier {
  const char* Nom;
  bool TexteSpecial;
  const char* Frappe;
  bool Reponse;
  int Valeur;
  bool Message;
};

class SaisieEntierTest : public FormeSaisie,
                         public testing::WithParamInterface<TCasSaisieEntier> {};

TEST_P(SaisieEntierTest, AnswersAValueWithinItsBounds) {
  const TCasSaisieEntier& cas = GetParam();
  // The recorder is pushed on a message stack, and the stack is registered where the input code
  // looks for it. A refusal then lands in Notes instead of waiting for someone to close a box.
  const TRef<TMessagesNotes> notes = Creer<TMessagesNotes>();
  const TRef<TPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>();
  pile->Empiler(TRef<IGestionMessageSimple>(notes.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     TRef<IInterface>(pile.get()));
  PuisFaire<TChampsSaisieEntier>([&cas](TChampsSaisieEntier& AChamp) {
    // The untouched case must not even select the text, so nothing but Return is sent.
    if (*cas.Frappe != 0) {
      // The digits have to replace what is shown; otherwise "42" would be added to the 7 the field
      // opened on.
      AChamp.selectAll();
      QTest::keyClicks(&AChamp, cas.Frappe);
    }
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  int valeur = 7;
  TypeToucheDeValidation sortie = tvAucune;
  // The last two arguments are the bounds, maximum first: 59 then 0. With 60 typed, the call
  // answers false and valeur keeps its 7.
  const bool reponse =
      SaisirEntierSansVide(&FForme, QRect(10, 10, 60, 20), false, nullptr, cas.TexteSpecial, valeur,
                           sortie, nullptr, false, false, 59, 0);
  // The registry outlives the test, so the stack is taken out before the recorder goes.
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  EXPECT_EQ(reponse, cas.Reponse);
  EXPECT_EQ(valeur, cas.Valeur);
  // The ending key is reported even when the value is refused: the answer, not sortie, tells
  // whether valeur may be used.
  EXPECT_EQ(sortie, tvRetour);
  const std::vector<std::string> attendues{
      "Saisie incorrecte: Le nombre saisi doit être compris entre 0 et 59."};
  EXPECT_EQ(notes->Notes, cas.Message ? attendues : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, SaisieEntierTest,
    testing::Values(TCasSaisieEntier{"DansLesBornes", false, "42", true, 42, false},
                    TCasSaisieEntier{"HorsBornes", false, "60", false, 7, true},
                    TCasSaisieEntier{"TexteSpecialIntact", true, "", false, 7, false},
                    TCasSaisieEntier{"TexteSpecialRemplace", true, "5", true, 5, false}),
    [](const testing::TestParamInfo<TCasSaisieEntier>& AInfo) { return AInfo.param.Nom; });

TEST_F(FormeSaisie, AnEmptyIntegerIsToldWhenAllowed) {
  PuisFaire<TChampsSaisieEntier>([](TChampsSaisieEntier& AChamp) {
    AChamp.clear();
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  int valeur = 3;
  bool vide = false;
  TypeToucheDeValidation sortie = tvAucune;
  // Empty is allowed here, so the call answers true and sets vide. The caller has to look at vide
  // before using valeur. The equal bounds 0 and 0 set no limit.
  EXPECT_TRUE(SaisirEntier(&FForme, QRect(10, 10, 60, 20), false, nullptr, false, true, vide,
                           valeur, sortie, nullptr, false, false, 0, 0));
  EXPECT_TRUE(vide);
}

TEST_F(FormeSaisie, ATimeIsTypedOverTheShownOneAndAnsweredAsAFractionOfADay) {
  PuisFaire<TChampsSaisieHeure>([](TChampsSaisieHeure& AChamp) {
    // the caret stands after the text: the minutes are typed again
    EXPECT_EQ(AChamp.cursorPosition(), AChamp.text().size());
    EXPECT_FALSE(AChamp.hasSelectedText());
    // Position 3 is the first digit of the minutes in "09:30". Digits overwrite in a time field,
    // so "45" replaces "30" without a selection.
    AChamp.setCursorPosition(3);
    QTest::keyClicks(&AChamp, "45");
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  QString texte = "ancien";
  // 9.5 hours out of 24, shown as 09:30. The field opens on this time and not on texte, which is
  // replaced by what was typed.
  TDateTime heure = 9.5 / 24;
  TypeToucheDeValidation sortie = tvAucune;
  EXPECT_TRUE(SaisirHeure(&FForme, QRect(10, 10, 60, 20), QLatin1Char(':'), texte, heure, sortie,
                          nullptr, false, false));
  EXPECT_EQ(texte, "09:45");
  // 9 * 60 + 45 = 585 minutes out of 1440. The comparison has a margin because the fraction is not
  // exact in binary.
  EXPECT_NEAR(heure, (9 * 60 + 45) / 1440.0, 1e-9);
}

TEST_F(FormeSaisie, EscapeOnATimeKeepsTheCallersTime) {
  PuisFaire<TChampsSaisieHeure>(
      [](TChampsSaisieHeure& AChamp) { QTest::keyClick(&AChamp, Qt::Key_Escape); });
  QString texte = "ancien";
  TDateTime heure = 0.25;
  TypeToucheDeValidation sortie = tvAucune;
  EXPECT_FALSE(SaisirHeure(&FForme, QRect(10, 10, 60, 20), QLatin1Char(':'), texte, heure, sortie,
                           nullptr, false, false));
  EXPECT_EQ(heure, 0.25);
  // Unlike the time, the text is not kept on Escape: it comes back empty, so a caller must not
  // count on its earlier content.
  EXPECT_TRUE(texte.isEmpty());
}

TEST_F(FormeSaisie, AControlIsEditedInPlaceUnlessAnInputRuns) {
  auto* controle = new QWidget(&FForme);
  controle->setGeometry(10, 10, 200, 24);
  // A child added to a form already on screen stays hidden until it is shown.
  controle->show();
  bool secondeRefusee = false;
  PuisFaire<TChampsSaisieSimple>([&](TChampsSaisieSimple& AChamp) {
    // a digit is dropped by the filter, a letter goes in
    QTest::keyClicks(&AChamp, "a1b");
    // a second entry over the same control ends this one, validated, instead of opening
    QString autre = "autre";
    // Called from within the first input's loop. It returns false without opening a field and
    // leaves its own text alone, while the first input, marked as ended, returns once this gesture
    // is over.
    secondeRefusee = !SaisirTexteDansControle(*controle, controle->rect(), autre, 10);
    EXPECT_EQ(autre, "autre");
  });
  QString texte = "ancien";
  // A null QChar drops the digit, so "a1b" becomes "ab".
  const TFiltreFrappe sansChiffres = [](QChar& ACaractere) {
    if (ACaractere.isDigit()) ACaractere = QChar();
  };
  EXPECT_TRUE(SaisirTexteDansControle(*controle, controle->rect(), texte, 10, sansChiffres));
  EXPECT_TRUE(secondeRefusee);
  // "ancien" is gone: this form of the input opens with its text replaced by the first key,
  // whereas SaisirTexte in the cases above added to it.
  EXPECT_EQ(texte, "ab");
  // the entry is over: the next one opens
  PuisFaire<TChampsSaisieSimple>(
      [](TChampsSaisieSimple& AChamp) { QTest::keyClick(&AChamp, Qt::Key_Tab); });
  // The maximum length of 1 cuts the "ab" the field opens on down to "a". Tab ends this input
  // although no filter was given.
  EXPECT_TRUE(SaisirTexteDansControle(*controle, controle->rect(), texte, 1));
  EXPECT_EQ(texte, "a");
}

TEST_F(FormeSaisie, EscapeOnAControlKeepsTheCallersText) {
  auto* controle = new QWidget(&FForme);
  controle->setGeometry(10, 10, 200, 24);
  controle->show();
  PuisFaire<TChampsSaisieSimple>([](TChampsSaisieSimple& AChamp) {
    QTest::keyClicks(&AChamp, "x");
    QTest::keyClick(&AChamp, Qt::Key_Escape);
  });
  QString texte = "ancien";
  EXPECT_FALSE(SaisirTexteDansControle(*controle, controle->rect(), texte, 0));
  // The typed "x" lived in the field alone; the caller's string is written when the input is
  // validated.
  EXPECT_EQ(texte, "ancien");
}

TEST_F(FormeSaisie, ACellOfAListIsEditedInPlaceUnlessAnInputRuns) {
  auto* liste = new TZavDrawAbstractList(&FForme);
  liste->setGeometry(0, 0, 300, 150);
  liste->show();
  QRect place;
  PuisFaire<TChampsSaisieSimple>([&](TChampsSaisieSimple& AChamp) {
    // Read while the field exists, because it is destroyed before the call returns.
    place = AChamp.geometry();
    // a second input over another cell ends this one instead
    QString autre;
    TypeToucheDeValidation sortieAutre = tvAucune;
    // The second request answers false and ends the input over cell 1, 1, which is why the gesture
    // needs no Return of its own.
    EXPECT_FALSE(
        SaisirTexteDansListe(liste, 2, 2, {}, autre, sortieAutre, nullptr, false, false, 0));
  });
  QString texte = "cellule";
  TypeToucheDeValidation sortie = tvAucune;
  // Validated by the second request rather than by a key, so the answer is true and the text is
  // unchanged.
  EXPECT_TRUE(SaisirTexteDansListe(liste, 1, 1, {}, texte, sortie, nullptr, false, false, 0));
  EXPECT_EQ(texte, "cellule");
  // The field covers exactly the rectangle the list gives for the cell.
  EXPECT_EQ(place, liste->RectCellule(1, 1));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(FormeSaisie, ARowAskedForDuringAnEditValidatesTheTypedValueAndStaysUnselected) {
  auto* liste = new TZavStringList(&FForme);
  liste->setGeometry(0, 0, 300, 150);
  liste->SetRowCount(20);
  liste->SetZavOptions(AvecMultiSelec | AvecModification);
  QString texte = "initial";
  bool validee = false;
  liste->AjouterColonne(
      "A", 80, "",
      TZavEditCellProcObj([&](TZavStringList* AListe, int32_t ACol, int32_t ARow,
                              TypeToucheDeValidation& AToucheFinale, bool& AContinuer) {
        // Queued inside the column's edit procedure, so that it runs in the loop of the input
        // opened just below, while the list is still handling the double click.
        PuisFaire<TChampsSaisieSimple>([AListe](TChampsSaisieSimple& AChamp) {
          QTest::keyClicks(&AChamp, "x");
          // another row clicked meanwhile
          AListe->SelectionnerLigneSeule({0, 9});
        });
        // Kept for the test, since this answer is produced deep inside the list's event handling.
        validee = SaisirTexteDansListe(AListe, ACol, ARow, {}, texte, AToucheFinale, nullptr, false,
                                       false, 0);
        AContinuer = false;
      }),
      nullptr, nullptr, nullptr);
  liste->SetFixedCols(0);
  liste->show();
  // Row 4 is selected beforehand. If row 9 were taken into account, it would replace this row in
  // the selection checked at the end.
  liste->AjouterLigneSelectionnee(4);
  const auto souris = [&](QEvent::Type AType) {
    const QPoint point = liste->RectCellule(0, 4).center();
    QMouseEvent evenement(AType, QPointF(point), liste->mapToGlobal(QPointF(point)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
    // sendEvent is synchronous: it returns once the list has handled the double click, hence after
    // the input has ended and validee has been set.
    QApplication::sendEvent(liste, &evenement);
  };
  souris(QEvent::MouseButtonDblClick);
  EXPECT_TRUE(validee);
  EXPECT_EQ(texte, "initialx");
  // The selection still holds row 4 alone, as row 9 was asked for during the edit.
  EXPECT_EQ(liste->Selection().Items(), std::vector<uint32_t>{4});
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A panel that looks like an edit, the way the settings pages show their values.
class SaisieDansControle : public FormeSaisie {
 protected:
  void SetUp() override {
    // The base puts the form on screen first. The panel, added to a visible form, then needs its
    // own show().
    FormeSaisie::SetUp();
    FPanneau = new TQSbsSkinPanelEdit(&FForme);
    FPanneau->setGeometry(10, 10, 120, 22);
    FPanneau->show();
  }

  TQSbsSkinPanelEdit* FPanneau = nullptr;
};

TEST_F(SaisieDansControle, TheTextIsTypedOverTheZoneThePanelGives) {
  QRect place;
  bool secondeRefusee = false;
  PuisFaire<TChampsSaisieSimple>([&](TChampsSaisieSimple& AChamp) {
    // The position is relative to the field's parent, the panel, which is why it can be compared
    // with the zone the panel gives.
    place = AChamp.geometry();
    QString autre = "autre";
    TypeToucheDeValidation sortieAutre = tvAucune;
    // a second entry ends this one, validated, instead of opening
    secondeRefusee =
        !SaisirTexteDansControle(*FPanneau, 0, false, {}, autre, sortieAutre, nullptr, false);
    EXPECT_EQ(autre, "autre");
  });
  QString texte = "ancien";
  // Starts on another value than the one expected, so that tvAucune at the end proves the call
  // wrote it.
  TypeToucheDeValidation sortie = tvRetour;
  EXPECT_TRUE(SaisirTexteDansControle(*FPanneau, 10, false, {}, texte, sortie,
                                      &FiltreRetourTabulation, false));
  EXPECT_TRUE(secondeRefusee);
  // The zone leaves 2 pixels at each side of the 120 wide panel and 1 above and below its height
  // of 22: 120 - 4 = 116 and 22 - 2 = 20.
  EXPECT_EQ(place, QRect(2, 1, 116, 20));
  EXPECT_EQ(place, FPanneau->GetZoneEdition());
  EXPECT_EQ(texte, "ancien");
  EXPECT_EQ(sortie, tvAucune);

  PuisFaire<TChampsSaisieSimple>([](TChampsSaisieSimple& AChamp) {
    // "ancien" has 6 characters and the maximum is 8, so "x" and "y" fit and "z" is dropped.
    QTest::keyClicks(&AChamp, "xyz");
    QTest::keyClick(&AChamp, Qt::Key_Backtab, Qt::ShiftModifier);
  });
  EXPECT_TRUE(SaisirTexteDansControle(*FPanneau, 8, false, {}, texte, sortie,
                                      &FiltreRetourTabulation, false));
  // the maximum length holds
  EXPECT_EQ(texte, "ancienxy");
  EXPECT_EQ(sortie, tvTabulationArriere);
}

TEST_F(SaisieDansControle, AControlWithoutAnEditZoneOpensNoField) {
  auto* nu = new QWidget(&FForme);
  nu->setGeometry(10, 40, 120, 22);
  nu->show();
  // Raised by either watcher and not lowered again, so one check at the end covers both calls.
  bool ouvert = false;
  // Would a field open, this finds and cancels it rather than leave the test waiting.
  const auto guetter = [&] {
    QTimer::singleShot(0, &FForme, [&] {
      ouvert = ouvert || Champ<QLineEdit>() != nullptr;
      // Cancels a field that should not have opened; when no input runs, this just answers false.
      TerminerSaisieCourante(true);
    });
  };
  guetter();
  QString texte = "ancien";
  TypeToucheDeValidation sortie = tvAucune;
  EXPECT_FALSE(SaisirTexteDansControle(*nu, 0, false, {}, texte, sortie, nullptr, false));
  int valeur = 4;
  // A watcher fires once, so the second call needs one of its own.
  guetter();
  EXPECT_FALSE(SaisirEntierDansControle(*nu, false, 0, nullptr, false, valeur, sortie, nullptr,
                                        false, false, 9));
  // The two calls return without turning a loop, so the watchers are still waiting. They must run
  // here, both to give their verdict and because they hold references to locals of this test.
  QApplication::processEvents();
  EXPECT_FALSE(ouvert);
  EXPECT_EQ(texte, "ancien");
  EXPECT_EQ(valeur, 4);
}

TEST_F(SaisieDansControle, ATimeIsTypedOverThePanel) {
  PuisFaire<TChampsSaisieHeure>([this](TChampsSaisieHeure& AChamp) {
    EXPECT_EQ(AChamp.geometry(), FPanneau->GetZoneEdition());
    // At position 0 the digit overwrites the "0" of "09:30", which gives 19:30 or 19.5 hours out
    // of 24.
    AChamp.setCursorPosition(0);
    QTest::keyClick(&AChamp, Qt::Key_1);
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  QString texte;
  TDateTime heure = 9.5 / 24;
  TypeToucheDeValidation sortie = tvAucune;
  EXPECT_TRUE(SaisirHeureDansControle(*FPanneau, QLatin1Char(':'), false, texte, heure, sortie,
                                      nullptr, false));
  EXPECT_EQ(texte, "19:30");
  EXPECT_NEAR(heure, 19.5 / 24, 1e-9);
  EXPECT_EQ(sortie, tvRetour);
}

// Messages lists what the user must have been told: empty when the number is accepted, one text
// when it is refused. Valeur is then the 3 the input started from.
struct TCasEntierDansControle {
  const char* Nom;
  const char* Frappe;
  bool Reponse;
  int Valeur;
  std::vector<std::string> Messages;
};

class EntierDansControleTest : public SaisieDansControle,
                               public testing::WithParamInterface<TCasEntierDansControle> {};

TEST_P(EntierDansControleTest, AnIntegerIsTypedOverThePanelWithinItsBounds) {
  const TCasEntierDansControle& cas = GetParam();
  // The same arrangement as for the integers typed over the form: messages are collected here, and
  // no box has to be closed.
  const TRef<TMessagesNotes> notes = Creer<TMessagesNotes>();
  const TRef<TPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>();
  pile->Empiler(TRef<IGestionMessageSimple>(notes.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     TRef<IInterface>(pile.get()));
  PuisFaire<TChampsSaisieEntier>([this, &cas](TChampsSaisieEntier& AChamp) {
    EXPECT_EQ(AChamp.geometry(), FPanneau->GetZoneEdition());
    // Selected so that the digits replace the 3 shown in the field.
    AChamp.selectAll();
    QTest::keyClicks(&AChamp, cas.Frappe);
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  // Given by address, this text takes the place of the default sentence about the bounds; the
  // title "Saisie incorrecte" stays in front of it.
  const QString message = "Entre -5 et 20.";
  int valeur = 3;
  TypeToucheDeValidation sortie = tvAucune;
  // The first true allows a sign, -5 is the minimum and the last argument the maximum. "21" and
  // "-6" are no longer than the bounds, so they can be typed, and are refused only when Return
  // ends the input.
  const bool reponse = SaisirEntierDansControle(*FPanneau, true, -5, &message, false, valeur,
                                                sortie, nullptr, false, false, 20);
  // Removed before the checks, so the registry no longer refers to this test's stack.
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  EXPECT_EQ(reponse, cas.Reponse);
  EXPECT_EQ(valeur, cas.Valeur);
  EXPECT_EQ(notes->Notes, cas.Messages);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EntierDansControleTest,
    testing::Values(TCasEntierDansControle{"DansLesBornes", "12", true, 12, {}},
                    TCasEntierDansControle{"Negatif", "-4", true, -4, {}},
                    TCasEntierDansControle{
                        "TropGrand", "21", false, 3, {"Saisie incorrecte: Entre -5 et 20."}},
                    TCasEntierDansControle{
                        "TropPetit", "-6", false, 3, {"Saisie incorrecte: Entre -5 et 20."}}),
    [](const testing::TestParamInfo<TCasEntierDansControle>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(FormeSaisie, AFailureReportedByTheLoopDuringTheInputEndsItAndIsShownAtOnce) {
  const TRef<TMessagesNotes> notes = Creer<TMessagesNotes>();
  const TRef<TPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>();
  pile->Empiler(TRef<IGestionMessageSimple>(notes.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     TRef<IInterface>(pile.get()));
  TBouclePrincipale boucle(cbParDefaut);
  // The services keep the address of a local object, so it has to be taken out again before the
  // test returns.
  TServicesApplication::Installer(&boucle);
  std::vector<std::string> duProgramme;
  // The program's own handler. It must stay silent during the input, which puts its handler in
  // this one's place, and be back afterwards.
  boucle.DefinirCrochetException(
      [&](std::exception_ptr) { duProgramme.emplace_back("programme"); });
  // Throws on each idle pass: once during the input, then once more after it to show which handler
  // is in force.
  boucle.DefinirCrochetIdle([]() -> bool { throw Exception("Panne pendant la saisie"); });
  uint8_t etat = 0;
  PuisFaire<TChampsSaisieSimple>([&](TChampsSaisieSimple& AChamp) {
    QTest::keyClicks(&AChamp, "x");
    // The pass is run by hand because Qt's loop, not this one, is turning. The exception is caught
    // by the loop and given to the input's handler, so it does not come out here.
    boucle.ExecuterPassesAvantAttente();
    // Read at once, while the input that failed is still the current one.
    etat = GestionSaisieEnCours().EtatFinSaisie();
  });
  QString texte = "avant";
  TypeToucheDeValidation sortie = tvAucune;
  const bool reponse = SaisirTexte(&FForme, QRect(10, 10, 100, 20), 0, {}, texte, sortie, false,
                                   nullptr, false, false);
  EXPECT_FALSE(reponse);
  EXPECT_EQ(etat, KSaisieErreur);
  // An input ended by a failure is treated as cancelled: the typed "x" is dropped.
  EXPECT_EQ(texte, "avant");
  // The text before the colon is the title, empty for a failure, where a refused number has
  // "Saisie incorrecte".
  EXPECT_EQ(notes->Notes, std::vector<std::string>{": Panne pendant la saisie"});
  EXPECT_TRUE(duProgramme.empty());
  // the program's own handler is back
  boucle.ExecuterPassesAvantAttente();
  EXPECT_EQ(duProgramme, std::vector<std::string>{"programme"});
  // Still the single message from the input: the second failure went to the program alone.
  EXPECT_EQ(notes->Notes.size(), 1U);
  // Done before boucle is destroyed at the end of the test, so that the services do not keep its
  // address.
  TServicesApplication::Installer(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

TEST_F(FormeSaisie, AFailureOfATaskPostedDuringTheInputEndsItAndIsShownAtOnce) {
  const TRef<TMessagesNotes> notes = Creer<TMessagesNotes>();
  const TRef<TPileGestionMessageSimple> pile = Creer<TPileGestionMessageSimple>();
  pile->Empiler(TRef<IGestionMessageSimple>(notes.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     TRef<IInterface>(pile.get()));
  // This time the failure comes from a posted task instead of the idle hook, so no pass has to be
  // run by hand.
  TBouclePrincipale boucle(cbParDefaut);
  TServicesApplication::Installer(&boucle);
  std::vector<std::string> duProgramme;
  boucle.DefinirCrochetException(
      [&](std::exception_ptr) { duProgramme.emplace_back("programme"); });
  PuisFaire<TChampsSaisieSimple>([&](TChampsSaisieSimple& AChamp) {
    QTest::keyClicks(&AChamp, "x");
    // Qt's loop runs the program's posted tasks
    boucle.Poster([] { throw Exception("Tache en panne"); });
    // Should the failure go unseen, the input is cancelled rather than left waiting.
    QTimer::singleShot(0, &FForme, [] {
      // State 0 means that the failure did not reach the input. The cancelling keeps the test from
      // hanging; the missing message then makes it fail.
      if (GestionSaisieEnCours().EtatFinSaisie() == 0) TerminerSaisieCourante(true);
    });
  });
  QString texte = "avant";
  TypeToucheDeValidation sortie = tvAucune;
  EXPECT_FALSE(SaisirTexte(&FForme, QRect(10, 10, 100, 20), 0, {}, texte, sortie, false, nullptr,
                           false, false));
  EXPECT_EQ(texte, "avant");
  EXPECT_EQ(notes->Notes, std::vector<std::string>{": Tache en panne"});
  // A failure told by the input must not be reported a second time by the program's handler.
  EXPECT_TRUE(duProgramme.empty());
  TServicesApplication::Installer(nullptr);
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

TEST(SaisieFormeArrondieTest, EscapeInAFieldCancelsTheInputAndLeavesTheWindowOpen) {
  essai::AssurerApplication();
  TQSCustomFormArrondie forme;
  forme.resize(300, 200);
  forme.show();
  forme.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&forme));
  // The object that shows the window its keys before the focused control gets them. It is looked
  // up before the input, to compare its setting during and after.
  auto* apercu = forme.findChild<TApercuTouches*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(apercu, nullptr);
  bool apercuPendant = true;
  QTimer::singleShot(0, &forme, [&] {
    auto* champ = forme.findChild<TChampsSaisieSimple*>();
    ASSERT_NE(champ, nullptr);
    // With the preview left on, the window would take Escape as a request to close before the
    // field saw it. The input switches it off for as long as it runs.
    apercuPendant = apercu->KeyPreview;
    QTest::keyClicks(champ, "x");
    QTest::keyClick(champ, Qt::Key_Escape);
  });
  QString texte = "avant";
  TypeToucheDeValidation sortie = tvAucune;
  // The parent of the field is the window's client area, yet the preview switched off belongs to
  // the window above it.
  EXPECT_FALSE(SaisirTexte(forme.Client(), QRect(10, 40, 100, 20), 0, {}, texte, sortie, false,
                           nullptr, false, false));
  EXPECT_EQ(texte, "avant");
  EXPECT_FALSE(apercuPendant);
  // Put back even though the input was cancelled; otherwise the window would stop answering its
  // keys.
  EXPECT_TRUE(apercu->KeyPreview);
  EXPECT_TRUE(forme.isVisible());
  // outside an input Escape closes the window again
  QTest::keyClick(forme.Client(), Qt::Key_Escape);
  EXPECT_FALSE(forme.isVisible());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(FormeSaisie, TheListsOptionEndsACellsValueOnTheRightArrowAsReturn) {
  auto* liste = new TZavDrawAbstractList(&FForme);
  liste->setGeometry(0, 0, 300, 150);
  liste->show();
  for (const bool option : {false, true}) {
    // The list chooses the ending keys from this option, as the call below passes no filter.
    liste->AvecFiltreRetourTabulationDroite = option;
    PuisFaire<TChampsSaisieSimple>([](TChampsSaisieSimple& AChamp) {
      // Right can end the input only from the end of the text, so the caret is placed there
      // without selecting.
      AChamp.end(false);
      QTest::keyClick(&AChamp, Qt::Key_Right);
      // With the option on, Right has already ended the input and nothing more is typed, which
      // leaves "mot". With it off, the state is still 0, and the "z" proves that the field went on
      // taking keys.
      if (GestionSaisieEnCours().EtatFinSaisie() == 0) {
        QTest::keyClicks(&AChamp, "z");
        QTest::keyClick(&AChamp, Qt::Key_Return);
      }
    });
    // Declared inside the loop, so the second turn does not start from the "motz" of the first.
    QString texte = "mot";
    TypeToucheDeValidation sortie = tvAucune;
    EXPECT_TRUE(SaisirTexteDansListe(liste, 1, 1, {}, texte, sortie, nullptr, false, false, 0));
    EXPECT_EQ(texte, option ? "mot" : "motz") << option;
    EXPECT_EQ(sortie, tvRetour);
  }
}

TEST_F(FormeSaisie, AnInputCountsAsVisibleOnlyWhileItsFieldIsShown) {
  EXPECT_FALSE(SaisieEnCoursVisible());
  bool pendant = false;
  PuisFaire<TChampsSaisieSimple>([&](TChampsSaisieSimple& AChamp) {
    // Asked from inside the input, the only time the answer can be true.
    pendant = SaisieEnCoursVisible();
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  QString texte = "a";
  TypeToucheDeValidation sortie = tvAucune;
  EXPECT_TRUE(SaisirTexte(&FForme, QRect(10, 10, 100, 20), 0, {}, texte, sortie, false, nullptr,
                          false, false));
  EXPECT_TRUE(pendant);
  EXPECT_FALSE(SaisieEnCoursVisible());
  // a field placed on an empty rectangle stays hidden
  PuisFaire<TChampsSaisieSimple>([&](TChampsSaisieSimple& AChamp) {
    pendant = SaisieEnCoursVisible();
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  // An input on an empty rectangle still runs and takes keys, hence the true answer. Only its
  // visibility differs.
  EXPECT_TRUE(SaisirTexte(&FForme, QRect(), 0, {}, texte, sortie, false, nullptr, false, false));
  // pendant was true after the first input, so false here also proves that the second gesture ran.
  EXPECT_FALSE(pendant);
}

}  // namespace
}  // namespace calvane
