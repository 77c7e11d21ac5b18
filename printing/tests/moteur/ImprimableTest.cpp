/*
 * Checks what a printable does by itself: its answers when it has no data, its rectangles reduced
 * by margins or by a rate, and its decision to print footnotes or carry on. Small derived classes
 * fill in the block methods or replace the answers, so that the base logic is what gets measured.
 * A printable is tied to its report from construction; those on the stack are declared after the
 * report and so are destroyed before it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "printing/moteur/ImpressionExceptions.h"
#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

// A printable that keeps the base's data and footnote answers, counting what it is asked.
class TImprimableBase : public TImprimable {
 public:
  using TImprimable::TImprimable;
  bool ImprimerBloc(TBlocImpression&, bool) override {
    ++FBlocsImprimes;
    return true;
  }
  void AvancerBloc() override {}
  int32_t FBlocsImprimes = 0;
};

TEST(ImprimableTest, UnImprimableSansDonneesNImprimeAucunBlocEtLeRapportLeDit) {
  TRapport rapport;
  essai::TCibleEssai cible(rapport);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
  // Created with new and not deleted here because the report frees its printables.
  auto* imprimable = new TImprimableBase(rapport);
  EXPECT_THROW(rapport.GenererPages(), EExceptionImpressionAucuneDonnee);
  EXPECT_EQ(imprimable->FBlocsImprimes, 0);
}

TEST(ImprimableTest, DesMargesPlusLargesQueLeRectangleLeVidentSansLInverser) {
  TRapport rapport;
  TImprimableBase imprimable(rapport);
  TMarges& marges = imprimable.Options().FMargesTexte;
  marges = TMarges(30, 25, 40, 35);
  // Set after the assignment above, which replaces the whole object along with its unit.
  marges.FUnite = TypeUniteImp::impPixel;
  // The left margin leads to 130 and the top one to 225. The margins of 40 and 35 on the far sides
  // would pass these points, so the far edges stop there and the rectangle ends up empty, not
  // inverted. The two flags choose the horizontal and the vertical margins separately.
  const TRect reduit = imprimable.RectReduitDesMarges({100, 200, 150, 250}, true, true);
  EXPECT_EQ(reduit, (TRect{130, 225, 130, 225}));
  EXPECT_EQ(imprimable.RectReduitDesMarges({100, 200, 150, 250}, false, true),
            (TRect{100, 225, 150, 225}));
  EXPECT_EQ(imprimable.RectReduitDesMarges({100, 200, 150, 250}, true, false),
            (TRect{130, 200, 130, 250}));

  auto journal = std::make_shared<essai::TypeJournal>();
  essai::TCanvasEssai canvas(journal);
  canvas.Font.Hauteur = -10;
  imprimable.EcrireTexteAvecMarges(canvas, {100, 200, 150, 250}, "texte", taLeftJustify, KAlignHaut,
                                   false, ".");
  imprimable.EcrireTexteAjusteAvecMarges(canvas, {100, 200, 150, 250}, "texte", 0, taLeftJustify,
                                         KAlignHaut, false, ".");
  imprimable.EcrireTexteVerticalAjusteAvecMarges(canvas, {100, 200, 150, 250}, "texte", 0,
                                                 taLeftJustify, KAlignHaut, false, ".");
  // None of the three writers draws anything in an emptied zone.
  EXPECT_THAT(*journal, ::testing::IsEmpty());
  // With 100 pixels each way the margins leave room, and the same call does write. The silence
  // above therefore comes from the empty zone and not from the canvas.
  imprimable.EcrireTexteAvecMarges(canvas, {100, 200, 200, 300}, "texte", taLeftJustify, KAlignHaut,
                                   false, ".");
  EXPECT_THAT(*journal, ::testing::ElementsAre("Texte 130,225 texte"));
}

TEST(ImprimableTest, UneReductionSeFaitAutourDuCentreLesMoitiesVersLePair) {
  // The rate is the share to keep: 1.0 changes nothing, and 0.0 collapses the rectangle onto its
  // centre, 60,40. As each inset is rounded, 10 x 6 at 0.5 becomes 6 x 2 and not 5 x 3.
  const struct {
    TRect Rect;
    double Taux;
    TRect Attendu;
  } cas[] = {{{10, 20, 110, 60}, 1.0, {10, 20, 110, 60}},
             {{10, 20, 110, 60}, 0.0, {60, 40, 60, 40}},
             // (1 - 0.5) x 10 / 2 = 2.5 goes to 2; (1 - 0.5) x 6 / 2 = 1.5 goes to 2.
             {{0, 0, 10, 6}, 0.5, {2, 2, 8, 4}}};
  for (const auto& un : cas) {
    // The reduction changes its argument in place, hence the copy of the table's constant.
    TRect rect = un.Rect;
    TImprimable::ReduireRect(rect, un.Taux);
    EXPECT_EQ(rect, un.Attendu) << un.Taux;
  }
}

// Pending footnotes and whether data remains, each footnote mode.
class TImprimableRenvois : public TImprimableBase {
 public:
  using TImprimableBase::TImprimableBase;
  // Both answers come from public fields, so a test can put the printable in any state without
  // real data.
  bool DonneesEpuisees() override { return FEpuise; }
  bool AvecRenvoisEnAttente() override { return FEnAttente; }
  bool FEpuise = false;
  bool FEnAttente = true;
};

TEST(ImprimableTest, LesRenvoisSImprimentSelonLeurModeEtJamaisDelegues) {
  using enum TypeGestionRenvoisImp;
  // Cumulated footnotes wait until the data is exhausted; those under the block or after the page
  // print as soon as some are pending; the mode without footnotes and delegated footnotes print
  // nothing. Continuing does not depend on the mode: it holds while data remains, or while
  // footnotes are pending and not delegated.
  const struct {
    TypeGestionRenvoisImp Mode;
    bool EnAttente, Epuise, Delegues;
    bool Imprimer, Continuer;
  } cas[] = {{impRenvoisCumulesALaFin, true, false, false, false, true},
             {impRenvoisCumulesALaFin, true, true, false, true, true},
             {impRenvoisSousBloc, true, false, false, true, true},
             {impRenvoisApresPage, true, false, false, true, true},
             {impRenvoisAucun, true, true, false, false, true},
             {impRenvoisSousBloc, false, false, false, false, true},
             {impRenvoisSousBloc, true, true, true, false, false},
             {impRenvoisCumulesALaFin, false, true, false, false, false}};
  TRapport rapport;
  TImprimableRenvois imprimable(rapport);
  for (const auto& un : cas) {
    // One printable serves for the whole table, so each row sets all four inputs again.
    imprimable.Options().FGestionRenvois = un.Mode;
    imprimable.Options().FRenvoisSontDelegues = un.Delegues;
    imprimable.FEnAttente = un.EnAttente;
    imprimable.FEpuise = un.Epuise;
    EXPECT_EQ(imprimable.DoitImprimerRenvois(), un.Imprimer)
        << static_cast<int>(un.Mode) << un.EnAttente << un.Epuise << un.Delegues;
    EXPECT_EQ(imprimable.ContinuerImpression(), un.Continuer)
        << static_cast<int>(un.Mode) << un.EnAttente << un.Epuise << un.Delegues;
  }
}

}  // namespace
}  // namespace calvane
