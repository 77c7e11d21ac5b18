/*
 * Builds waiting screens through their factory and checks the size, button and trace that follow
 * from the parts asked for. One table of cases covers the screen while still hidden; the other
 * tests append trace lines and wait for the closing, where showing the screen disables the other
 * windows and hiding it enables them again.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <memory>

#include "ui/controls/QSSkinMemo.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/formes/QSFichePatienceTrace.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

struct TCasFichePatience {
  const char* Nom;
  bool Gauge, Interruption, Trace;
  // LargeurMin is a floor: a longer message widens the screen beyond it.
  int Hauteur, LargeurMin;
  const char* Bouton;
  bool BoutonVisible;
};

class TailleFichePatience : public testing::TestWithParam<TCasFichePatience> {};

// Each part adds its height; a trace widens the screen to 590 at least, else 250.
TEST_P(TailleFichePatience, ThePartsShownGiveTheSizeAndTheButtonsCaption) {
  essai::AssurerApplication();
  const TCasFichePatience& cas = GetParam();
  const std::unique_ptr<TFichePatience> fiche(CreerFichePatience(
      nullptr, "Calvane", "Sauvegarde de la base", cas.Gauge, cas.Interruption, cas.Trace, false));
  EXPECT_EQ(fiche->Caption(), "Calvane");
  EXPECT_FALSE(fiche->isVisible());
  // 51 for the text, 45 for the gauge, 44 for the interruption and 300 for the trace; the four
  // together make 440.
  EXPECT_EQ(fiche->ClientHeight(), cas.Hauteur);
  // Measured with the panel's own font, since the width of the text depends on the fonts
  // installed.
  EXPECT_EQ(fiche->ClientWidth(),
            std::max(cas.LargeurMin,
                     QFontMetrics(fiche->PanelTexte()->font())
                             .horizontalAdvance(QStringLiteral("Sauvegarde de la base")) +
                         2 * TFichePatience::KBordurePanelPere + 10));
  EXPECT_EQ(fiche->BtnInterrompre()->Caption().toStdString(), cas.Bouton);
  EXPECT_EQ(fiche->BtnInterrompre()->isEnabled(), cas.Interruption);
  // isHidden, because isVisible would be false for a part of a screen not yet shown.
  EXPECT_EQ(!fiche->PanelBouton()->isHidden(), cas.BoutonVisible);
  EXPECT_EQ(fiche->ModeFermeture(), !cas.Interruption);
  essai::GarderCapture(fiche.get(), QString("FichePatience") + cas.Nom);
}

// Nom ends the test's name, so it must be unique and made of ASCII letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cas, TailleFichePatience,
    testing::Values(
        TCasFichePatience{"TraceSansInterruption", false, false, true, 51 + 300, 590, "&Fermer",
                          true},
        TCasFichePatience{"JaugeEtInterruption", true, true, false, 51 + 45 + 44, 250,
                          "&Interrompre", true},
        TCasFichePatience{"Tout", true, true, true, 51 + 45 + 44 + 300, 590, "&Interrompre",
                          true},
        TCasFichePatience{"MessageSeul", false, false, false, 51, 250, "&Fermer", false}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(FichePatience, NewLinesGoBelowOrOnTop) {
  essai::AssurerApplication();
  for (const bool enHaut : {false, true}) {
    const std::unique_ptr<TFichePatience> fiche(
        CreerFichePatience(nullptr, "", "", false, false, true, enHaut));
    fiche->AjouterTrace("un\n");
    fiche->AjouterTrace("deux\n");
    EXPECT_EQ(fiche->Memo1()->toPlainText().toStdString(), enHaut ? "deux\nun\n" : "un\ndeux\n");
  }
}

// Shown, the screen disables the other windows; the wait for its closing ends with the button
// or when the program hides it, the windows enabled again.
TEST(FichePatience, TheWaitForClosingEndsWithTheButtonOrWhenHidden) {
  essai::AssurerApplication();
  QWidget autre;
  autre.show();
  for (const bool parLeBouton : {true, false}) {
    SCOPED_TRACE(parLeBouton);
    const std::unique_ptr<TFichePatience> fiche(
        CreerFichePatience(nullptr, "Calvane", "Erreur", false, false, true, false));
    fiche->show();
    EXPECT_FALSE(autre.isEnabled());
    EXPECT_EQ(fiche->FenetresDesactivees(), std::vector<QWidget*>{&autre});
    fiche->AjouterTrace("La base est introuvable.\n");
    TFichePatience* cible = fiche.get();
    // Runs inside the loop of AttendreFermeture; with cible as context the shot is dropped if the
    // screen is destroyed first.
    QTimer::singleShot(0, cible, [cible, parLeBouton] {
      if (parLeBouton)
        QTest::mouseClick(cible->BtnInterrompre(), Qt::LeftButton, {}, QPoint(5, 5));
      else
        cible->hide();
    });
    // Blocks until the click or the hide, and adds "Fin de traitement" to the trace.
    fiche->AttendreFermeture();
    EXPECT_EQ(fiche->BtnInterrompre()->Caption(), "&Fermer");
    EXPECT_TRUE(fiche->BtnInterrompre()->isEnabled());
    EXPECT_EQ(fiche->Memo1()->toPlainText().toStdString(),
              "La base est introuvable.\nFin de traitement\n");
    EXPECT_TRUE(fiche->Interrompu());
    // Without effect in the second round, where the screen is hidden already.
    fiche->hide();
    EXPECT_TRUE(autre.isEnabled());
  }
}

}  // namespace
}  // namespace calvane
