/*
 * Runs one insert drawing at a time on a canvas that logs to a journal, then checks which corner
 * of the cell it lands in and how far its font shrinks. Ecrire makes the call and hands back two
 * views of it: the sizes the drawing code filled in per corner, and the rectangle of the
 * background fill as journal text. Expected sizes derive from the wanted font height in pixels, so
 * they follow the font settings. Each test keeps one options object across its calls, so a changed
 * setting stays in force for the next call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

// A one-pixel margin around the text of an insert.
struct TOptionsInsertEssai : TOptionsImprimableGrille {
  TOptionsInsertEssai() : TOptionsImprimableGrille(std::make_unique<TRenduCoursMRV>()) {
    // With this margin at zero, an insert measures its text plus 2 pixels in each direction, which
    // the expected sizes below count on.
    FRenduGrille->FMargesMMHorairesDansCours = 0;
  }
};

struct TypeInsertEcrit {
  // Zeroed first, so a corner the drawing leaves alone compares equal to TSize{}.
  TypeTaillesInsertsImp Tailles{};
  std::string Fond;
};

TypeInsertEcrit Ecrire(const TOptionsImprimableGrille& AOptions, const TRect& ARect,
                       const std::string& ATexte, TypePositionInsert APosition,
                       int32_t ANbHoraires) {
  // Held here as well as by the canvas, so the lines can be read after the drawing.
  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  TypeInsertEcrit ecrit;
  TCoursDansGrille::EcrireInsert(canvas, ARect, ATexte, APosition, clWhite, clBlack, 0, ANbHoraires,
                                 AOptions, ecrit.Tailles);
  // The last fill wins; with none, Fond stays empty. The 8 skips the length of "Remplir ", space
  // included.
  for (const std::string& ligne : *journal)
    if (ligne.starts_with("Remplir ")) ecrit.Fond = ligne.substr(8);
  return ecrit;
}

TEST(InsertCours, TheInsertSitsInItsCornerAndTheUpperRightTradesWithTheLowerLeftAcrossColumns) {
  TOptionsInsertEssai options;
  const int32_t hauteur = options.FPoliceHoraires.TailleSouhaiteeEnPixels();
  // "Sem. A": six characters half their height wide, one pixel of margin each side.
  const TSize taille{3 * hauteur + 2, hauteur + 2};
  const TRect cellule{100, 200, 4100, 4200};
  // Builds left,top,right,bottom as the journal writes them. With a height of 10 the insert is 32
  // by 12, so the lower right corner gives "4068,4188,4100,4200".
  auto rect = [&](bool ADroite, bool AHaut) {
    const int32_t gauche = ADroite ? cellule.Right - taille.cx : cellule.Left;
    const int32_t haut = AHaut ? cellule.Top : cellule.Bottom - taille.cy;
    return std::to_string(gauche) + "," + std::to_string(haut) + "," +
           std::to_string(gauche + taille.cx) + "," + std::to_string(haut + taille.cy);
  };
  struct Cas {
    TypePositionInsert Demandee;
    bool HorairesEnLignes;
    TypePositionInsert Ecrite;
    bool Droite, Haut;
  };
  // With HorairesEnLignes false, impHautDroite and impBasGauche swap, while impBasDroite stays
  // put.
  for (const Cas& cas : {Cas{impHautDroite, true, impHautDroite, true, true},
                         Cas{impBasDroite, true, impBasDroite, true, false},
                         Cas{impHautGauche, true, impHautGauche, false, true},
                         Cas{impBasGauche, true, impBasGauche, false, false},
                         Cas{impHautDroite, false, impBasGauche, false, false},
                         Cas{impBasGauche, false, impHautDroite, true, true},
                         Cas{impBasDroite, false, impBasDroite, true, false}}) {
    options.FRenduGrille->FHorairesEnLignes = cas.HorairesEnLignes;
    const TypeInsertEcrit ecrit = Ecrire(options, cellule, "Sem. A", cas.Demandee, 0);
    for (TypePositionInsert coin : {impHautGauche, impHautDroite, impBasGauche, impBasDroite}) {
      // The size is filed under the corner actually drawn, not the one asked for; the other three
      // must stay zero.
      const TSize attendue = coin == cas.Ecrite ? taille : TSize{};
      EXPECT_EQ(ecrit.Tailles[coin].cx, attendue.cx) << cas.Demandee << " " << coin;
      EXPECT_EQ(ecrit.Tailles[coin].cy, attendue.cy) << cas.Demandee << " " << coin;
    }
    EXPECT_EQ(ecrit.Fond, rect(cas.Droite, cas.Haut)) << cas.Demandee;
  }
}

TEST(InsertCours, ATextTooWideForItsRoomTakesASmallerFontButNotBelowTheMinimum) {
  TOptionsInsertEssai options;
  options.FPoliceHoraires.FTailleSouhaitee = 8;
  options.FPoliceHoraires.FTailleMin = 1;
  const int32_t hauteur = options.FPoliceHoraires.TailleSouhaiteeEnPixels();
  // The text has to shrink to about half its height to fit, so the minimum must lie below that or
  // it would stop the reduction early.
  ASSERT_LT(options.FPoliceHoraires.TailleMinEnPixels(), hauteur / 2);
  // With four hours in the cell an insert may take half its width: "AAAA" is two heights wide
  // and only one fits inside the margins.
  const TRect cellule{0, 0, 2 * (hauteur + 2), 40 * hauteur};
  // At a height of 10 the cell is 24 wide: half is 12, less 2 of margin leaves 10 for a text 20
  // wide, so the font drops to about 5.
  const TSize reduite = Ecrire(options, cellule, "AAAA", impHautGauche, 4).Tailles[impHautGauche];
  EXPECT_LE(reduite.cx, hauteur + 2);
  EXPECT_GT(reduite.cx, hauteur / 2);
  EXPECT_LT(reduite.cy, hauteur + 2);
  // Room enough: the wanted size.
  const TSize entiere =
      Ecrire(options, TRect{0, 0, 8 * hauteur, 40 * hauteur}, "AAAA", impHautGauche, 4)
          .Tailles[impHautGauche];
  EXPECT_EQ(entiere.cx, 2 * hauteur + 2);
  EXPECT_EQ(entiere.cy, hauteur + 2);
  // The minimum holds even where the text does not fit.
  options.FPoliceHoraires.FTailleMin = 8;
  // Minimum and wanted size are now both 8, which leaves nothing to reduce: the insert keeps its
  // full width and exceeds half the cell.
  const TSize bornee = Ecrire(options, cellule, "AAAA", impHautGauche, 4).Tailles[impHautGauche];
  EXPECT_EQ(bornee.cx, 2 * hauteur + 2);
}

}  // namespace
}  // namespace calvane
