/*
 * Paints a small list off screen and checks what it asks of its owner, which states it hands to
 * the cells and which colours land on chosen pixels. The owner's callbacks log their calls in
 * Traces and EtatsLigne1; Peinte() empties both before it grabs the widget, so the expectations
 * after it concern that painting. Each test creates the application before its first widget. Pixel
 * positions follow from cells of 64 by 19 pixels, plus one pixel per line when lines are on.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "ui/listes/ZavCustomAbstractList.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// An owner of 100 rows of 19 pixels that records what the list asks while painting.
class TListeTracee : public TZavDrawAbstractList {
 public:
  // Row 0 holds the titles, so 101 rows leave 100 for data.
  explicit TListeTracee(QWidget* AParent = nullptr) : TZavDrawAbstractList(AParent) {
    SetRowCount(101);
    SurSauverPointeurs = [this](QObject*) { Traces.push_back("Sauver"); };
    SurRestaurerPointeurs = [this](QObject*) { Traces.push_back("Restaurer"); };
    SurAccederAuPremier = [this](QObject*, TListCoord ACellule) {
      Traces.push_back("Premier " + std::to_string(ACellule.X) + "," + std::to_string(ACellule.Y));
    };
    SurAvancer = [this](QObject*, TListCoord ACellule) {
      Traces.push_back("Avancer " + std::to_string(ACellule.X) + "," + std::to_string(ACellule.Y));
    };
    OnDrawCell = [this](QObject*, int32_t AColonne, int32_t ALigne, QRect&,
                        TListZavDrawState AEtat) {
      // Column 0 is fixed and column 1 holds data, so row 1 gives one state from each kind of
      // zone, in painting order.
      if (ALigne == 1 && AColonne <= 1) {
        EtatsLigne1.push_back(AEtat);
      }
    };
  }
  void Selectionner(uint32_t ANumero) { FSelection.Add(ANumero); }
  // Sets the operation directly, without going through the user action that starts a creation.
  void DemarrerCreation() { FOperationEnCours = AvecCreation; }

  std::vector<std::string> Traces;
  std::vector<TListZavDrawState> EtatsLigne1;
};

QImage Peinte(TListeTracee& AListe) {
  AListe.Traces.clear();
  AListe.EtatsLigne1.clear();
  return AListe.grab().toImage();
}

TEST(PeintureListeTest, TheOwnerWalksItsRecordsOncePerZoneWithDataRows) {
  essai::AssurerApplication();
  TListeTracee liste;
  liste.resize(200, 78);
  Peinte(liste);
  // rows of 19 + 1: the titles, then three data rows and a cut one (top 60 < 78)
  const std::vector<std::string> attendues{
      "Sauver", "Premier 0,1", "Avancer 0,2", "Avancer 0,3", "Restaurer",
      "Sauver", "Premier 1,1", "Avancer 1,2", "Avancer 1,3", "Restaurer"};
  EXPECT_EQ(liste.Traces, attendues);
}

TEST(PeintureListeTest, AGreyListDarkensItsDataLinesAndOnlyDataCellsShowTheSelection) {
  essai::AssurerApplication();
  TListeTracee liste;
  liste.resize(200, 78);
  liste.SetColor(0xC0C0C0);
  liste.Selectionner(1);
  const QImage image = Peinte(liste);
  // the data zone's vertical line after column 1 (65 + 64), within row 2
  EXPECT_EQ(image.pixelColor(129, 50), QColor(0x80, 0x80, 0x80));
  // the fixed zones keep black lines
  EXPECT_EQ(image.pixelColor(64, 50), QColor(0, 0, 0));
  // Row 1 covers y 20 to 38. Once it is selected, its data cell at x 100 takes the selection
  // colour while its fixed cell at x 30 keeps clBtnFace; row 2, at y 50, is not selected.
  EXPECT_EQ(image.pixelColor(100, 30), CouleurAffichee(liste.CouleurSelection()));
  EXPECT_EQ(image.pixelColor(30, 30), CouleurAffichee(clBtnFace));
  EXPECT_EQ(image.pixelColor(100, 50), QColor(0xC0, 0xC0, 0xC0));
  // The fixed cell is still told that its row is selected, though its background does not show it.
  EXPECT_EQ(liste.EtatsLigne1, (std::vector<TListZavDrawState>{gdFixed | gdSelected, gdSelected}));
  essai::GarderCapture(&liste, "ListeZonesSelection");
  liste.SetColor(0xFFFFFF);
  EXPECT_EQ(Peinte(liste).pixelColor(129, 50), QColor(0xC0, 0xC0, 0xC0));
  // without its option a line takes the zone's colour
  liste.SetOptions(static_cast<TListOptions>(liste.Options() & ~goVertLine));
  EXPECT_EQ(Peinte(liste).pixelColor(129, 50), QColor(0xFF, 0xFF, 0xFF));
  // With this option row 1, added to the selection above, is neither reported as selected nor
  // coloured.
  liste.SetZavOptions(SansSelection);
  const QImage sans = Peinte(liste);
  EXPECT_EQ(liste.EtatsLigne1, (std::vector<TListZavDrawState>{gdFixed, 0}));
  EXPECT_EQ(sans.pixelColor(100, 30), QColor(0xFF, 0xFF, 0xFF));
}

TEST(PeintureListeTest, WithoutLinesTheCellsTouch) {
  essai::AssurerApplication();
  TListeTracee liste;
  liste.resize(200, 78);
  liste.SetOptions(0);
  liste.SetListLineWidth(0);
  liste.Ctl3D = false;
  liste.SetColor(0x00FF00);
  const QImage image = Peinte(liste);
  // column 1 starts at 64, row 1 at 19: no pixel between them
  EXPECT_EQ(image.pixelColor(64, 19), QColor(0, 0xFF, 0));
  EXPECT_EQ(image.pixelColor(63, 19), CouleurAffichee(clBtnFace));
  EXPECT_EQ(liste.RectCellule(1, 1), QRect(64, 19, 64, 19));
}

TEST(PeintureListeTest, TheAreaBeyondTheCellsTakesTheEmptyColour) {
  essai::AssurerApplication();
  TListeTracee liste;
  liste.SetColCount(2);
  liste.SetRowCount(3);
  liste.resize(200, 100);
  liste.SetColor(0x00FF00);
  const QImage image = Peinte(liste);
  // two columns end at 130, three rows at 60: the rest shows the list's colour
  EXPECT_EQ(image.pixelColor(150, 10), QColor(0, 0xFF, 0));
  EXPECT_EQ(image.pixelColor(10, 80), QColor(0, 0xFF, 0));
  // set outside the custom mode, a colour is not kept
  liste.SetCouleurFondVide(0xFF0000);
  liste.SetModeCouleursPerso(true);
  EXPECT_EQ(Peinte(liste).pixelColor(150, 10), CouleurAffichee(clWindow));
  liste.SetCouleurFondVide(0x0000FF);
  EXPECT_EQ(Peinte(liste).pixelColor(150, 10), QColor(0xFF, 0, 0));
}

// Whether some pixel of the creation row is dark: the prompt's text.
bool InviteDessinee(const QImage& AImage) {
  for (int x = 0; x < AImage.width(); ++x) {
    for (int y = 1; y < 18; ++y) {
      if (AImage.pixelColor(x, y).lightness() < 80) {
        return true;
      }
    }
  }
  return false;
}

TEST(PeintureListeTest, TheCreationPromptShowsOnlyInCustomColoursAndNotWhileCreating) {
  essai::AssurerApplication();
  TListeTracee liste;
  liste.resize(300, 78);
  liste.SetOptions(0);
  liste.Ctl3D = false;
  liste.SetZavOptions(AvecCreation);
  liste.LibelleCreationCourt = "Nouveau";
  const QImage simple = Peinte(liste);
  EXPECT_FALSE(InviteDessinee(simple));
  EXPECT_EQ(simple.pixelColor(100, 10), CouleurAffichee(liste.CreateColor()));
  liste.SetModeCouleursPerso(true);
  const QImage perso = Peinte(liste);
  EXPECT_TRUE(InviteDessinee(perso));
  essai::GarderCapture(&liste, "ListeInviteCreation");
  liste.DemarrerCreation();
  EXPECT_FALSE(InviteDessinee(Peinte(liste)));
}

TEST(PeintureListeTest, APromptWiderThanTheRowStopsThreePixelsBeforeItsEnd) {
  essai::AssurerApplication();
  TListeTracee liste;
  liste.resize(90, 78);
  liste.SetOptions(0);
  liste.SetModeCouleursPerso(true);
  liste.SetZavOptions(AvecCreation);
  liste.LibelleCreationCourt = "Nouveau nouveau nouveau nouveau";
  const QImage image = Peinte(liste);
  // The last three columns scanned, droite - 3 to droite - 1, must stay blank. With a client width
  // of 90, droite would be 89 and the margin x 86 to 88.
  const int droite = liste.LargeurClient() - 1;
  int encreAvant = 0;
  int encreMarge = 0;
  for (int y = 2; y < 17; ++y) {
    for (int x = 3; x < droite; ++x) {
      // Any difference from the row's background counts, so the faint edges of smoothed letters
      // are caught too.
      const bool encre = image.pixelColor(x, y) != CouleurAffichee(liste.CreateColor());
      (x >= droite - 3 ? encreMarge : encreAvant) += encre ? 1 : 0;
    }
  }
  // Without this check a prompt that was not drawn at all would satisfy the next one.
  EXPECT_GT(encreAvant, 0);
  EXPECT_EQ(encreMarge, 0);
}

}  // namespace
}  // namespace calvane
