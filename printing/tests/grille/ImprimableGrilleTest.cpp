#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "foundation/objet/DictionnaireExtensions.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "printing/moteur/FormatteurContenu.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/tests/grille/CoordsGrilleEssai.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {
namespace {

using essai::CoursEssai;
using essai::TCanvasPoliceEssai;
using essai::TCibleEssai;
using essai::TImprimableGrilleEssai;
using essai::TSourcesEssai;
using essai::TypeGrilleEssai;
using ::testing::ElementsAre;

bool ContientTexte(const std::vector<std::string>& ATextes, const std::string& ATexte) {
  return std::find(ATextes.begin(), ATextes.end(), ATexte) != ATextes.end();
}

// The texts of a journal ("Texte" calls), without their position.
std::vector<std::string> TextesJournal(const essai::TypeJournal& AJournal) {
  std::vector<std::string> textes;
  for (const std::string& appel : AJournal)
    if (appel.starts_with("Texte ")) textes.push_back(appel.substr(appel.find(' ', 6) + 1));
  return textes;
}

// The questions asked, each answered FReponse.
class TQuestionsEssai : public TObjetInterfacable, public virtual IGestionMessageSimple {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionMessageSimple)
 public:
  int32_t MessageSimple(int32_t, const std::string& AMessage, const std::string&, int32_t, uint16_t,
                        int32_t, bool, bool) override {
    FVus.push_back(AMessage);
    return FReponse;
  }
  int32_t MessageTemporise(const std::string&, const std::string&, int32_t, int32_t, uint16_t,
                           bool) override {
    return 0;
  }
  int32_t FReponse = KReponseNon;
  std::vector<std::string> FVus;
};

class ImprimableGrilleTest : public ::testing::Test {
 protected:
  ImprimableGrilleTest() : FCible(FRapport) {
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
    TOptionsRapport& options = FRapport.Options();
    options.FAvecDate = false;
    options.FAvecPage = false;
    options.FAvecEtablissement = false;
    options.FAvecPied = false;
    options.FOrientation = TPrinterOrientation::poLandscape;
  }
  ~ImprimableGrilleTest() override { FRapport.LibererPages(); }

  // Day 0, places 0 to 7 undivided; the report frees the printable.
  TImprimableGrilleEssai& Imprimable(std::vector<TypeGrilleEssai> AGrilles,
                                     std::vector<int32_t> ATranches = {0, 1, 2}) {
    auto* imprimable = new TImprimableGrilleEssai(
        FRapport, std::make_unique<TSourcesEssai>(std::move(AGrilles), 0, std::move(ATranches)));
    TRenduGrille& rendu = *imprimable->OptionsGrille().FRenduGrille;
    rendu.FHeureDebut = 0;
    rendu.FHeureFin = 7;
    rendu.FJoursUtiles = {0};
    return *imprimable;
  }

  // Draws the printable's first grid in a block of the given size on a canvas that tells fonts.
  essai::TypeJournal DessinerDansBloc(TImprimableGrilleEssai& AImprimable, TSize ATaille) {
    SetConvertisseurUnites(
        std::make_unique<TConvertisseurUnitesImp>(TypeGenreHandleConvertisseur::ghcImprimante));
    AImprimable.InitialiserImpression();
    TCanvasPoliceEssai canvas;
    TBlocImpression bloc;
    bloc.Reset(canvas, {0, 0, ATaille.cx, ATaille.cy});
    AImprimable.ImprimerBloc(bloc, true);
    return canvas.Journal();
  }

  // Hours across the columns, days 0 and 1 of four places, segments in the hour legend; the
  // report frees the printable.
  TImprimableGrilleEssai* DeuxJoursEnColonnes() {
    auto* imprimable = new TImprimableGrilleEssai(
        FRapport, std::make_unique<essai::TSourcesEssai>(
                      std::vector<TypeGrilleEssai>{Grille({CoursEssai(1, 0, 1, 1)})}, 4,
                      std::vector<int32_t>{0, 1, 2}));
    TRenduGrille& rendu = *imprimable->OptionsGrille().FRenduGrille;
    rendu.FHorairesEnLignes = false;
    rendu.FHeureDebut = 0;
    rendu.FHeureFin = 3;
    rendu.FJoursUtiles = {0, 1};
    imprimable->OptionsGrille().FHorairesAffiches = impHorairesSurGrille;
    return imprimable;
  }

  static TypeGrilleEssai Grille(std::vector<TypeCoursImp> ACours, bool ASaut = false) {
    return TypeGrilleEssai{std::move(ACours), ASaut, {}};
  }

  // Three courses in three tranches whose contents of 400 letters never fit their cells.
  static TypeGrilleEssai GrilleATroisRenvoisLongs() {
    TypeGrilleEssai grille =
        Grille({CoursEssai(1, 0, 1, 1), CoursEssai(2, 1, 1, 1), CoursEssai(3, 2, 1, 1)});
    for (uint32_t cours = 1; cours <= 3; ++cours)
      grille.Contenus[cours] = {
          {std::string(400, static_cast<char>('a' + cours)), 0, impPosDebutLigne}};
    return grille;
  }

  TRapport FRapport;
  TCibleEssai FCible;
};

TEST_F(ImprimableGrilleTest, TwoGridsAPageTitledInOrder) {
  TImprimableGrilleEssai& imprimable =
      Imprimable({Grille({CoursEssai(1, 0, 1, 1)}), Grille({CoursEssai(2, 1, 2, 1)}), Grille({})});
  imprimable.OptionsGrille().FNbGrillesMaxParPage = 2;
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  const std::vector<std::string> page1 = essai::TextesPage(FRapport, 1);
  EXPECT_TRUE(ContientTexte(page1, "Grille 1"));
  EXPECT_TRUE(ContientTexte(page1, "Grille 2"));
  EXPECT_TRUE(ContientTexte(page1, "C1"));
  EXPECT_TRUE(ContientTexte(page1, "C2"));
  EXPECT_TRUE(ContientTexte(essai::TextesPage(FRapport, 2), "Grille 3"));
  EXPECT_EQ(imprimable.Sources().FPages[3], 2);
}

TEST_F(ImprimableGrilleTest, AnEmptyGridIsSkippedAndTheNextTakesItsBlock) {
  TImprimableGrilleEssai& imprimable =
      Imprimable({Grille({CoursEssai(1, 0, 1, 1)}), Grille({}), Grille({CoursEssai(3, 0, 1, 1)})});
  imprimable.OptionsGrille().FIgnorerGrillesVides = true;
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  EXPECT_TRUE(ContientTexte(essai::TextesPage(FRapport, 1), "Grille 1"));
  EXPECT_TRUE(ContientTexte(essai::TextesPage(FRapport, 2), "Grille 3"));
}

TEST_F(ImprimableGrilleTest, AnOptimisedCountStopsAtTheGridThatAsksForABreak) {
  std::vector<TypeGrilleEssai> grilles;
  for (int32_t numero = 1; numero <= 6; ++numero)
    grilles.push_back(Grille({CoursEssai(static_cast<uint32_t>(numero), 0, 1, 1)}, numero == 3));
  TImprimableGrilleEssai& imprimable = Imprimable(std::move(grilles));
  TOptionsImprimableGrille& options = imprimable.OptionsGrille();
  options.FNbGrillesMaxParPage = 4;
  options.FOptimiserNbGrillesParPage = true;
  options.FAutoriserSautPageAnticipe = true;
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  const std::vector<std::string> page1 = essai::TextesPage(FRapport, 1);
  EXPECT_TRUE(ContientTexte(page1, "Grille 2"));
  EXPECT_FALSE(ContientTexte(page1, "Grille 3"));
  const std::vector<std::string> page2 = essai::TextesPage(FRapport, 2);
  for (const char* titre : {"Grille 3", "Grille 4", "Grille 5", "Grille 6"})
    EXPECT_TRUE(ContientTexte(page2, titre)) << titre;
}

TEST_F(ImprimableGrilleTest, CutSheetCopiesPlanOneGridAPage) {
  TImprimableGrilleEssai& imprimable =
      Imprimable({Grille({CoursEssai(1, 0, 1, 1)}), Grille({CoursEssai(2, 0, 1, 1)})});
  imprimable.OptionsGrille().FNbGrillesMaxParPage = 4;
  FRapport.Options().FNbRepetitionsPourMassicotage = 2;
  FRapport.GenererPages();
  EXPECT_EQ(FRapport.NumeroDernierePage(), 2);
}

TEST_F(ImprimableGrilleTest, ACourseThatNeverFitsIsNumberedAndItsFootnotePrintsUnderTheGrid) {
  TypeGrilleEssai grille = Grille({CoursEssai(1, 0, 1, 1), CoursEssai(2, 1, 1, 1)});
  grille.Contenus[1] = {{std::string(400, 'x'), 0, impPosDebutLigne}};
  TImprimableGrilleEssai& imprimable = Imprimable({grille});
  imprimable.OptionsGrille().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisSousBloc;
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 1);
  const std::vector<std::string> textes = essai::TextesPage(FRapport, 1);
  EXPECT_TRUE(ContientTexte(textes, "(1)"));
  EXPECT_TRUE(ContientTexte(textes, "C2"));
  // The footnote's number, then its content.
  const auto numero = std::find(textes.begin(), textes.end(), "(1) ");
  ASSERT_NE(numero, textes.end()) << ::testing::PrintToString(textes);
  ASSERT_NE(numero + 1, textes.end());
  EXPECT_TRUE((numero + 1)->starts_with("xxx"));
  EXPECT_FALSE(imprimable.AvecRenvoisEnAttente());
}

// Under the grid, footnotes go side by side while the row holds them, then on the next row,
// each piece after its separator: " - " before a piece that starts a kind, ", " before one that
// continues it.
// Four courses too long for a cell of twelve tranches, short beside the block's width: their
// footnotes fill two rows under the grid.
class RenvoisCourtsSousGrilleTest : public ImprimableGrilleTest {
 protected:
  static constexpr size_t KLongueur = 60;

  TImprimableGrilleEssai& QuatreRenvoisCourts() {
    TypeGrilleEssai grille = Grille({});
    for (uint32_t cours = 1; cours <= 4; ++cours) {
      grille.Cours.push_back(CoursEssai(cours, static_cast<TypeTrancheImp>(cours - 1), 1, 1));
      grille.Contenus[cours] = {
          {std::string(KLongueur, static_cast<char>('a' + cours)), 0, impPosDebutLigne},
          {"Salle", 0, impPosPremierDuGenre},
          {"B" + std::to_string(cours), 0, impPosSuivantDuGenre}};
    }
    std::vector<int32_t> jours;
    for (int32_t tranche = 0; tranche < 12; ++tranche) jours.push_back(tranche);
    TImprimableGrilleEssai& imprimable = Imprimable({grille}, jours);
    imprimable.OptionsGrille().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisSousBloc;
    return imprimable;
  }

  // Where each text of the page's last call for it starts, in the order they were written.
  void PositionsTextes(const essai::TypeJournal& AJournal,
                       std::map<std::string, std::pair<int32_t, int32_t>>& APositions,
                       std::vector<std::string>& ASuite) {
    for (const std::string& appel : AJournal) {
      if (!appel.starts_with("Texte ")) continue;
      const size_t virgule = appel.find(','), blanc = appel.find(' ', 6);
      const std::string texte = appel.substr(blanc + 1);
      APositions[texte] = {std::stoi(appel.substr(6, virgule - 6)),
                           std::stoi(appel.substr(virgule + 1, blanc - virgule - 1))};
      ASuite.push_back(texte);
    }
  }
};

TEST_F(RenvoisCourtsSousGrilleTest, ShortFootnotesUnderTheGridShareARow) {
  TImprimableGrilleEssai& imprimable = QuatreRenvoisCourts();
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 1);
  // The last drawing of the grid is the one whose footnotes were printed.
  std::map<std::string, std::pair<int32_t, int32_t>> positions;
  std::vector<std::string> suite;
  PositionsTextes(essai::JournalPage(FRapport, 1), positions, suite);
  for (const char* numero : {"(1) ", "(2) ", "(3) ", "(4) "})
    ASSERT_TRUE(positions.count(numero)) << numero << ::testing::PrintToString(suite);
  // Two a row: the third starts the next one, the fourth beside it.
  EXPECT_EQ(positions["(1) "].second, positions["(2) "].second) << ::testing::PrintToString(suite);
  EXPECT_LT(positions["(1) "].first, positions["(2) "].first);
  EXPECT_GT(positions["(3) "].second, positions["(1) "].second);
  EXPECT_EQ(positions["(3) "].first, positions["(1) "].first);
  EXPECT_EQ(positions["(4) "].second, positions["(3) "].second);
  EXPECT_EQ(positions["(4) "].first, positions["(2) "].first);
  const auto premier = std::find(suite.begin(), suite.end(), "(1) ");
  ASSERT_GE(suite.end() - premier, 6);
  EXPECT_THAT(std::vector<std::string>(premier, premier + 6),
              ElementsAre("(1) ", std::string(KLongueur, 'b'), " - ", "Salle", ", ", "B1"));
  EXPECT_FALSE(imprimable.AvecRenvoisEnAttente());
}

// With the debug traces the zones a grid computes are outlined, and only then.
class TraceRenvoisSousGrilleTest : public RenvoisCourtsSousGrilleTest,
                                   public ::testing::WithParamInterface<bool> {};

TEST_P(TraceRenvoisSousGrilleTest, EachRowOfFootnotesUnderTheGridIsOutlinedInDebugMode) {
  QuatreRenvoisCourts();
  FRapport.Options().FDebugTrace = GetParam();
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 1);
  const essai::TypeJournal& journal = essai::JournalPage(FRapport, 1);
  std::map<std::string, std::pair<int32_t, int32_t>> positions;
  std::vector<std::string> suite;
  PositionsTextes(journal, positions, suite);
  ASSERT_TRUE(positions.count("(1) ") && positions.count("(3) "))
      << ::testing::PrintToString(suite);
  std::vector<TRect> cadres;
  for (const std::string& appel : journal) {
    TRect rect;
    if (std::sscanf(appel.c_str(), "Cadre %d,%d,%d,%d", &rect.Left, &rect.Top, &rect.Right,
                    &rect.Bottom) == 4)
      cadres.push_back(rect);
  }
  // A frame holding one row's footnotes and nothing of the other row.
  const auto cadreDeRangee = [&](std::pair<int32_t, int32_t> ADans,
                                 std::pair<int32_t, int32_t> AHors) {
    return std::count_if(cadres.begin(), cadres.end(), [&](const TRect& ACadre) {
      const bool dans = ACadre.Left <= ADans.first && ADans.first < ACadre.Right &&
                        ACadre.Top <= ADans.second && ADans.second < ACadre.Bottom;
      const bool hors = AHors.second < ACadre.Top || AHors.second >= ACadre.Bottom;
      return dans && hors && ACadre.Right > positions["(2) "].first;
    });
  };
  const int32_t attendus = GetParam() ? 1 : 0;
  EXPECT_EQ(cadreDeRangee(positions["(1) "], positions["(3) "]), attendus)
      << ::testing::PrintToString(journal);
  EXPECT_EQ(cadreDeRangee(positions["(3) "], positions["(1) "]), attendus)
      << ::testing::PrintToString(journal);
}

TEST_P(TraceRenvoisSousGrilleTest, TheGridBlockIsFramedOnlyInDebugMode) {
  TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 0, 1, 1)})});
  FRapport.Options().FDebugTrace = GetParam();
  const essai::TypeJournal journal = DessinerDansBloc(imprimable, {3000, 2000});
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Cadre 0,0,3000,2000"), GetParam() ? 1 : 0)
      << ::testing::PrintToString(journal);
}

INSTANTIATE_TEST_SUITE_P(Trace, TraceRenvoisSousGrilleTest, ::testing::Bool());

TEST_F(ImprimableGrilleTest, FootnotesTooManyForTheRowsUnderTheGridGoToAFootnoteBlock) {
  // Two grids a page reserve at most two footnote rows; this grid needs three.
  const TypeGrilleEssai grille = GrilleATroisRenvoisLongs();
  TImprimableGrilleEssai& imprimable = Imprimable({grille, Grille({CoursEssai(4, 0, 1, 1)})});
  imprimable.OptionsGrille().FNbGrillesMaxParPage = 2;
  imprimable.OptionsGrille().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisSousBloc;
  FRapport.GenererPages();
  std::vector<std::string> textes;
  for (int32_t page = 1; page <= FRapport.NumeroDernierePage(); ++page)
    for (const std::string& texte : essai::TextesPage(FRapport, page)) textes.push_back(texte);
  // The grid is drawn with 0, 1 and 2 rows reserved, then once more with none, each time over
  // the last; its footnotes are printed once, in a footnote block.
  for (const char* numero : {"(1)", "(2)", "(3)"})
    EXPECT_EQ(std::count(textes.begin(), textes.end(), numero), 4) << numero;
  // In the footnote block each number has its column and its text the next.
  for (const char* numero : {"(1) ", "(2) ", "(3) "})
    EXPECT_EQ(std::count(textes.begin(), textes.end(), numero), 1) << numero;
  for (const char* debut : {"bbb", "ccc", "ddd"})
    EXPECT_EQ(std::count_if(textes.begin(), textes.end(),
                            [&](const std::string& ATexte) { return ATexte.starts_with(debut); }),
              1)
        << debut << ::testing::PrintToString(textes);
  EXPECT_TRUE(ContientTexte(textes, "Grille 1"));
  EXPECT_TRUE(ContientTexte(textes, "C4"));
  EXPECT_FALSE(imprimable.AvecRenvoisEnAttente());
}

// How many times a grid whose footnotes need three rows is drawn: once per footnote row tried
// under it, then once without any when they do not fit.
struct TypeCasRangsRenvois {
  int32_t GrillesParPage;
  const char* Pied;
  int Dessins;
};

class RangsRenvoisSousGrilleTest : public ImprimableGrilleTest,
                                   public ::testing::WithParamInterface<TypeCasRangsRenvois> {};

TEST_P(RangsRenvoisSousGrilleTest, TheRowsTriedDependOnTheGridsAPageAndTheFoot) {
  const TypeCasRangsRenvois& cas = GetParam();
  const TypeGrilleEssai grille = GrilleATroisRenvoisLongs();
  TImprimableGrilleEssai& imprimable = Imprimable({grille});
  imprimable.OptionsGrille().FNbGrillesMaxParPage = cas.GrillesParPage;
  imprimable.OptionsGrille().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisSousBloc;
  imprimable.OptionsGrille().FPiedGrilles = cas.Pied;
  FRapport.GenererPages();
  std::vector<std::string> textes;
  for (int32_t page = 1; page <= FRapport.NumeroDernierePage(); ++page)
    for (const std::string& texte : essai::TextesPage(FRapport, page)) textes.push_back(texte);
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "(1)"), cas.Dessins);
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "Pied"), *cas.Pied ? cas.Dessins : 0);
  // Whatever was tried, the footnotes are printed once, in a footnote block.
  EXPECT_EQ(std::count(textes.begin(), textes.end(), "(1) "), 1);
}

// Two a page: 0, 1, 2 rows then none; a foot takes one of the two; three a page: none.
INSTANTIATE_TEST_SUITE_P(Cas, RangsRenvoisSousGrilleTest,
                         ::testing::Values(TypeCasRangsRenvois{2, "", 4},
                                           TypeCasRangsRenvois{2, "Pied", 3},
                                           TypeCasRangsRenvois{3, "", 1}));

// A second-fortnight course alone in its block fills the right half of its tranche column.
TEST_F(ImprimableGrilleTest, ASecondFortnightCourseFillsTheRightHalfOfItsTranche) {
  for (const int32_t frequence : {KFrequenceHebdomadaire, KFrequenceQZ2}) {
    TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 1, 2, 1, frequence)})});
    const essai::TypeJournal journal = DessinerDansBloc(imprimable, {3000, 2000});
    const auto texte = std::find_if(journal.begin(), journal.end(), [](const std::string& AAppel) {
      return AAppel.starts_with("Texte") && AAppel.ends_with(" C1");
    });
    ASSERT_NE(texte, journal.end());
    // The course's background: the last fill before its text.
    int32_t l = 0, t = 0, r = 0, b = 0;
    auto appel = std::make_reverse_iterator(texte);
    while (appel != journal.rend() &&
           std::sscanf(appel->c_str(), "Remplir %d,%d,%d,%d", &l, &t, &r, &b) != 4)
      ++appel;
    ASSERT_NE(appel, journal.rend());
    const TColonnesImprimableGrille& colonnes = imprimable.Colonnes();
    const int32_t gauche = colonnes.GetOffsetColonne(2);
    const int32_t largeur = colonnes.GetLargeurColonne(2);
    const int32_t debut = frequence == KFrequenceQZ2 ? gauche + largeur / 2 : gauche;
    EXPECT_NEAR(l, debut, 1) << frequence;
    EXPECT_NEAR(r, gauche + largeur, 1) << frequence;
    FRapport.LibererPages();
  }
}

TEST_F(ImprimableGrilleTest, WithoutFootnotesACourseThatNeverFitsShowsDots) {
  TypeGrilleEssai grille = Grille({CoursEssai(1, 0, 1, 1)});
  grille.Contenus[1] = {{std::string(400, 'x'), 0, impPosDebutLigne}};
  Imprimable({grille});
  FRapport.GenererPages();
  const std::vector<std::string> textes = essai::TextesPage(FRapport, 1);
  EXPECT_TRUE(ContientTexte(textes, "...")) << ::testing::PrintToString(textes);
  EXPECT_FALSE(ContientTexte(textes, "(1)"));
}

// A course whose options show none of its pieces has nothing to fit: its cell stays blank,
// with neither a footnote number nor dots, whether footnotes are filed or not.
class ContenuVideGrilleTest : public ImprimableGrilleTest,
                              public ::testing::WithParamInterface<TypeGestionRenvoisImp> {};

TEST_P(ContenuVideGrilleTest, ACourseWithNoPiecesLeavesItsCellBlank) {
  TypeGrilleEssai grille = Grille({CoursEssai(1, 0, 1, 1), CoursEssai(2, 1, 1, 1)});
  grille.Contenus[1] = {};
  TImprimableGrilleEssai& imprimable = Imprimable({grille});
  imprimable.OptionsGrille().FGestionRenvois = GetParam();
  FRapport.GenererPages();
  const std::vector<std::string> textes = essai::TextesPage(FRapport, 1);
  EXPECT_TRUE(ContientTexte(textes, "C2")) << ::testing::PrintToString(textes);
  for (const char* marque : {"...", "(1)", "(1) "})
    EXPECT_FALSE(ContientTexte(textes, marque)) << ::testing::PrintToString(textes);
  EXPECT_FALSE(imprimable.AvecRenvoisEnAttente());
}

INSTANTIATE_TEST_SUITE_P(Renvois, ContenuVideGrilleTest,
                         ::testing::Values(TypeGestionRenvoisImp::impRenvoisAucun,
                                           TypeGestionRenvoisImp::impRenvoisSousBloc));

TEST_F(ImprimableGrilleTest, AnEmptyGridWithoutHoursSaysNoCourseInEachTrancheTurnedWithTheHours) {
  for (const bool enLignes : {true, false}) {
    FRapport.LibererPages();
    TImprimableGrilleEssai& imprimable = Imprimable({Grille({})}, {0, 1});
    TRenduGrille& rendu = *imprimable.OptionsGrille().FRenduGrille;
    rendu.FSeulementHorairesUtiles = true;
    rendu.FIgnorerLegendesHorairesSiGrilleVide = true;
    rendu.FHorairesEnLignes = enLignes;
    const essai::TypeJournal journal = DessinerDansBloc(imprimable, {3000, 2000});
    int32_t aucun = 0;
    for (const std::string& texte : TextesJournal(journal))
      if (texte.ends_with(" Aucun cours")) {
        ++aucun;
        EXPECT_NE(texte.find(enLignes ? " o900 " : " o0 "), std::string::npos) << texte;
      }
    EXPECT_EQ(aucun, 2) << enLignes;
    delete &imprimable;
  }
}

TEST_F(ImprimableGrilleTest, GhostTranchesKeepTheWidthOfAFullerGrid) {
  TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 0, 1, 1)})});
  imprimable.OptionsGrille().FRenduGrille->FNbMinTranchesFantomes = 7;
  DessinerDansBloc(imprimable, {7000, 2000});
  const TColonnesImprimableGrille& colonnes = imprimable.Colonnes();
  EXPECT_EQ(colonnes.FNbColonnesGrille, 3);
  EXPECT_EQ(colonnes.FLargeurColonneGrille,
            (7000 - colonnes.FLargeurColonneGauche - colonnes.FLargeurColonneDroite) / 7);
}

TEST_F(ImprimableGrilleTest, AnHourLabelTooLongForItsSegmentIsADash) {
  // The labels of this source are long: the grid's courses make their coordinates.
  struct TSourcesLongues : TSourcesEssai {
    using TSourcesEssai::TSourcesEssai;
    std::unique_ptr<TCoursDansGrille> CreerCoursDansGrilleCourante(
        const TOptionsImprimableGrille& AOptions) override {
      auto cours = TSourcesEssai::CreerCoursDansGrilleCourante(AOptions);
      dynamic_cast<essai::TCoordsEssai&>(cours->CoordsUtiles()).FSuffixe =
          " et un libellé bien trop long";
      return cours;
    }
  };
  auto* longue = new TImprimableGrilleEssai(
      FRapport, std::make_unique<TSourcesLongues>(
                    std::vector<TypeGrilleEssai>{Grille({CoursEssai(1, 0, 1, 1)})}, 0,
                    std::vector<int32_t>{0}));
  longue->OptionsGrille().FRenduGrille->FHeureFin = 3;
  longue->OptionsGrille().FRenduGrille->FJoursUtiles = {0};
  const std::vector<std::string> textes = TextesJournal(DessinerDansBloc(*longue, {3000, 2000}));
  EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const std::string& ATexte) {
    return ATexte.ends_with("  - ");
  })) << ::testing::PrintToString(textes);
}

TEST_F(ImprimableGrilleTest, ABreakOnePastADaysLastPlaceDrawsALineUnderIt) {
  TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 0, 1, 1)})});
  TRenduGrille& rendu = *imprimable.OptionsGrille().FRenduGrille;
  rendu.FHeureFin = 5;
  rendu.FRecreation = true;
  rendu.FPlacesDesRecreations = {6};
  const essai::TypeJournal journal = DessinerDansBloc(imprimable, {3000, 2000});
  const TColonnesImprimableGrille& colonnes = imprimable.Colonnes();
  // The break line runs into the hour legend by half its width; the grid's own lines do not.
  const std::string debut = "Trait " + std::to_string(colonnes.FLargeurColonneGauche / 2) + ",";
  std::vector<int32_t> ordonnees;
  for (const std::string& appel : journal)
    if (appel.starts_with(debut)) ordonnees.push_back(std::stoi(appel.substr(debut.size())));
  ASSERT_EQ(ordonnees.size(), 1u) << ::testing::PrintToString(journal);
  // It is the grid's bottom line: the last horizontal line drawn across the grid.
  int32_t bas = 0;
  const std::string gauche = "Trait " + std::to_string(colonnes.FLargeurColonneGauche) + ",";
  for (const std::string& appel : journal)
    if (appel.starts_with(gauche)) {
      const size_t espace = appel.find(' ', gauche.size());
      const int32_t y = std::stoi(appel.substr(gauche.size()));
      if (appel.substr(espace + 1).ends_with("," + std::to_string(y))) bas = std::max(bas, y);
    }
  EXPECT_EQ(ordonnees[0], bas);
}

// Background lines: the grid's top and bottom always, and with the background grid one before
// each row that starts a sequence, none inside the half-board period.
TEST_F(ImprimableGrilleTest, TheBackgroundGridMarksEachSequenceOutsideTheHalfBoardPeriod) {
  struct TCas {
    bool Fond, DemiPension;
    std::vector<int32_t> Lignes;  // the hour rows whose top has a line; 8 is the grid's bottom
  };
  const TCas cas[] = {
      {false, false, {0, 8}}, {true, false, {0, 2, 4, 6, 8}}, {true, true, {0, 2, 6, 8}}};
  for (const TCas& c : cas) {
    TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 0, 1, 1)})});
    TRenduGrille& rendu = *imprimable.OptionsGrille().FRenduGrille;
    rendu.FQuadrillerFond = c.Fond;
    rendu.FPlacesParSequence = 2;
    rendu.FDemiPension = c.DemiPension;
    rendu.FPlaceDemiPensionDebut = 4;
    rendu.FPlaceDemiPensionFin = 5;
    const essai::TypeJournal journal = DessinerDansBloc(imprimable, {3000, 2000});
    const TColonnesImprimableGrille& colonnes = imprimable.Colonnes();
    const int32_t gauche = colonnes.GetOffsetColonne(1);
    const int32_t droite = colonnes.GetOffsetColonne(colonnes.FNbColonnesGrille + 1);
    // The lines that span the grid's columns exactly, nothing more.
    std::set<int32_t> ordonnees;
    for (const std::string& appel : journal) {
      int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      char reste = 0;
      if (std::sscanf(appel.c_str(), "Trait %d,%d %d,%d%c", &x1, &y1, &x2, &y2, &reste) == 4 &&
          x1 == gauche && x2 == droite && y1 == y2)
        ordonnees.insert(y1);
    }
    // The eight hour rows share the height between the grid's top and bottom lines.
    ASSERT_GE(ordonnees.size(), 2u) << c.Fond << c.DemiPension;
    const int32_t haut = *ordonnees.begin();
    const int32_t hauteur = (*ordonnees.rbegin() - haut) / 8;
    std::set<int32_t> attendues;
    for (const int32_t ligne : c.Lignes) attendues.insert(haut + ligne * hauteur);
    EXPECT_EQ(ordonnees, attendues) << c.Fond << c.DemiPension;
    FRapport.LibererPages();
  }
}

// A printable whose fonts are known, for the fitter.
class FormatteurContenuTest : public ImprimableGrilleTest {
 protected:
  FormatteurContenuTest() {
    SetConvertisseurUnites(
        std::make_unique<TConvertisseurUnitesImp>(TypeGenreHandleConvertisseur::ghcImprimante));
  }
  TImprimableGrilleEssai& FImprimable = Imprimable({Grille({})});
};

TEST_F(FormatteurContenuTest, TwoShortPiecesAreTwoCentredLines) {
  TCanvasPoliceEssai canvas;
  const TRect rect{0, 0, 1000, 1000};
  TFormatteurContenu formatteur(canvas, rect, {}, FImprimable);
  formatteur.AppliquerContenu({{"Maths", fsBold, impPosDebutLigne}, {"B12", 0, impPosDebutLigne}});
  const essai::TypeJournal& journal = canvas.Journal();
  ASSERT_EQ(journal.size(), 2u);
  const int32_t taille = FImprimable.Options().FPolice.TailleSouhaiteeEnPixels();
  const TRect interieur = FImprimable.RectReduitDesMarges(rect, true, true);
  auto attendu = [&](const std::string& ATexte, int32_t AY) {
    const int32_t largeur = static_cast<int32_t>(ATexte.size()) * taille / 2;
    return "Texte " + std::to_string(interieur.Left + (interieur.Width() - largeur) / 2) + "," +
           std::to_string(AY) + " h" + std::to_string(taille) + " o0 " + ATexte;
  };
  const TOptionsImprimable& options = FImprimable.Options();
  const int32_t espacement = options.FMargesTexte.EnPixels(1) + options.FMargesTexte.EnPixels(3);
  const int32_t haut = (interieur.Top + interieur.Bottom - (2 * taille + espacement)) / 2;
  EXPECT_EQ(journal[0], attendu("Maths", haut));
  EXPECT_EQ(journal[1], attendu("B12", haut + taille + espacement));
}

TEST_F(FormatteurContenuTest, ANarrowCellShrinksTheFontOrSplitsTheLine) {
  TCanvasPoliceEssai canvas;
  const int32_t taille = FImprimable.Options().FPolice.TailleSouhaiteeEnPixels();
  // Two joined pieces too wide for one line at the wanted size fit on two lines.
  const TRect rect{0, 0, 8 * taille / 2 + 40, 1000};
  TFormatteurContenu formatteur(canvas, rect, {}, FImprimable);
  formatteur.AppliquerContenu(
      {{"ABCDEFG", 0, impPosDebutLigne}, {"HIJKLMN", 0, impPosSuivantDuGenre}});
  const std::vector<std::string> textes = TextesJournal(canvas.Journal());
  EXPECT_THAT(textes, ElementsAre("h" + std::to_string(taille) + " o0 ABCDEFG",
                                  "h" + std::to_string(taille) + " o0 HIJKLMN"));
}

// A time insert at the top left: a line is written below it when the cell has the height, or
// beside it, between the insert and the right edge, when only one line's height is there.
TEST_F(FormatteurContenuTest, ALineKeepsClearOfATopLeftInsert) {
  const int32_t taille = FImprimable.Options().FPolice.TailleSouhaiteeEnPixels();
  const TMarges& marges = FImprimable.Options().FMargesTexte;
  const TSize insert{4 * taille, taille};
  const int32_t largeur = 5 * taille / 2;
  struct TypeCas {
    const char* Nom;
    int32_t Hauteur;
    bool Dessous;
  };
  for (const TypeCas& cas :
       {TypeCas{"tall", 1000, true},
        TypeCas{"one line high", taille + marges.HautEnPixels() + marges.BasEnPixels(), false}}) {
    SCOPED_TRACE(cas.Nom);
    TCanvasPoliceEssai canvas;
    const TRect rect{0, 0, 1000, cas.Hauteur};
    const TRect interieur = FImprimable.RectReduitDesMarges(rect, true, true);
    TypeTaillesInsertsImp inserts{};
    inserts[impHautGauche] = insert;
    TFormatteurContenu formatteur(canvas, rect, inserts, FImprimable);
    formatteur.AppliquerContenu({{"Maths", 0, impPosDebutLigne}});
    const int32_t basInsert = interieur.Top + marges.HautEnPixels() + insert.cy;
    const int32_t gauche =
        cas.Dessous ? interieur.Left : interieur.Left + marges.GaucheEnPixels() + insert.cx;
    const int32_t x = gauche + (interieur.Right - gauche - largeur) / 2;
    const int32_t y = cas.Dessous ? (basInsert + interieur.Bottom - taille) / 2 : interieur.Top;
    EXPECT_THAT(canvas.Journal(),
                ElementsAre("Texte " + std::to_string(x) + "," + std::to_string(y) + " h" +
                            std::to_string(taille) + " o0 Maths"));
    if (cas.Dessous) EXPECT_GE(y, basInsert);
  }
}

TEST_F(FormatteurContenuTest, ACellBelowOnePicaShowsNothing) {
  TCanvasPoliceEssai canvas;
  TFormatteurContenu formatteur(canvas, {0, 0, 8, 8}, {}, FImprimable);
  formatteur.AppliquerContenu({{"Maths", 0, impPosDebutLigne}});
  EXPECT_TRUE(canvas.Journal().empty()) << ::testing::PrintToString(canvas.Journal());
}

TEST(RenvoisCoursImp, EqualContentsShareANumberAndEachGridCountsFromOne) {
  TRenvoisCoursImp renvois;
  const TypeInfosCoursImp maths{{"Maths", 0, impPosDebutLigne}};
  const TypeInfosCoursImp lettres{{"Lettres", 0, impPosDebutLigne}};
  EXPECT_EQ(renvois.Ajouter(1, maths), 1);
  EXPECT_EQ(renvois.Ajouter(1, lettres), 2);
  EXPECT_EQ(renvois.Ajouter(1, maths), 1);
  EXPECT_EQ(renvois.Ajouter(2, lettres), 1);
  // Another style is another content.
  EXPECT_EQ(renvois.Ajouter(1, {{"Maths", fsBold, impPosDebutLigne}}), 3);
  EXPECT_EQ(renvois.GetNumeroGrilleATraiter(), 1);
  renvois.SupprimerGrille(1);
  EXPECT_EQ(renvois.GetNumeroGrilleATraiter(), 2);
}

TEST(RenvoisCoursImp, TheWidestNumberHasAnEightForEachDigitOfTheLargestCount) {
  const struct {
    std::vector<int32_t> Nombres;  // footnotes of grids 1, 2, ...
    const char* Attendu;
  } cas[] = {{{}, "() "}, {{1}, "(8) "}, {{9, 3}, "(8) "}, {{3, 12}, "(88) "}, {{100}, "(888) "}};
  for (const auto& un : cas) {
    TRenvoisCoursImp renvois;
    for (size_t grille = 0; grille < un.Nombres.size(); ++grille)
      for (int32_t numero = 1; numero <= un.Nombres[grille]; ++numero)
        renvois.Ajouter(static_cast<int32_t>(grille) + 1,
                        {{"C" + std::to_string(numero), 0, impPosDebutLigne}});
    EXPECT_EQ(renvois.GetStringMaxNumerosCours(), un.Attendu) << un.Attendu;
  }
}

TEST_F(ImprimableGrilleTest, FootnotesThatOutgrowTheirBlockContinueUnderTheTitleAndSuite) {
  const TypeGrilleEssai grille = GrilleATroisRenvoisLongs();
  TImprimableGrilleEssai& imprimable = Imprimable({grille});
  imprimable.OptionsGrille().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
  DessinerDansBloc(imprimable, {3000, 2000});
  ASSERT_TRUE(imprimable.AvecRenvoisEnAttente());
  // Title, a blank row and two footnotes a block.
  const int32_t hauteur = imprimable.Options().HauteurLigneCommentaireStd() * 4;
  std::vector<std::vector<std::string>> blocs;
  for (int32_t essai = 0; essai < 3 && imprimable.AvecRenvoisEnAttente(); ++essai) {
    TCanvasPoliceEssai canvas;
    TBlocImpression bloc;
    bloc.Reset(canvas, {0, 0, 3000, hauteur});
    imprimable.ImprimerRenvois(bloc, true);
    blocs.push_back(TextesJournal(canvas.Journal()));
  }
  ASSERT_EQ(blocs.size(), 2u) << ::testing::PrintToString(blocs);
  auto compte = [](const std::vector<std::string>& ATextes, const std::string& AFin) {
    return std::count_if(ATextes.begin(), ATextes.end(),
                         [&](const std::string& ATexte) { return ATexte.ends_with(AFin); });
  };
  EXPECT_EQ(compte(blocs[0], "Grille 1"), 1) << ::testing::PrintToString(blocs[0]);
  EXPECT_EQ(compte(blocs[0], "(1) "), 1);
  EXPECT_EQ(compte(blocs[0], "(2) "), 1);
  EXPECT_EQ(compte(blocs[0], "(3) "), 0);
  EXPECT_EQ(compte(blocs[0], "Grille 1 (suite)"), 0);
  EXPECT_EQ(compte(blocs[1], "Grille 1 (suite)"), 1) << ::testing::PrintToString(blocs[1]);
  EXPECT_EQ(compte(blocs[1], "(3) "), 1);
  EXPECT_EQ(compte(blocs[1], "(1) "), 0);
}

// A text call of the font-telling canvas: position and text.
struct TypeTexteEcrit {
  int32_t X = 0;
  int32_t Y = 0;
  std::string Texte;
};

std::vector<TypeTexteEcrit> TextesPositionnes(const essai::TypeJournal& AJournal) {
  std::vector<TypeTexteEcrit> textes;
  for (const std::string& appel : AJournal) {
    if (!appel.starts_with("Texte ")) continue;
    const size_t virgule = appel.find(','), blanc = appel.find(' ', 6);
    // "Texte x,y h<height> o<angle> text"
    const size_t texte = appel.find(' ', appel.find(' ', blanc + 1) + 1);
    textes.push_back({std::stoi(appel.substr(6, virgule - 6)),
                      std::stoi(appel.substr(virgule + 1, blanc - virgule - 1)),
                      appel.substr(texte + 1)});
  }
  return textes;
}

class RenvoisApresGrilleTest : public ImprimableGrilleTest {
 protected:
  // One grid whose courses' contents never fit their cells: their footnotes wait for a block.
  TImprimableGrilleEssai& AvecRenvois(std::vector<TypeInfosCoursImp> AContenus) {
    TypeGrilleEssai grille = Grille({});
    for (size_t rang = 0; rang < AContenus.size(); ++rang) {
      const auto cours = static_cast<uint32_t>(rang + 1);
      grille.Cours.push_back(CoursEssai(cours, static_cast<TypeTrancheImp>(rang % 3), 1, 1));
      grille.Contenus[cours] = AContenus[rang];
    }
    TImprimableGrilleEssai& imprimable = Imprimable({grille});
    imprimable.OptionsGrille().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    DessinerDansBloc(imprimable, {3000, 2000});
    return imprimable;
  }
  std::vector<TypeTexteEcrit> BlocRenvois(TImprimableGrilleEssai& AImprimable, int32_t ALignes,
                                          bool APurger = true) {
    TCanvasPoliceEssai canvas;
    TBlocImpression bloc;
    const int32_t hauteur =
        AImprimable.HauteurLigneDePolice(AImprimable.Options().FPolice, 1) * ALignes;
    bloc.Reset(canvas, {0, 0, 3000, hauteur});
    AImprimable.ImprimerRenvois(bloc, APurger);
    return TextesPositionnes(canvas.Journal());
  }
};

// A piece that does not fit after the previous one goes to the next rows, cut between its words;
// the next footnote starts on the row after it.
TEST_F(RenvoisApresGrilleTest, ALongPieceIsWrittenOverTheNextRowsBetweenItsWords) {
  std::string longue;
  for (int mot = 10; mot < 90; ++mot)
    longue += (longue.empty() ? "mot" : " mot") + std::to_string(mot);
  TImprimableGrilleEssai& imprimable = AvecRenvois(
      {{{std::string(400, 'x'), 0, impPosDebutLigne}, {longue, 0, impPosPremierDuGenre}},
       {{std::string(400, 'y'), 0, impPosDebutLigne}}});
  const std::vector<TypeTexteEcrit> textes = BlocRenvois(imprimable, 40);
  auto trouve = [&](const std::string& ATexte) {
    return std::find_if(textes.begin(), textes.end(),
                        [&](const TypeTexteEcrit& AEcrit) { return AEcrit.Texte == ATexte; });
  };
  const auto premier = trouve("(1) ");
  ASSERT_NE(premier, textes.end());
  ASSERT_TRUE((premier + 1)->Texte.starts_with("xxx")) << "the first piece clipped on its row";
  std::vector<TypeTexteEcrit> lignes;
  for (auto it = premier + 2; it != textes.end() && it->Texte.starts_with("mot"); ++it)
    lignes.push_back(*it);
  ASSERT_GE(lignes.size(), 2u) << "several rows";
  std::string recompose;
  for (size_t rang = 0; rang < lignes.size(); ++rang) {
    recompose += (rang ? " " : "") + lignes[rang].Texte;
    EXPECT_EQ(lignes[rang].X, (premier + 1)->X) << "the text column";
    if (rang > 0) EXPECT_GT(lignes[rang].Y, lignes[rang - 1].Y);
    EXPECT_GT(lignes[rang].Y, premier->Y);
  }
  EXPECT_EQ(recompose, longue) << "no word cut";
  const auto second = trouve("(2) ");
  ASSERT_NE(second, textes.end());
  const int32_t rangee = imprimable.HauteurLigneDePolice(imprimable.Options().FPolice, 1);
  EXPECT_EQ(second->Y - lignes.back().Y, rangee) << "the next footnote on the row after";
  EXPECT_FALSE(imprimable.AvecRenvoisEnAttente());
}

TEST_F(RenvoisApresGrilleTest, AFootnoteThatCanNeverFitAsksOnceAndStopsWhenTold) {
  const TRef<TQuestionsEssai> questions = Creer<TQuestionsEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(
      Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(questions)));
  TImprimableGrilleEssai& imprimable =
      AvecRenvois({{{std::string(400, 'x'), 0, impPosDebutLigne}},
                   {{std::string(400, 'y'), 0, impPosDebutLigne}}});
  // A title, a blank row and a footnote cannot go in two rows, even empty.
  questions->FReponse = KReponseNon;
  std::vector<TypeTexteEcrit> textes = BlocRenvois(imprimable, 2, false);
  EXPECT_EQ(questions->FVus, std::vector<std::string>{
                                 "Certains renvois seront illisibles !\nVoulez-vous interrompre "
                                 "l'opération ?"});
  EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const TypeTexteEcrit& AEcrit) {
    return AEcrit.Texte == "Grille 1";
  })) << "printed clipped";
  ASSERT_TRUE(imprimable.AvecRenvoisEnAttente()) << "the second footnote waits";
  textes = BlocRenvois(imprimable, 2, false);
  EXPECT_EQ(questions->FVus.size(), 1u) << "asked once a run";
  EXPECT_TRUE(std::any_of(textes.begin(), textes.end(), [](const TypeTexteEcrit& AEcrit) {
    return AEcrit.Texte == "Grille 1 (suite)";
  }));
  EXPECT_FALSE(imprimable.AvecRenvoisEnAttente());

  // A new run asks again, and yes stops it.
  AvecRenvois({{{std::string(400, 'x'), 0, impPosDebutLigne}}});
  TImprimableGrilleEssai& suivant =
      *dynamic_cast<TImprimableGrilleEssai*>(FRapport.Imprimable(FRapport.NombreImprimables() - 1));
  questions->FReponse = KReponseOui;
  try {
    BlocRenvois(suivant, 2, false);
    ADD_FAILURE() << "the run goes on";
  } catch (const EExceptionImpressionInterruption& AErreur) {
    EXPECT_STREQ(AErreur.what(), "Interruption renvois illisibles");
  }
  EXPECT_EQ(questions->FVus.size(), 2u);
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

TEST_F(RenvoisApresGrilleTest, WithoutQuestionsAFootnoteThatCanNeverFitIsPrintedClipped) {
  const TRef<TQuestionsEssai> questions = Creer<TQuestionsEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IPileGestionMessageSimple>(
      Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(questions)));
  FRapport.Options().FIgnorerQSMessages = true;
  TImprimableGrilleEssai& imprimable =
      AvecRenvois({{{std::string(400, 'x'), 0, impPosDebutLigne}}});
  const std::vector<TypeTexteEcrit> textes = BlocRenvois(imprimable, 2, false);
  EXPECT_TRUE(questions->FVus.empty());
  EXPECT_TRUE(std::any_of(textes.begin(), textes.end(),
                          [](const TypeTexteEcrit& AEcrit) { return AEcrit.Texte == "Grille 1"; }));
  EXPECT_FALSE(imprimable.AvecRenvoisEnAttente());
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
}

// Hours across the columns: each tranche's label in both legend columns, the left one against
// the outer edge, the right one against its own; a fixed label width overrides the labels'.
TEST_F(ImprimableGrilleTest, AcrossTheColumnsTrancheLabelsStandInBothLegendColumns) {
  TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 0, 1, 1)})});
  TOptionsImprimableGrille& options = imprimable.OptionsGrille();
  options.FRenduGrille->FHorairesEnLignes = false;
  options.FRenduGrille->FEncadrerTranches = true;
  options.FPositionsTranche = (1 << impPosNormal) | (1 << impPosInverse);
  const std::vector<TypeTexteEcrit> textes =
      TextesPositionnes(DessinerDansBloc(imprimable, {3000, 2000}));
  const TColonnesImprimableGrille& colonnes = imprimable.Colonnes();
  const int32_t droite = 3000 - colonnes.FLargeurColonneDroite;
  for (const char* tranche : {"Tranche 0", "Tranche 1", "Tranche 2"}) {
    SCOPED_TRACE(tranche);
    std::vector<int32_t> abscisses;
    for (const TypeTexteEcrit& texte : textes)
      if (texte.Texte == tranche) abscisses.push_back(texte.X);
    ASSERT_EQ(abscisses.size(), 2u);
    EXPECT_LT(abscisses[0], colonnes.FLargeurColonneGauche);
    EXPECT_GE(abscisses[1], droite);
  }
  EXPECT_GT(colonnes.FLargeurColonneGauche, 0);
  EXPECT_EQ(colonnes.FLargeurColonneGauche, colonnes.FLargeurColonneDroite);

  options.FLargeurMaxTranche = 2.5;
  DessinerDansBloc(imprimable, {3000, 2000});
  EXPECT_EQ(imprimable.Colonnes().FLargeurColonneGauche,
            ConvertisseurUnites().CentimetresEnPixelsX(2.5) +
                imprimable.Options().FMargesTexte.EnPixels(0) +
                imprimable.Options().FMargesTexte.EnPixels(2));
}

// Hours across the columns, a break before the third place is a line down the tranche rows at
// that hour column's left edge.
TEST_F(ImprimableGrilleTest, AcrossTheColumnsABreakIsAVerticalLineBeforeItsHour) {
  // The course stays away from the break, whose edges would take the break's pen too.
  TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 0, 4, 1)})});
  TRenduGrille& rendu = *imprimable.OptionsGrille().FRenduGrille;
  rendu.FHorairesEnLignes = false;
  rendu.FRecreation = true;
  rendu.FPlacesDesRecreations = {2};
  rendu.FPenColorRecreation = clRed;
  // No hour legend, whose segments have lines of their own.
  imprimable.OptionsGrille().FPositionsHoraire = 0;
  auto verticaux = [&] {
    const essai::TypeJournal journal = DessinerDansBloc(imprimable, {3000, 2000});
    const int32_t x = imprimable.Colonnes().GetOffsetColonne(3);
    const std::string debut = "Trait " + std::to_string(x) + ",";
    std::vector<std::string> traits;
    for (const std::string& appel : journal) {
      if (!appel.starts_with(debut)) continue;
      const size_t espace = appel.find(' ', debut.size());
      if (appel.substr(espace + 1).starts_with(std::to_string(x) + ",")) traits.push_back(appel);
    }
    return traits;
  };
  // Without background lines, the break's line is the only one at that column's edge.
  EXPECT_EQ(verticaux().size(), 1u);
  rendu.FRecreation = false;
  EXPECT_TRUE(verticaux().empty());
}

// The background of a course covers the grid's break line; the course's own edge on the break
// is drawn again after its frame, before its text.
TEST_F(ImprimableGrilleTest, ACoursesEdgeOnABreakIsDrawnAgainOverItsBackground) {
  struct TCas {
    uint32_t Place;
    // 0 none, 1 the top edge, 2 the bottom edge.
    int Bord;
  };
  for (const TCas cas : {TCas{2, 1}, TCas{1, 2}, TCas{4, 0}}) {
    TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 0, cas.Place, 1)})});
    TRenduGrille& rendu = *imprimable.OptionsGrille().FRenduGrille;
    rendu.FRecreation = true;
    rendu.FPlacesDesRecreations = {2};
    const essai::TypeJournal journal = DessinerDansBloc(imprimable, {3000, 2000});
    const auto texte = std::find_if(journal.begin(), journal.end(), [](const std::string& AAppel) {
      return AAppel.starts_with("Texte") && AAppel.ends_with(" C1");
    });
    ASSERT_NE(texte, journal.end());
    // The course's frame: the last closed outline before its text.
    auto cadre = std::make_reverse_iterator(texte);
    int32_t l = 0, t = 0, r = 0, b = 0;
    for (; cadre != journal.rend(); ++cadre) {
      int32_t x2 = 0, y2 = 0, x3 = 0, y3 = 0;
      if (std::sscanf(cadre->c_str(), "Trait %d,%d %d,%d %d,%d", &l, &t, &x2, &y2, &x3, &y3) == 6 &&
          y2 == t && x3 == x2) {
        r = x2;
        b = y3;
        break;
      }
    }
    ASSERT_NE(cadre, journal.rend()) << cas.Place;
    std::vector<std::string> bords;
    for (auto appel = cadre.base(); appel != texte; ++appel) bords.push_back(*appel);
    std::vector<std::string> attendus;
    if (cas.Bord != 0) {
      const int32_t y = cas.Bord == 1 ? t : b;
      attendus.push_back("Trait " + std::to_string(l) + "," + std::to_string(y) + " " +
                         std::to_string(r) + "," + std::to_string(y));
    }
    EXPECT_EQ(bords, attendus) << cas.Place;
    FRapport.LibererPages();
  }
}

// Times inside courses: the start at the course's first corner, the end at its last one, which
// is the lower left with hours down the rows and the upper right across the columns.
TEST_F(ImprimableGrilleTest, ACoursesEndTimeStandsAtTheCornerWhereItsHoursEnd) {
  for (const bool enLignes : {true, false}) {
    TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 0, 2, 2)})});
    TOptionsImprimableGrille& options = imprimable.OptionsGrille();
    options.FHorairesAffiches = impHorairesDansCours;
    options.FRenduGrille->FHorairesEnLignes = enLignes;
    const essai::TypeJournal journal = DessinerDansBloc(imprimable, {3000, 2000});
    auto texte = [&](const std::string& ALibelle) {
      return std::find_if(journal.begin(), journal.end(), [&](const std::string& AAppel) {
        return AAppel.starts_with("Texte") && AAppel.ends_with(" " + ALibelle);
      });
    };
    const auto debut = texte("h2");
    const auto fin = texte("h4");
    ASSERT_NE(debut, journal.end()) << enLignes;
    ASSERT_NE(fin, journal.end()) << enLignes;
    // The course's own background is the fill before the start insert's.
    int32_t remplissages = 0;
    int32_t l = 0, t = 0, r = 0, b = 0;
    for (auto appel = std::make_reverse_iterator(debut); appel != journal.rend(); ++appel)
      if (std::sscanf(appel->c_str(), "Remplir %d,%d,%d,%d", &l, &t, &r, &b) == 4 &&
          ++remplissages == 2)
        break;
    ASSERT_EQ(remplissages, 2) << enLignes;
    auto position = [](const std::string& AAppel) {
      int32_t x = 0, y = 0;
      std::sscanf(AAppel.c_str(), "Texte %d,%d", &x, &y);
      return TPoint{x, y};
    };
    const TPoint centre{(l + r) / 2, (t + b) / 2};
    EXPECT_LT(position(*debut).X, centre.X) << enLignes;
    EXPECT_LT(position(*debut).Y, centre.Y) << enLignes;
    EXPECT_EQ(position(*fin).X < centre.X, enLignes) << enLignes;
    EXPECT_EQ(position(*fin).Y > centre.Y, enLignes) << enLignes;
    FRapport.LibererPages();
  }
}

// A time too wide for its corner takes a smaller hour font, never below its minimum.
TEST_F(ImprimableGrilleTest, ATimeInsideANarrowCourseTakesASmallerHourFont) {
  TImprimableGrilleEssai& imprimable =
      Imprimable({Grille({CoursEssai(1, 0, 2, 2)})}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  TOptionsImprimableGrille& options = imprimable.OptionsGrille();
  options.FHorairesAffiches = impHorairesDansCours;
  const essai::TypeJournal journal = DessinerDansBloc(imprimable, {1200, 2000});
  const auto debut = std::find_if(journal.begin(), journal.end(), [](const std::string& AAppel) {
    return AAppel.starts_with("Texte") && AAppel.find(" h2") != std::string::npos;
  });
  ASSERT_NE(debut, journal.end());
  int32_t x = 0, y = 0, hauteur = 0;
  ASSERT_EQ(std::sscanf(debut->c_str(), "Texte %d,%d h%d", &x, &y, &hauteur), 3);
  EXPECT_LT(hauteur, options.FPoliceHoraires.TailleSouhaiteeEnPixels());
  EXPECT_GE(hauteur, options.FPoliceHoraires.TailleMinEnPixels());
}

// Hours across the columns: the hour legend stands above the tranche rows, below them, or both,
// as its positions ask.
TEST_F(ImprimableGrilleTest, AcrossTheColumnsTheHourLegendStandsAboveOrBelowTheTranches) {
  TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 0, 1, 1)})});
  TOptionsImprimableGrille& options = imprimable.OptionsGrille();
  options.FRenduGrille->FHorairesEnLignes = false;
  options.FHorairesAffiches = impHorairesSurGrille;
  struct TCas {
    const char* Nom;
    TypePositionsInfoGrilleImp Positions;
    int Dessus, Dessous;
  };
  const TCas cas[] = {{"above", 1 << impPosNormal, 1, 0},
                      {"below", 1 << impPosInverse, 0, 1},
                      {"both", (1 << impPosNormal) | (1 << impPosInverse), 1, 1},
                      {"none", 0, 0, 0}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    options.FPositionsHoraire = c.Positions;
    const std::vector<TypeTexteEcrit> textes =
        TextesPositionnes(DessinerDansBloc(imprimable, {3000, 2000}));
    int32_t haut = INT32_MAX, bas = 0;
    for (const TypeTexteEcrit& texte : textes)
      if (texte.Texte.starts_with("Tranche ")) {
        haut = std::min(haut, texte.Y);
        bas = std::max(bas, texte.Y);
      }
    for (const char* horaire : {"h0", "h3", "h8"}) {
      int dessus = 0, dessous = 0;
      for (const TypeTexteEcrit& texte : textes)
        if (texte.Texte == horaire)
          (texte.Y < haut ? dessus : dessous) += texte.Y > bas || texte.Y < haut;
      EXPECT_EQ(dessus, c.Dessus) << horaire;
      EXPECT_EQ(dessous, c.Dessous) << horaire;
    }
  }
}

// With days, each day's rectangle is framed and its name written in the legend's day row.
TEST_F(ImprimableGrilleTest, AcrossTheColumnsEachDayIsFramedAndNamedAboveItsHours) {
  TImprimableGrilleEssai* imprimable = DeuxJoursEnColonnes();
  TOptionsImprimableGrille& options = imprimable->OptionsGrille();
  options.FPositionsHoraire = 1 << impPosNormal;
  const std::vector<TypeTexteEcrit> textes =
      TextesPositionnes(DessinerDansBloc(*imprimable, {3000, 2000}));
  auto premier = [&](const std::string& ATexte) {
    const auto trouve =
        std::find_if(textes.begin(), textes.end(),
                     [&](const TypeTexteEcrit& AEcrit) { return AEcrit.Texte == ATexte; });
    return trouve != textes.end() ? std::optional<TypeTexteEcrit>(*trouve) : std::nullopt;
  };
  const auto lundi = premier("J0"), mardi = premier("J1"), tranche = premier("Tranche 0");
  ASSERT_TRUE(lundi && mardi && tranche) << ::testing::PrintToString(textes.size());
  EXPECT_LT(lundi->X, mardi->X);
  EXPECT_EQ(lundi->Y, mardi->Y);
  EXPECT_LT(lundi->Y, tranche->Y);
  const auto heure = premier("h0");
  ASSERT_TRUE(heure);
  EXPECT_LT(lundi->Y, heure->Y) << "the day row above the hour row";
  EXPECT_LT(heure->Y, tranche->Y);
}

// Hours across the columns with the hour legend on both sides: each side has its row of day
// names, above the top legend and under the bottom one.
TEST_F(ImprimableGrilleTest, AcrossTheColumnsBothHourLegendsNameTheDays) {
  TImprimableGrilleEssai* imprimable = DeuxJoursEnColonnes();
  TOptionsImprimableGrille& options = imprimable->OptionsGrille();
  options.FPositionsHoraire = (1 << impPosNormal) | (1 << impPosInverse);
  const std::vector<TypeTexteEcrit> textes =
      TextesPositionnes(DessinerDansBloc(*imprimable, {3000, 2000}));
  auto ordonnees = [&](const std::string& ATexte) {
    std::vector<int32_t> liste;
    for (const TypeTexteEcrit& ecrit : textes)
      if (ecrit.Texte == ATexte) liste.push_back(ecrit.Y);
    std::sort(liste.begin(), liste.end());
    return liste;
  };
  const std::vector<int32_t> lundi = ordonnees("J0"), heures = ordonnees("h0");
  ASSERT_EQ(lundi.size(), 2u) << ::testing::PrintToString(textes.size());
  ASSERT_EQ(heures.size(), 2u);
  EXPECT_LT(lundi[0], heures[0]) << "the top day row above the top hour row";
  EXPECT_GT(lundi[1], heures[1]) << "the bottom day row under the bottom hour row";
  EXPECT_EQ(ordonnees("J1").size(), 2u);
}

// Hours down the rows with days: each day's name is written up its rows in the hour legend's
// outer strip, and the line between two days runs across the legend too.
TEST_F(ImprimableGrilleTest, DownTheRowsEachDayIsNamedUpItsRowsInTheLegend) {
  auto* imprimable = new TImprimableGrilleEssai(
      FRapport, std::make_unique<TSourcesEssai>(
                    std::vector<TypeGrilleEssai>{Grille({CoursEssai(1, 0, 1, 1)})}, 4,
                    std::vector<int32_t>{0, 1, 2}));
  TOptionsImprimableGrille& options = imprimable->OptionsGrille();
  TRenduGrille& rendu = *options.FRenduGrille;
  rendu.FHeureDebut = 0;
  rendu.FHeureFin = 3;
  rendu.FJoursUtiles = {0, 1};
  options.FHorairesAffiches = impHorairesSurGrille;
  options.FPositionsHoraire = 1 << impPosNormal;
  const essai::TypeJournal journal = DessinerDansBloc(*imprimable, {3000, 2000});
  const TColonnesImprimableGrille& colonnes = imprimable->Colonnes();
  std::vector<TypeTexteEcrit> jours;
  for (const std::string& appel : journal)
    if (appel.starts_with("Texte ") && appel.find(" o900 J") != std::string::npos)
      jours.push_back(TextesPositionnes({appel}).front());
  ASSERT_EQ(jours.size(), 2u) << ::testing::PrintToString(journal);
  EXPECT_EQ(jours[0].Texte, "J0");
  EXPECT_EQ(jours[1].Texte, "J1");
  EXPECT_LT(jours[0].X, colonnes.FLargeurColonneGauche / 2) << "the outer strip";
  EXPECT_GT(jours[1].Y, jours[0].Y);
  // The second day's top line starts at the legend's left edge.
  const std::string depuisLegende = "Trait 0,";
  EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [&](const std::string& AAppel) {
    if (!AAppel.starts_with(depuisLegende)) return false;
    const int32_t y = std::stoi(AAppel.substr(depuisLegende.size()));
    return y > jours[0].Y - 1 && y < jours[1].Y;
  })) << ::testing::PrintToString(journal);
}

// A legend by sequences: a label for each whole sequence, none for one cut short by the grid's
// end or by the end of the half-board period, after which sequences start again.
TEST_F(ImprimableGrilleTest, ASequenceLegendLabelsEachWholeSequence) {
  struct TCas {
    const char* Nom;
    int32_t ParSequence;
    int32_t FinDemiPension;
    bool PleinesApres;
    std::vector<std::string> Attendus;
  };
  const TCas cas[] = {
      {"two a sequence", 2, -1, false, {"S0", "S2", "S4", "S6"}},
      {"three: the last cut by the grid", 3, -1, false, {"S0", "S3"}},
      {"full hours after the break at 3", 2, 3, true, {"S0", "S3", "S5"}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TImprimableGrilleEssai& imprimable = Imprimable({Grille({CoursEssai(1, 0, 1, 1)})});
    TOptionsImprimableGrille& options = imprimable.OptionsGrille();
    options.FHorairesAffiches = impHorairesParSequence;
    options.FPositionsHoraire = 1 << impPosNormal;
    TRenduGrille& rendu = *options.FRenduGrille;
    rendu.FPlacesParSequence = c.ParSequence;
    rendu.FPlaceDemiPensionFin = c.FinDemiPension;
    rendu.FAvecHeuresPleinesApresPauseDJ = c.PleinesApres;
    for (bool enLignes : {true, false}) {
      SCOPED_TRACE(enLignes ? "down the rows" : "across the columns");
      rendu.FHorairesEnLignes = enLignes;
      std::vector<TypeTexteEcrit> sequences;
      for (const TypeTexteEcrit& texte :
           TextesPositionnes(DessinerDansBloc(imprimable, {3000, 2000})))
        if (texte.Texte.starts_with("S")) sequences.push_back(texte);
      std::vector<std::string> textes;
      for (size_t rang = 0; rang < sequences.size(); ++rang) {
        textes.push_back(sequences[rang].Texte);
        if (rang == 0) continue;
        // Down the legend column, or along the legend row.
        if (enLignes) {
          EXPECT_GT(sequences[rang].Y, sequences[rang - 1].Y);
          EXPECT_LT(sequences[rang].X, imprimable.Colonnes().FLargeurColonneGauche);
        } else {
          EXPECT_GT(sequences[rang].X, sequences[rang - 1].X);
          EXPECT_EQ(sequences[rang].Y, sequences[rang - 1].Y);
        }
      }
      EXPECT_EQ(textes, c.Attendus);
    }
  }
}

class TOptionsSemaine : public TOptionsImprimableGrille {
 public:
  TOptionsSemaine() : TOptionsImprimableGrille(std::make_unique<TRenduCoursMRV>()) {}
  bool HorairesSurUneSemaine() const override { return true; }
};

// Hours down the rows, one week a grid with a date per day: each day of each tranche starts
// with a strip holding its date, and the day's rows, its courses with them, spread under it.
TEST_F(ImprimableGrilleTest, DownTheRowsEachDayStartsWithItsDateAndItsRowsSpreadUnder) {
  // The same grid with dates asked, over one week or not: only the first has them.
  auto dessiner = [&](std::unique_ptr<TOptionsImprimableGrille> AOptions) {
    auto* imprimable = new TImprimableGrilleEssai(
        FRapport, std::make_unique<TSourcesEssai>(
                      std::vector<TypeGrilleEssai>{Grille({CoursEssai(1, 0, 1, 1)})}, 4,
                      std::vector<int32_t>{0, 1}));
    imprimable->SetOptions(std::move(AOptions));
    TOptionsImprimableGrille& options = imprimable->OptionsGrille();
    TRenduGrille& rendu = *options.FRenduGrille;
    rendu.FHeureDebut = 0;
    rendu.FHeureFin = 3;
    rendu.FJoursUtiles = {0, 1};
    options.FPositionsHoraire = 1 << impPosNormal;
    options.FHorairesAffiches = impHorairesSurGrille;
    options.FDatesJourParJour = true;
    return TextesPositionnes(DessinerDansBloc(*imprimable, {3000, 2000}));
  };
  auto trouve = [](const std::vector<TypeTexteEcrit>& ATextes, const std::string& ATexte) {
    const auto it = std::find_if(ATextes.begin(), ATextes.end(), [&](const TypeTexteEcrit& AEcrit) {
      return AEcrit.Texte == ATexte;
    });
    return it != ATextes.end() ? std::optional<TypeTexteEcrit>(*it) : std::nullopt;
  };
  const std::vector<TypeTexteEcrit> sans =
      dessiner(std::make_unique<TOptionsImprimableGrille>(std::make_unique<TRenduCoursMRV>()));
  EXPECT_FALSE(trouve(sans, "D0s0"));
  const auto coursSans = trouve(sans, "C1"), heureSans = trouve(sans, "h1");
  ASSERT_TRUE(coursSans && heureSans);

  const std::vector<TypeTexteEcrit> avec = dessiner(std::make_unique<TOptionsSemaine>());
  for (const char* date : {"D0s0", "D1s0", "D0s1", "D1s1"}) EXPECT_TRUE(trouve(avec, date)) << date;
  const auto lundi = trouve(avec, "D0s0"), autre = trouve(avec, "D0s1"),
             mardi = trouve(avec, "D1s0");
  const auto cours = trouve(avec, "C1"), heure = trouve(avec, "h1");
  ASSERT_TRUE(lundi && autre && mardi && cours && heure);
  EXPECT_EQ(lundi->Y, autre->Y) << "each tranche's strip";
  EXPECT_LT(lundi->X, autre->X);
  EXPECT_GT(mardi->Y, lundi->Y);
  EXPECT_LT(lundi->Y, cours->Y);
  EXPECT_GT(cours->Y, coursSans->Y) << "the course follows the spread rows";
  EXPECT_GT(heure->Y, heureSans->Y) << "so do the hour labels";
}

// Hours across the columns, one week a grid with a date per day: each tranche row's day starts
// with a strip holding its date, and the courses begin under it.
TEST_F(ImprimableGrilleTest, AcrossTheColumnsEachDayOfATrancheStartsWithItsDate) {
  auto* imprimable = new TImprimableGrilleEssai(
      FRapport, std::make_unique<TSourcesEssai>(
                    std::vector<TypeGrilleEssai>{Grille({CoursEssai(1, 0, 1, 1)})}, 4,
                    std::vector<int32_t>{0, 1}));
  imprimable->SetOptions(std::make_unique<TOptionsSemaine>());
  TOptionsImprimableGrille& options = imprimable->OptionsGrille();
  TRenduGrille& rendu = *options.FRenduGrille;
  rendu.FHorairesEnLignes = false;
  rendu.FHeureDebut = 0;
  rendu.FHeureFin = 3;
  rendu.FJoursUtiles = {0, 1};
  options.FPositionsHoraire = 0;
  auto textes = [&] { return TextesPositionnes(DessinerDansBloc(*imprimable, {3000, 2000})); };
  auto trouve = [](const std::vector<TypeTexteEcrit>& ATextes, const std::string& ATexte) {
    const auto it = std::find_if(ATextes.begin(), ATextes.end(), [&](const TypeTexteEcrit& AEcrit) {
      return AEcrit.Texte == ATexte;
    });
    return it != ATextes.end() ? std::optional<TypeTexteEcrit>(*it) : std::nullopt;
  };
  const std::vector<TypeTexteEcrit> sans = textes();
  EXPECT_FALSE(trouve(sans, "D0s0"));
  const auto coursSans = trouve(sans, "C1");
  ASSERT_TRUE(coursSans);

  options.FDatesJourParJour = true;
  const std::vector<TypeTexteEcrit> avec = textes();
  for (const char* date : {"D0s0", "D1s0", "D0s1", "D1s1"}) EXPECT_TRUE(trouve(avec, date)) << date;
  const auto lundi = trouve(avec, "D0s0"), mardi = trouve(avec, "D1s0"), cours = trouve(avec, "C1");
  ASSERT_TRUE(lundi && mardi && cours);
  EXPECT_EQ(lundi->Y, mardi->Y);
  EXPECT_LT(lundi->X, mardi->X);
  EXPECT_LT(lundi->Y, cours->Y);
  EXPECT_GT(cours->Y, coursSans->Y) << "the course starts under the strip";
}

// Footnotes per block: the page after the grids holds each grid's footnotes in a block where
// that grid stood.
TEST_F(ImprimableGrilleTest, FootnotesPerBlockStandWhereTheirGridsStood) {
  auto grille = [](uint32_t ACours, char ALettre) {
    TypeGrilleEssai resultat = Grille({CoursEssai(ACours, 0, 1, 1)});
    resultat.Contenus[ACours] = {{std::string(400, ALettre), 0, impPosDebutLigne}};
    return resultat;
  };
  TImprimableGrilleEssai& imprimable = Imprimable({grille(1, 'a'), grille(2, 'b')});
  TOptionsImprimableGrille& options = imprimable.OptionsGrille();
  options.FNbGrillesMaxParPage = 2;
  options.FGestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
  options.FEstRenvoisParBloc = true;
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  auto positions = [&](int32_t APage) {
    std::map<std::string, std::pair<int32_t, int32_t>> resultat;
    // The page's canvas writes "Texte x,y text".
    for (const std::string& appel : essai::JournalPage(FRapport, APage)) {
      if (!appel.starts_with("Texte ")) continue;
      const size_t virgule = appel.find(','), blanc = appel.find(' ', 6);
      const std::string texte = appel.substr(blanc + 1);
      if (texte.starts_with("Grille "))
        resultat.emplace(texte, std::make_pair(std::stoi(appel.substr(6, virgule - 6)),
                                               std::stoi(appel.substr(virgule + 1))));
    }
    return resultat;
  };
  const auto grilles = positions(1), renvois = positions(2);
  ASSERT_TRUE(grilles.count("Grille 1") && grilles.count("Grille 2"));
  ASSERT_TRUE(renvois.count("Grille 1") && renvois.count("Grille 2"))
      << ::testing::PrintToString(essai::TextesPage(FRapport, 2));
  // The second grid's footnotes stand beside the first's, as the second grid beside the first
  // (a grid's title is centred in its block, a footnote title at its left).
  const auto ecart = [](const auto& APositions) {
    return std::make_pair(APositions.at("Grille 2").first - APositions.at("Grille 1").first,
                          APositions.at("Grille 2").second - APositions.at("Grille 1").second);
  };
  const auto [dx, dy] = ecart(renvois);
  EXPECT_EQ(dy, 0) << "one row of blocks";
  EXPECT_NEAR(dx, ecart(grilles).first, ecart(grilles).first / 10);
  EXPECT_FALSE(imprimable.AvecRenvoisEnAttente());
}

// A segment holding both its labels gives each half its height: its end label goes to the next
// segment, which has no start label, where it gets the whole height.
TEST_F(ImprimableGrilleTest, ALabelSharingItsSegmentMovesToTheNeighbourThatHasRoom) {
  struct TSourcesDeplacees : TSourcesEssai {
    using TSourcesEssai::TSourcesEssai;
    std::unique_ptr<TCoursDansGrille> CreerCoursDansGrilleCourante(
        const TOptionsImprimableGrille& AOptions) override {
      auto cours = TSourcesEssai::CreerCoursDansGrilleCourante(AOptions);
      auto& coords = dynamic_cast<essai::TCoordsEssai&>(cours->CoordsUtiles());
      // Place 0 ends at "h1", places 1 and 2 start unlabelled: the segments are 0 (both
      // labels) and 1..2 (none).
      coords.FAvecFin = {0};
      coords.FSansDebut = {1, 2};
      return cours;
    }
  };
  auto* imprimable = new TImprimableGrilleEssai(
      FRapport, std::make_unique<TSourcesDeplacees>(
                    std::vector<TypeGrilleEssai>{Grille({CoursEssai(1, 0, 1, 1)})}, 0,
                    std::vector<int32_t>{0}));
  TOptionsImprimableGrille& options = imprimable->OptionsGrille();
  options.FRenduGrille->FHeureFin = 3;
  options.FRenduGrille->FJoursUtiles = {0};
  options.FHorairesAffiches = impHorairesSurGrille;
  options.FPositionsHoraire = 1 << impPosNormal;
  const std::vector<TypeTexteEcrit> textes =
      TextesPositionnes(DessinerDansBloc(*imprimable, {3000, 600}));
  auto trouve = [&](const std::string& ATexte) {
    return std::find_if(textes.begin(), textes.end(),
                        [&](const TypeTexteEcrit& AEcrit) { return AEcrit.Texte == ATexte; });
  };
  const auto debut = trouve("h0"), fin = trouve("h1"), suivant = trouve("h3");
  ASSERT_NE(debut, textes.end());
  ASSERT_NE(fin, textes.end());
  ASSERT_NE(suivant, textes.end());
  // "h1" heads the second segment, at the top of the second row (the start labels of the first
  // and fourth rows give the row height), not at the bottom of the first.
  const int32_t rangee = (suivant->Y - debut->Y) / 3;
  EXPECT_GE(fin->Y, debut->Y + rangee - 1) << fin->Y << " " << debut->Y << " " << rangee;
  EXPECT_LT(fin->Y, suivant->Y);
}

TEST(ColonnesImprimableGrille, TheRightLegendIsAddressedPastTheGrid) {
  TColonnesImprimableGrille colonnes;
  colonnes.FLargeurColonneGauche = 100;
  colonnes.FLargeurColonneDroite = 50;
  colonnes.FNbColonnesGrille = 4;
  colonnes.SetLargeurVisible(1150);
  EXPECT_EQ(colonnes.FLargeurColonneGrille, 250);
  EXPECT_EQ(colonnes.GetOffsetColonne(0), 0);
  EXPECT_EQ(colonnes.GetOffsetColonne(1), 100);
  EXPECT_EQ(colonnes.GetOffsetColonne(5), 1100);
  EXPECT_EQ(colonnes.GetOffsetColonne(6), 1100);
  EXPECT_EQ(colonnes.GetOffsetColonne(7), 1150);
  EXPECT_EQ(colonnes.GetLargeurColonne(6), 50);
  colonnes.SetNbColonnesGrille(10, 2);
  EXPECT_EQ(colonnes.FNbColonnesGrille, 2);
  EXPECT_EQ(colonnes.FLargeurColonneGrille, 100);
}

}  // namespace
}  // namespace calvane
