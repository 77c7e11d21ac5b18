/*
 * Drives a dialogue box through its public calls and through simulated mouse and key events, then
 * checks its modal result, placement, layout and button states. Tests that need an answer go
 * through Montrer, which queues an action and then blocks in ShowModal, so the action runs inside
 * the modal loop and has to close the box before the test can go on. Layout tests skip that loop
 * and read the sizes directly. The heights they expect add up from the title, a gap of 4, the
 * client area and 34 for the button row.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/dialogues/QSBoiteDeDialogue.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

using enum TQSBDBouton;

class BoiteDeDialogueTest : public testing::Test {
 protected:
  // Qt needs an application object before a widget is built, so this runs ahead of each test body.
  void SetUp() override { essai::AssurerApplication(); }

  // Shows the box modally and runs AAction once it is shown; the modal result.
  static int Montrer(TQSCustomBoiteDeDialogue& ABoite,
                     const std::function<void(TQSCustomBoiteDeDialogue&)>& AAction) {
    // The timer has to be queued before ShowModal, which blocks. The action is copied into the
    // closure, while the box is held by reference and also serves as the timer's context, so
    // nothing fires if the box is destroyed first.
    QTimer::singleShot(0, &ABoite, [&ABoite, AAction] { AAction(ABoite); });
    return ABoite.ShowModal();
  }
};

// A plain frame of that size.
TClasseCadre CadreDeTaille(int ALargeur, int AHauteur) {
  // The sizes are captured by value because the box calls this factory after CadreDeTaille has
  // returned. The frame belongs to the parent it is given, so nobody here deletes it.
  return [ALargeur, AHauteur](QWidget* AParent) {
    auto* cadre = new TQSFrame(AParent);
    cadre->resize(ALargeur, AHauteur);
    return cadre;
  };
}

struct CasFermeture {
  TQSBDBoutons Boutons;
  TQSBDBouton Clic;  // QSBAucun: Esc
  int Resultat;
};

class FermetureTest : public BoiteDeDialogueTest,
                      public testing::WithParamInterface<CasFermeture> {};

TEST_P(FermetureTest, TheButtonOrEscapeThatClosesGivesItsResult) {
  const CasFermeture& cas = GetParam();
  TQSCustomBoiteDeDialogue boite(nullptr, cas.Boutons, "Question", nullptr, nullptr);
  // Holding the case by reference is fine here, as Montrer returns only after the closure has run.
  const int resultat = Montrer(boite, [&cas](TQSCustomBoiteDeDialogue& ABoite) {
    if (cas.Clic == QSBAucun)
      QTest::keyClick(&ABoite, Qt::Key_Escape);
    else
      QTest::mouseClick(ABoite.BoutonDialogue(cas.Clic), Qt::LeftButton, {}, QPoint(5, 5));
  });
  EXPECT_EQ(resultat, cas.Resultat);
  EXPECT_FALSE(boite.isVisible());
}

// The Escape rows show which answer wins: 7 for Yes/No, 2 for OK/Cancel, 13 rather than 7 when
// NoToAll stands beside No, and 1 for a box without buttons. QSBFermer and QSBRappErr answer 1
// like OK, and QSBSuppression answers 6 like Yes.
INSTANTIATE_TEST_SUITE_P(Boutons, FermetureTest,
                         testing::Values(CasFermeture{{QSBYes, QSBNo}, QSBYes, 6},
                                         CasFermeture{{QSBYes, QSBNo}, QSBNo, 7},
                                         CasFermeture{{QSBYes, QSBNo}, QSBAucun, 7},
                                         CasFermeture{{QSBOK, QSBCancel}, QSBOK, 1},
                                         CasFermeture{{QSBOK, QSBCancel}, QSBCancel, 2},
                                         CasFermeture{{QSBOK, QSBCancel}, QSBAucun, 2},
                                         CasFermeture{{QSBYes, QSBNoToAll, QSBNo}, QSBAucun, 13},
                                         CasFermeture{{}, QSBAucun, 1},
                                         CasFermeture{{QSBFermer}, QSBFermer, 1},
                                         CasFermeture{{QSBRappErr}, QSBRappErr, 1},
                                         CasFermeture{{QSBSuppression}, QSBSuppression, 6}));

TEST_F(BoiteDeDialogueTest, ABoxNobodyPlacedOpensOverTheActiveWindow) {
  QWidget fenetre;
  fenetre.setGeometry(400, 300, 800, 600);
  fenetre.show();
  fenetre.activateWindow();
  // Activation comes back from the window system later, so the test waits for it; otherwise the
  // box could open with no active window to centre on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  TQSCustomBoiteDeDialogue boite(nullptr, {QSBOK}, "Résultat", nullptr, nullptr);
  QPoint centre;
  Montrer(boite, [&centre](TQSCustomBoiteDeDialogue& ABoite) {
    // The position is read while the box is on screen, after ShowModal has placed it.
    centre = ABoite.frameGeometry().center();
    ABoite.close();
  });
  // The horizontal and vertical offsets are summed: 2 and 2 pass, 3 and 2 fail. This leaves room
  // for rounding when the sizes are halved.
  EXPECT_LE((centre - fenetre.frameGeometry().center()).manhattanLength(), 4)
      << centre.x() << "," << centre.y();
}

TEST_F(BoiteDeDialogueTest, ClosedWithoutAButtonItAnswersZero) {
  // A plain close() must stay distinct from a button's answer: 0 here, whereas pressing OK gives
  // 1.
  TQSCustomBoiteDeDialogue boite(nullptr, {QSBOK}, "Temps", nullptr, nullptr);
  EXPECT_EQ(Montrer(boite, [](TQSCustomBoiteDeDialogue& ABoite) { ABoite.close(); }), 0);
}

// The title's button gives the same 7 as Escape does on a Yes/No box, and its event must fire
// exactly once.
TEST_F(BoiteDeDialogueTest, TheTitleCloseButtonCancelsAndTellsItsEvent) {
  TQSCustomBoiteDeDialogue boite(nullptr, {QSBYes, QSBNo}, "Question", nullptr, nullptr);
  int fermetures = 0;
  boite.OnBoutonFermerTitreClick = [&fermetures](QObject*) { ++fermetures; };
  const int resultat = Montrer(boite, [](TQSCustomBoiteDeDialogue& ABoite) {
    QTest::mouseClick(ABoite.PanelTitre()->BoutonFermerControle(), Qt::LeftButton, {},
                      QPoint(5, 5));
  });
  EXPECT_EQ(resultat, 7);
  EXPECT_EQ(fermetures, 1);
}

TEST_F(BoiteDeDialogueTest, YesIsLeftOfNoAndTheRowSetsTheMinimumWidth) {
  // No is listed before Yes and QSBAucun is added on purpose: the order given must not decide the
  // layout, and QSBAucun must neither create a button nor remain in the set.
  TQSCustomBoiteDeDialogue boite(nullptr, {QSBNo, QSBYes, QSBAucun}, "Question", nullptr, nullptr);
  TQSbsSkinButton* oui = boite.BoutonDialogue(QSBYes);
  TQSbsSkinButton* non = boite.BoutonDialogue(QSBNo);
  ASSERT_NE(oui, nullptr);
  ASSERT_NE(non, nullptr);
  EXPECT_EQ(boite.BoutonDialogue(QSBAucun), nullptr);
  EXPECT_FALSE(boite.Boutons().Contient(QSBAucun));
  EXPECT_EQ(oui->Caption(), "&Oui");
  EXPECT_EQ(non->Caption(), "&Non");
  // The strict comparison demands at least one free pixel between the two buttons, and the next
  // check puts No flush with the panel's right edge.
  EXPECT_LT(oui->x() + oui->width(), non->x());
  EXPECT_EQ(non->x() + non->width(), boite.PanelBoutons()->width());
  // without skin data each button counts two more pixels
  const int rangee = 1 + oui->width() + 2 + non->width() + 2;
  // The extra 16 is the same 2 * 8 that the height checks subtract. Two buttons of 75 pixels would
  // make a row of 1 + 75 + 2 + 75 + 2 = 155 and a minimum width of 171.
  EXPECT_EQ(boite.minimumWidth(), rangee + 16);
  EXPECT_GE(boite.width(), rangee + 16);
}

TEST_F(BoiteDeDialogueTest, TheClientHeightLeavesRoomForTheTitleAndTheButtons) {
  TQSCustomBoiteDeDialogue boite(nullptr, {QSBOK}, "Hauteur", nullptr, nullptr);
  // The totals below hold only for a title on one line, hence the hard stop if it is not 22 high.
  ASSERT_EQ(boite.PanelTitre()->height(), 22);
  boite.SetClientHeight(100);
  EXPECT_EQ(boite.ClientHeight(), 100);
  // 22 for the title, 4 for the gap, 100 for the client area and 34 for the buttons make 160.
  EXPECT_EQ(boite.height() - 2 * 8, 160);
  EXPECT_EQ(boite.PanelClient()->height(), 100);
  EXPECT_EQ(boite.PanelBoutons()->y(), boite.PanelClient()->y() + 100);
  boite.SetBoutons({});
  EXPECT_EQ(boite.ClientHeight(), 100);
  // Removing the buttons takes their 34 off the window, 160 - 34 = 126, and leaves the client
  // height alone.
  EXPECT_EQ(boite.height() - 2 * 8, 126);
  EXPECT_TRUE(boite.PanelBoutons()->isHidden());
}

// A caption too wide for a narrow box wraps and the title grows: the window grows with it,
// the frame keeps its size; a wider window unwraps it and gives the height back.
TEST_F(BoiteDeDialogueTest, ATitleThatChangesHeightMovesTheWindowNotTheFrame) {
  TQSCustomBoiteDeDialogue boite(
      nullptr, {QSBOK}, "Un titre bien trop long pour une boîte aussi étroite que celle-ci",
      CadreDeTaille(120, 80), nullptr);
  boite.show();
  const int titre = boite.PanelTitre()->height();
  // Confirms that the caption did wrap; with a title of 22 the rest would prove nothing.
  ASSERT_GT(titre, 22);
  EXPECT_EQ(boite.Cadre()->size(), QSize(120, 80));
  EXPECT_EQ(boite.ClientHeight(), 80);
  EXPECT_EQ(boite.height() - 2 * 8, titre + 4 + 80 + 34);
  // Widening the client area stretches the frame to 700 but keeps its height of 80, so the
  // window's inner height falls to 22 + 4 + 80 + 34 = 140.
  boite.SetClientWidth(700);
  EXPECT_EQ(boite.PanelTitre()->height(), 22);
  EXPECT_EQ(boite.Cadre()->size(), QSize(700, 80));
  EXPECT_EQ(boite.height() - 2 * 8, 22 + 4 + 80 + 34);
  boite.close();
}

// The house look: a light violet window, a dark violet border and title.
TEST_F(BoiteDeDialogueTest, APlainBoxIsVioletAroundAVioletTitle) {
  TQSCustomBoiteDeDialogue boite(nullptr, {QSBOK}, "Violette", nullptr, nullptr);
  EXPECT_EQ(boite.Color(), 0x00E5B8D4U);
  EXPECT_EQ(boite.GetCouleurBordure()->CouleurActive(), 0x00B3508DU);
  EXPECT_EQ(boite.PanelTitre()->Couleur(), 0x00B3508DU);
}

TEST_F(BoiteDeDialogueTest, TheWindowTakesTheSizeOfItsFrame) {
  TQSCustomBoiteDeDialogue boite(nullptr, {QSBOK}, "Cadre", CadreDeTaille(350, 140), nullptr);
  EXPECT_EQ(boite.ClientWidth(), 350);
  EXPECT_EQ(boite.ClientHeight(), 140);
  EXPECT_EQ(boite.Cadre()->size(), QSize(350, 140));
  // The lookup finds the box from a widget inside it, and gives null for a widget that belongs to
  // no box.
  EXPECT_EQ(TQSCustomBoiteDeDialogue::TrouverBoiteDeDialogue(boite.Cadre()), &boite);
  QWidget ailleurs;
  EXPECT_EQ(TQSCustomBoiteDeDialogue::TrouverBoiteDeDialogue(&ailleurs), nullptr);
  // Without a frame class the frame is dropped and the client area goes from 350 by 140 to 300 by
  // 100.
  boite.SetClassOfCadre(nullptr);
  EXPECT_EQ(boite.Cadre(), nullptr);
  EXPECT_EQ(boite.ClientHeight(), 100);
  EXPECT_EQ(boite.ClientWidth(), 300);
}

TEST_F(BoiteDeDialogueTest, ADisabledButtonIsGreyedInItsPlaceAndItsEventRunsOnClick) {
  TQSCustomBoiteDeDialogue boite(nullptr, {QSBOK, QSBCancel}, "Actif", nullptr, nullptr);
  TQSbsSkinButton* valider = boite.BoutonDialogue(QSBOK);
  const QRect place = valider->geometry();
  boite.SetBoutonActif(QSBOK, false);
  EXPECT_FALSE(valider->isEnabled());
  EXPECT_FALSE(boite.GetBoutonActif(QSBOK));
  EXPECT_EQ(valider->geometry(), place);
  // QSBAucun has no button behind it, so enabling it does nothing and it still reads as inactive.
  boite.SetBoutonActif(QSBAucun, true);
  EXPECT_FALSE(boite.GetBoutonActif(QSBAucun));
  // The button has to be enabled again before the click, since a disabled widget does not react to
  // the mouse.
  boite.SetBoutonActif(QSBOK, true);
  int clics = 0;
  boite.SetOnBoutonClick(QSBOK, [&clics](QObject*) { ++clics; });
  const int resultat = Montrer(boite, [valider](TQSCustomBoiteDeDialogue&) {
    QTest::mouseClick(valider, Qt::LeftButton, {}, QPoint(5, 5));
  });
  EXPECT_EQ(resultat, 1);
  // The handler runs in addition to the closing, not instead of it: one click gives both the
  // result 1 and one call.
  EXPECT_EQ(clics, 1);
}

TEST_F(BoiteDeDialogueTest, OnlyAResizeableBoxResizesByItsEdges) {
  TQSCustomBoiteDeDialogue boite(nullptr, {QSBOK}, "Bords", nullptr, nullptr);
  // Three pixels inside the right edge and 40 down, away from the top corner, so that the point
  // can only belong to the side edge or the client area.
  const QPoint droite(boite.width() - 3, 40);
  EXPECT_EQ(boite.ZoneSous(droite), TZoneFormeArrondie::zfClient);
  boite.SetResizeable(true);
  EXPECT_EQ(boite.ZoneSous(droite), TZoneFormeArrondie::zfDroite);
  essai::GarderCapture(&boite, "boite_de_dialogue");
}

}  // namespace
}  // namespace calvane
