/*
 * Checks the parts of a report card that concern the pupil as a whole: general appraisals with the
 * mention, orientation lines, and general averages with their rank, trend and totals. The fixture
 * makes FInfos the current display record, gives it empty tables and sets the pupil, class and
 * grading kind in it. A fixture test then adds the school data it needs, switches on display
 * entries, calls a filling function with the base, and reads the result back from FInfos or its
 * tables. Data and switches must be in place before that call, because the functions take the
 * pupil and the switches from the shared record, not from their arguments. The trend test needs no
 * record and compares values passed directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/CvlAffBulletin.h"
#include "web/impression/CvlAffBulletinTextes.h"

namespace calvane {
namespace {

// Martin's card of 3A, a trimester class, on the second term.
class CvlAffBulletinGeneralesTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  // Members are initialised before this body runs, so FGarde has already made FInfos current when
  // CreerTablesBulletin fills in its tables.
  CvlAffBulletinGeneralesTest() {
    EnregistrerRequetesVisuCalculMoyenne();
    CreerTablesBulletin();
    FInfos.NumeroEleveBulletin = FEleve3A;
    FInfos.NumeroClasseBulletin = F3A;
    FInfos.GenreNotation = Trimestrielle;
  }
  // Stores an appraisal of the pupil for the second term and returns its row number. With AService
  // left at 0 it is a general appraisal; any other value ties it to that service.
  uint32_t Appreciation(uint32_t ARang, uint32_t AService = 0) {
    TypeAppreciation appreciation = Table<TXiAppreciation>().NouvelArticle();
    appreciation.NumeroEleve = FEleve3A;
    appreciation.NumeroClasse = F3A;
    appreciation.NumeroService = AService;
    appreciation.NumeroPeriodeNotation = T(1);
    appreciation.Rang = ARang;
    appreciation.Intitule = "Appréciation " + std::to_string(ARang);
    return Table<TXiAppreciation>().Creer(appreciation);
  }
  // Entries are zero-based, so appraisal rank n is entry n - 1. Flags are switched on and none is
  // cleared, so the order of the arguments has no effect.
  void Afficher(std::initializer_list<uint32_t> AEntrees) {
    for (uint32_t entree : AEntrees) FInfos.InfoAppreciationsGenerales[entree].Affiche = true;
  }
  // Collects the appraisal ranks by walking the display index, so the result shows print order
  // rather than creation order. An empty table gives an empty vector.
  std::vector<uint32_t> Rangs() {
    std::vector<uint32_t> rangs;
    auto& lignes = *FInfos.TableAffichageApprGenerale;
    // This is a reference to the table's own cursor: the walk moves the table's current row.
    auto& courant = lignes.Courant();
    for (bool ok = courant.AccederAuPremier(*lignes.IndexAffichage()); ok;
         ok = courant.Avancer(*lignes.IndexAffichage()))
      rangs.push_back(lignes.Donnees(courant.NumeroArticleCourant()).RangAppreciation);
    return rangs;
  }

  TypeInfosAffichageBulletin FInfos;
  // Must stay declared after FInfos: it is then built once the record exists and destroyed before
  // the record goes.
  TGardeInfosAffichageBulletin FGarde{FInfos};
};

TEST_F(CvlAffBulletinGeneralesTest, GeneralAppraisalsComeInPrintOrderWithTheirRows) {
  const uint32_t deuxieme = Appreciation(2);
  // Same pupil, term and rank as the row above, but tied to a service; the general line of rank 2
  // must not pick it up.
  Appreciation(2, FServiceT);
  const uint32_t septieme = Appreciation(7);
  const uint32_t felicitations =
      Table<TXiMention>().Creer(TypeMention{0, "Félicitations", OCMent_Expl_Felicitations});
  Table<TXiRelationPeriodeNotationEleve>().Creer(
      TypeRelationPeriodeNotationEleve{0, T(1), FEleve3A, felicitations, ""});
  // Entries 0, 1, 4 and 6 (appraisals 1, 2, 5 and 7) and 7 (the mention).
  Afficher({6, 4, 7, 1, 0});
  CreerAppreciationsGenerales(*FBase, T(1), true);

  // Print order is not rank order: the mention line, rank 8, comes between appraisals 2 and 5.
  EXPECT_EQ(Rangs(), (std::vector<uint32_t>{1, 2, 8, 5, 7}));
  auto& lignes = *FInfos.TableAffichageApprGenerale;
  TypeAffichageApprGenerale cle;
  // Looks a line up by its appraisal rank through the other index. EXPECT_TRUE doesn't stop the
  // test, so a missing rank is reported and the lookup still goes on.
  const auto ligne = [&](uint32_t ARang) {
    cle.RangAppreciation = ARang;
    bool trouve = false;
    const int32_t rang = lignes.IndexAppreciation()->RangPourCle(cle, 1, trouve);
    EXPECT_TRUE(trouve) << ARang;
    return lignes.Donnees(lignes.IndexAppreciation()->NumeroParRang(rang));
  };
  // No appraisal of rank 1 was stored, yet its line exists, with row number 0.
  EXPECT_EQ(ligne(1).NoArticleAppreciation, 0u);
  EXPECT_EQ(ligne(2).NoArticleAppreciation, deuxieme) << "the general one, not the service's";
  EXPECT_EQ(ligne(7).NoArticleAppreciation, septieme);
  EXPECT_EQ(ligne(8).MentionEleve, "Félicitations");
  // Rank 5 has no stored text either; its line is still there to be typed into, as the call passed
  // true.
  EXPECT_TRUE(ligne(5).Editable);
  EXPECT_TRUE(ligne(5).Appreciation.empty());
}

// A displayed mention keeps its line even when the pupil has none, so the card's layout doesn't
// depend on the data. Passing false as the last argument makes the line read-only.
TEST_F(CvlAffBulletinGeneralesTest, APupilWithoutMentionHasAnEmptyMentionLine) {
  Afficher({7});
  CreerAppreciationsGenerales(*FBase, T(1), false);
  ASSERT_EQ(Rangs(), (std::vector<uint32_t>{8}));
  const auto& lignes = *FInfos.TableAffichageApprGenerale;
  EXPECT_EQ(lignes.Donnees(lignes.ListeNumeros().GetVal(0)).MentionEleve, "");
  EXPECT_FALSE(lignes.Donnees(lignes.ListeNumeros().GetVal(0)).Editable);
}

TEST_F(CvlAffBulletinGeneralesTest, FamilyRequestsTakeFourLinesAndTheOtherKindsOne) {
  TypeOrientationEleve voeu;
  voeu.NumeroEleve = FEleve3A;
  voeu.GenreOrientation = CO_DemandeFamilleT2;
  voeu.Ordre = 3;
  // The qualified name selects the base class's Creer, which takes a pointer to the row.
  const uint32_t troisieme = Table<TXiOrientationEleve>().TCustomXi::Creer(&voeu);
  FInfos.InfoOrientations[1].Affiche = true;
  FInfos.InfoOrientations[3].Affiche = true;
  CreerOrientations(*FBase);

  auto& lignes = *FInfos.TableAffichageOrientation;
  // Kind 1 gives orders 1 to 4 and kind 3 a single line: 4 + 1 = 5.
  ASSERT_EQ(lignes.NombreArticles(), 5u);
  std::vector<std::pair<int, uint32_t>> cles;
  auto& courant = lignes.Courant();
  for (bool ok = courant.AccederAuPremier(*lignes.IndexGenre()); ok;
       ok = courant.Avancer(*lignes.IndexGenre())) {
    const TypeAffichageOrientation& ligne = lignes.Donnees(courant.NumeroArticleCourant());
    cles.emplace_back(ligne.GenreOrientation, ligne.Ordre);
    // The stored request has order 3, so the third family line alone carries its row number; the
    // others hold 0.
    EXPECT_EQ(ligne.NoOrientationEleve,
              ligne.GenreOrientation == CO_DemandeFamilleT2 && ligne.Ordre == 3 ? troisieme : 0u);
    EXPECT_FALSE(ligne.Editable);
  }
  EXPECT_EQ(cles, (std::vector<std::pair<int, uint32_t>>{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {3, 1}}));
}

TEST(CvlAffBulletin, TrendAgainstTheEarlierAverageWithinTheTolerance) {
  const struct {
    TypeNote Actuelle;
    TypeNote Precedente;
    uint32_t Tolerance;
    TypeEvolution Evolution;
  } cas[] = {
      {ComposerNote(12, 0), ComposerNote(11, 0), 0, Hausse},
      {ComposerNote(12, 0), ComposerNote(11, 0), 10, sTable},
      {ComposerNote(12, 0), ComposerNote(11, 0), 5, Hausse},
      {ComposerNote(10, 40), ComposerNote(11, 0), 5, Baisse},
      {ComposerNote(10, 50), ComposerNote(11, 0), 5, sTable},
      {ComposerNote(11, 0), ComposerNote(11, 0), 0, sTable},
      {KNoteAbsent, ComposerNote(11, 0), 0, Vide},
      {ComposerNote(11, 0), KNoteSansValeur, 0, Vide},
  };
  for (const auto& c : cas)
    EXPECT_EQ(EvolutionMoyennes(c.Actuelle, c.Precedente, c.Tolerance), c.Evolution)
        << c.Actuelle << " against " << c.Precedente << " within " << c.Tolerance;
}

// Martin has 9 in the first term and 14 in the second.
TEST_F(CvlAffBulletinGeneralesTest, GeneralAveragesRemindTheEarlierTermsAndTotalTheSubjectLines) {
  Contexte(NotationParDefaut, T(1));
  ReglagesClasse(F3A, T(0), N(1));
  ReglagesClasse(F3A, T(1), N(1));
  Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}), FEleve3A, N(9));
  Note(Devoir(FServiceT, {.Date = EncoderDate(2026, 1, 12), .Principale = T(1)}), FEleve3A, N(14));
  FInfos.InfosEvolution = {true, ComparaisonEleve, 0};
  FInfos.AffichageNbTotalPointsEleve = true;
  FInfos.AffichageNbTotalECTSEleve = true;
  TypeServiceNotation ligne;
  ligne.NumeroAffichageBulletin = 1;
  ligne.NumeroAffichageService = 1;
  ligne.NbPointsEleve = 14;
  ligne.NbECTSEleve = 2000;
  FInfos.TableServiceNotation->Creer(ligne);
  ligne.NumeroAffichageService = 2;
  ligne.NbPointsEleve = 3.5;
  ligne.NbECTSEleve = -1;
  FInfos.TableServiceNotation->Creer(ligne);
  // Service 0 with order KAucunRang makes this the block's grouping line, which repeats the sum of
  // the two lines above. Counting it would double the points to 35 and the ECTS to 4000.
  ligne.NumeroAffichageService = 0;
  ligne.Ordre = KAucunRang;
  ligne.NbPointsEleve = 17.5;
  ligne.NbECTSEleve = 2000;
  FInfos.TableServiceNotation->Creer(ligne);

  CalculerMoyennesGenerales(*FBase, T(1));
  EXPECT_EQ(FInfos.MoyenneGeneraleNetteEleve, N(14));
  EXPECT_EQ(FInfos.RappelMoyenneGeneraleeEleve[0], N(9));
  // The pupil's grades are the only ones entered here, so the class average equals his own and he
  // ranks first.
  EXPECT_EQ(FInfos.MoyenneGeneraleNetteClasse, N(14));
  EXPECT_EQ(FInfos.ClassementGeneralEleve, 1u);
  EXPECT_EQ(FInfos.EvolutionGenerale, Hausse);
  EXPECT_DOUBLE_EQ(FInfos.NbTotalPointsEleve, 17.5) << "the grouping line is left out";
  // The second line's -1 means no value and is skipped; adding it would give 1999.
  EXPECT_EQ(FInfos.NbTotalECTSEleve, 2000);
  EXPECT_EQ(TexteClassementGeneral(), "1er");
  EXPECT_EQ(TexteTotalPoints(), "17,5");

  FInfos.InfosEvolution.Affiche = false;
  FInfos.AffichageNbTotalPointsEleve = false;
  // Running again on the same record must clear what is now switched off, not leave the first
  // run's trend and total behind.
  CalculerMoyennesGenerales(*FBase, T(1));
  EXPECT_EQ(FInfos.EvolutionGenerale, Vide);
  EXPECT_DOUBLE_EQ(FInfos.NbTotalPointsEleve, 0);
}

// The year's average and the reminders are passes over all the pupil's grades: made only for a
// card that prints them or whose trend compares with them.
TEST_F(CvlAffBulletinGeneralesTest, YearAndRemindersAreComputedWhenTheCardUsesThem) {
  Contexte(NotationParDefaut, T(1));
  ReglagesClasse(F3A, T(0), N(1));
  ReglagesClasse(F3A, T(1), N(1));
  Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}), FEleve3A, N(9));
  Note(Devoir(FServiceT, {.Date = EncoderDate(2026, 1, 12), .Principale = T(1)}), FEleve3A, N(14));
  // Column 6 calls for the year's average, columns 7 and 8 for the reminders. The trend needs the
  // reminders even with no column shown, but not the year's average.
  const struct {
    std::vector<size_t> Colonnes;
    bool Tendance;
    bool Annuelle;
    bool Rappels;
  } cas[] = {
      {{}, false, false, false}, {{6}, false, true, false}, {{7}, false, false, true},
      {{8}, false, false, true}, {{}, true, false, true},   {{6, 7, 8}, false, true, true},
  };
  for (const auto& c : cas) {
    // The cases share one record, so the columns of the previous case have to be cleared first.
    FInfos.ColonnesAffichees.reset();
    for (size_t colonne : c.Colonnes) FInfos.ColonnesAffichees.set(colonne);
    FInfos.InfosEvolution.Affiche = c.Tendance;
    CalculerMoyennesGenerales(*FBase, T(1));
    const std::string quoi = FInfos.ColonnesAffichees.to_string() + (c.Tendance ? " trend" : "");
    EXPECT_EQ(EstNoteNumerique(FInfos.MoyenneGeneraleAnnuelleEleve), c.Annuelle) << quoi;
    EXPECT_EQ(FInfos.RappelMoyenneGeneraleeEleve[0], c.Rappels ? N(9) : KNoteSansValeur) << quoi;
    // The reminders also hold the current term: slot 1 is the second term's 14.
    EXPECT_EQ(FInfos.RappelMoyenneGeneraleeEleve[1], c.Rappels ? N(14) : KNoteSansValeur) << quoi;
    // The term's own average doesn't depend on the columns or the trend.
    EXPECT_EQ(FInfos.MoyenneGeneraleNetteEleve, N(14)) << quoi;
  }
}

}  // namespace
}  // namespace calvane
