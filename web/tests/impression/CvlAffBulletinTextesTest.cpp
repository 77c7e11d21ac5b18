/*
 * Fills the bulletin display tables by hand and compares the strings that the text functions give
 * for them. A test creates a block, attaches its main line and sub-lines, then makes the block
 * current. The text functions take no block number: they read the current block through the shared
 * display record, so Courant must come before them. The second fixture joins two blocks in one
 * grouping and checks the line that sums them up.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"
#include "web/impression/CvlAffBulletin.h"
#include "web/impression/CvlAffBulletinTextes.h"

namespace calvane {
namespace {

// The second argument counts hundredths, so N(8, 50) prints as 8,50 while N(13, 5) prints as
// 13,05.
constexpr TypeNote N(uint32_t AUnites, uint32_t ACentiemes = 0) {
  return ComposerNote(AUnites, ACentiemes);
}

// The text functions receive no display record as an argument; the guard member is what lets them
// find FInfos for the length of a test.
class CvlAffBulletinTextesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerRequetesVisuCalculMoyenne();
    // Bloc, Ligne and Courant go through the tables held by FInfos, so these must exist before a
    // test body starts.
    CreerTablesBulletin();
  }

  // Leaving out the grouping rank gives a block on its own, with the grouping average switched
  // off; any other rank switches it on. The returned record number is what Ligne and Courant
  // expect.
  uint32_t Bloc(uint32_t AService, bool AFacultatif, uint32_t ARegroupement = KAucunRang,
                uint32_t ADansRegroupement = 1) {
    TypeAffichageBulletin bloc;
    bloc.NoService = AService;
    bloc.EstFacultatif = AFacultatif;
    bloc.RangRegroupement = ARegroupement;
    bloc.RangDansRegroupement = ADansRegroupement;
    bloc.AffichageMoyenneRegroupement = ARegroupement != KAucunRang;
    return FInfos.TableAffichageBulletin->Creer(bloc);
  }
  // The block's main line (AOrdre 0) or a sub-line of that rank.
  uint32_t Ligne(uint32_t ABloc, uint32_t AService, uint32_t AOrdre, TypeServiceNotation ALigne) {
    // The line comes by value, so a caller can change a few figures of its own copy and pass it
    // again for the next line. The block must already exist, because its grouping rank is copied
    // to the line.
    ALigne.NumeroAffichageBulletin = ABloc;
    ALigne.NumeroAffichageService = AService;
    ALigne.NumeroService = AService;
    ALigne.Ordre = ALigne.Rang = AOrdre;
    ALigne.EstSousService = AOrdre != 0;
    ALigne.RangRegroupement = FInfos.TableAffichageBulletin->Donnees(ABloc).RangRegroupement;
    return FInfos.TableServiceNotation->Creer(ALigne);
  }
  void Courant(uint32_t ABloc) { FInfos.TableAffichageBulletin->Courant().Acceder(ABloc); }
  TBaseXi& Base() { return *FBase.FBase; }

  essai::TBaseNotationEssai FBase;
  TypeInfosAffichageBulletin FInfos;
  // Declared after FInfos, which it refers to: it is built once the record exists and destroyed
  // before it.
  TGardeInfosAffichageBulletin FGarde{FInfos};
};

// One main line and one sub-line of a block, optional or not; the class average is 11.
TEST_F(CvlAffBulletinTextesTest, PupilAndClassAveragesOfALine) {
  // An optional block at or below 10 puts the pupil's average in parentheses and blanks the
  // sub-line and both class averages; 12 lifts the rule. Absence codes are not compared with the
  // threshold: the main line shows its abbreviation and the other texts stay. From 100 on, one
  // decimal is printed instead of two.
  const struct {
    const char* Nom;
    bool Facultatif;
    TypeNote Principale;
    TypeNote SousLigne;
    const char* Eleve;
    const char* SousEleve;
    const char* Classe;
  } cas[] = {
      {"optional at 8.50", true, N(8, 50), N(9), "(8,50)", "", ""},
      {"optional at half the scale", true, N(10), N(9), "(10,00)", "", ""},
      {"optional at 12", true, N(12), N(9), "12,00", "9,00", "11,00"},
      {"not optional at 8.50", false, N(8, 50), N(9), "8,50", "9,00", "11,00"},
      {"from 100", false, N(104, 50), N(100), "104,5", "100,0", "11,00"},
      {"absent", true, KNoteAbsent, N(9), "Abs", "9,00", "11,00"},
      {"exempt", false, KNoteDispense, KNoteNonNote, "Disp", "N.Not", "11,00"},
      {"unfit", true, KNoteInapte, KNoteNonRendu, "Inap", "N.Rdu", "11,00"},
      {"no grade", true, KNoteNonRenseignee, KNoteSansValeur, "", "", "11,00"},
  };
  for (const auto& c : cas) {
    CreerTablesBulletin();
    const uint32_t bloc = Bloc(FBase.FServiceT, c.Facultatif);
    TypeServiceNotation ligne;
    ligne.MoyenneClasse = N(11);
    ligne.MoyenneEleve = c.Principale;
    Ligne(bloc, FBase.FServiceT, 0, ligne);
    ligne.MoyenneEleve = c.SousLigne;
    // This sub-line has order 3 but is read below with index 1: the text functions count positions
    // within the block, not values of Ordre.
    Ligne(bloc, FBase.FServiceA, 3, ligne);
    Courant(bloc);
    EXPECT_EQ(TexteMoyenneEleve(Base(), 0), c.Eleve) << c.Nom;
    EXPECT_EQ(TexteMoyenneEleve(Base(), 1), c.SousEleve) << c.Nom;
    EXPECT_EQ(TexteMoyenneClasse(Base(), 0), c.Classe) << c.Nom;
    EXPECT_EQ(TexteMoyenneClasse(Base(), 1), c.Classe) << c.Nom;
  }
}

// The optional rule reads the main line's own figure of the same field.
TEST_F(CvlAffBulletinTextesTest, TheOptionalRuleComparesTheSameFieldOfTheMainLine) {
  const uint32_t bloc = Bloc(FBase.FServiceT, true);
  TypeServiceNotation ligne;
  ligne.MoyenneEleve = N(15);
  ligne.MoyenneAnnuelle = N(7);
  // The two recalled averages are asked for by 1 and 2, not from 0. With 10 as the limit, 12
  // prints plainly and 6,25 goes in parentheses, whatever the 15 of the pupil's average says.
  ligne.RappelMoyenne = {N(12), N(6, 25)};
  Ligne(bloc, FBase.FServiceT, 0, ligne);
  Courant(bloc);
  EXPECT_EQ(TexteMoyenneEleve(Base(), 0), "15,00");
  EXPECT_EQ(TexteMoyenneAnnuelle(Base(), 0), "(7,00)");
  EXPECT_EQ(TexteRappelMoyenne(Base(), 0, 1), "12,00");
  EXPECT_EQ(TexteRappelMoyenne(Base(), 0, 2), "(6,25)");
  EXPECT_EQ(TexteMoyenneInf(Base(), 0), "");
}

TEST_F(CvlAffBulletinTextesTest, CountsRanksPointsAndTrendsOfALine) {
  const uint32_t bloc = Bloc(FBase.FServiceT, false);
  TypeServiceNotation ligne;
  ligne.MoyenneEleve = N(12, 30);
  ligne.NbPointsEleve = 18.5;
  // ECTS are held in thousandths, so 2500 prints as 2,5, whereas the points are a plain decimal
  // number.
  ligne.NbECTSEleve = 2500;
  ligne.NbDevoirsEleve = 3;
  ligne.NbDevoirsClasse = 5;
  ligne.ClassementEleve = 2;
  ligne.Coeff = N(1, 50);
  ligne.Evolution = Hausse;
  Ligne(bloc, FBase.FServiceT, 0, ligne);
  // Starting from a blank line keeps the main line's counts, rank and ECTS out of the sub-line;
  // their defaults must print as empty texts.
  ligne = TypeServiceNotation();
  ligne.MoyenneEleve = KNoteAbsent;
  ligne.Evolution = Baisse;
  Ligne(bloc, FBase.FServiceA, 4, ligne);
  Courant(bloc);

  EXPECT_EQ(TexteNbDevoirs(0), "3/5");
  EXPECT_EQ(TexteNbDevoirs(1), "");
  EXPECT_EQ(TexteClassement(0), "2");
  EXPECT_EQ(TexteClassement(1), "");
  EXPECT_EQ(TexteCoefficient(0), "1,50");
  EXPECT_EQ(TexteNbPoints(Base(), 0), "18,5");
  EXPECT_EQ(TexteNbPoints(Base(), 1), "") << "a sub-subject service earns no points";
  EXPECT_EQ(TexteNbECTS(0), "2,5");
  EXPECT_EQ(TexteNbECTS(1), "");
  EXPECT_EQ(TexteEvolution(0), "+");
  EXPECT_EQ(TexteEvolution(1), "-");
  EXPECT_EQ(TexteLibelleLigne(Base(), 0), "Maths");
  EXPECT_EQ(TexteLibelleLigne(Base(), 1), "Algebre");
  EXPECT_EQ(TexteMatiereBloc(Base(), true), "Maths") << "a blank long label gives the label";

  // For a class bulletin the pupil's share disappears and 3/5 becomes 5. The flag is read at each
  // call, so nothing has to be rebuilt.
  FInfos.AffichageBulletinClasse = true;
  EXPECT_EQ(TexteNbDevoirs(0), "5");
}

TEST_F(CvlAffBulletinTextesTest, PointsOfAGradeThatIsNoNumberShowTheGrade) {
  const uint32_t bloc = Bloc(FBase.FServiceT, false);
  TypeServiceNotation ligne;
  ligne.MoyenneEleve = KNoteDispense;
  Ligne(bloc, FBase.FServiceT, 0, ligne);
  Courant(bloc);
  EXPECT_EQ(TexteNbPoints(Base(), 0), "Disp");
}

TEST_F(CvlAffBulletinTextesTest, DistributionCountsThePupilsWithinTheBoundsIncluded) {
  const uint32_t bloc = Bloc(FBase.FServiceT, false);
  TypeServiceNotation ligne;
  // The two codes that are not numbers fall in no interval. From 10 to 15 both ends count, giving
  // 10, 12 and 15; from 16 to 20 the text is 0, not empty.
  ligne.TableauDesMoyennesEleves = {N(8), N(10), N(12), N(15), KNoteAbsent, KNoteNonRenseignee};
  Ligne(bloc, FBase.FServiceT, 0, ligne);
  Courant(bloc);
  EXPECT_EQ(TexteRepartition(0, N(0), N(9, 99)), "1");
  EXPECT_EQ(TexteRepartition(0, N(10), N(15)), "3");
  EXPECT_EQ(TexteRepartition(0, N(16), N(20)), "0");
}

TEST_F(CvlAffBulletinTextesTest, GeneralTexts) {
  const struct {
    uint32_t Rang;
    const char* Texte;
  } rangs[] = {{1, "1er"}, {2, "2ème"}, {0, "0"}, {12, "12ème"}};
  // Only rank 1 takes the "er" ending, and rank 0 is printed without an ending.
  for (const auto& c : rangs) {
    FInfos.ClassementGeneralEleve = c.Rang;
    EXPECT_EQ(TexteClassementGeneral(), c.Texte) << c.Rang;
  }
  FInfos.MoyenneGeneraleNetteEleve = N(13, 5);
  FInfos.MoyenneGeneraleNetteClasse = KNoteSansValeur;
  FInfos.RappelMoyenneGeneraleeEleve = {N(11), KNoteAbsent};
  FInfos.EvolutionGenerale = sTable;
  // A total of zero points gives an empty text, unlike a distribution count of zero.
  FInfos.NbTotalPointsEleve = 0;
  FInfos.NbTotalECTSEleve = 30000;
  EXPECT_EQ(TexteMoyenneGenerale(Base()), "13,05");
  EXPECT_EQ(TexteMoyenneGeneraleClasse(Base()), "");
  EXPECT_EQ(TexteRappelMoyenneGenerale(Base(), 1), "11,00");
  EXPECT_EQ(TexteRappelMoyenneGenerale(Base(), 2), "Abs");
  EXPECT_EQ(TexteEvolutionGenerale(), "=");
  EXPECT_EQ(TexteTotalPoints(), "");
  EXPECT_EQ(TexteTotalECTS(), "30");
}

TEST_F(CvlAffBulletinTextesTest, WithoutACurrentBlockEveryBlockTextIsEmpty) {
  Bloc(FBase.FServiceT, false);
  // The block exists in the table, but record 0 leaves none current, and the texts must cope with
  // that.
  Courant(0);
  EXPECT_EQ(TexteMoyenneEleve(Base(), 0), "");
  EXPECT_EQ(TexteMatiereBloc(Base(), false), "");
  EXPECT_EQ(TexteNbDevoirs(0), "");
}

// Two blocks share grouping rank 4 and a third stands alone. The figures differ between the two so
// that sums and weighted averages can be told from a plain copy.
class CvlAffBulletinRegroupementTest : public CvlAffBulletinTextesTest {
 protected:
  void SetUp() override {
    CvlAffBulletinTextesTest::SetUp();
    TypeSurMatiere surMatiere;
    surMatiere.Libelle = "Sciences";
    const uint32_t sciences = FBase.Table<TXiSurMatiere>().Creer(surMatiere);
    for (uint32_t numero : {FBase.FServiceT, FBase.FServiceGroupe}) {
      // The service is copied, changed and written back. Both services need the same
      // NumeroSurMatiere, since the grouping's label comes from that record.
      TypeService service = FBase.Table<TXiService>().Donnees(numero);
      service.NumeroSurMatiere = sciences;
      FBase.Table<TXiService>().Modifier(numero, service);
    }
    FMaths = Bloc(FBase.FServiceT, false, 4, 1);
    FFrancais = Bloc(FBase.FServiceGroupe, false, 4, 2);
    FSeul = Bloc(FBase.FServiceA, false);
    TypeServiceNotation ligne;
    ligne.MoyenneEleve = N(10);
    ligne.MoyenneClasse = N(9);
    ligne.Coeff = N(2);
    ligne.NbPointsEleve = 20;
    ligne.NbECTSEleve = -1;
    ligne.NbDevoirsEleve = 2;
    ligne.NbDevoirsClasse = 3;
    Ligne(FMaths, FBase.FServiceT, 0, ligne);
    ligne.MoyenneEleve = N(16);
    // French has no class average, so its coefficient must not enter the class figure: the
    // grouping keeps the 9 of maths.
    ligne.MoyenneClasse = KNoteNonRenseignee;
    ligne.Coeff = N(1);
    ligne.NbPointsEleve = 16;
    ligne.NbECTSEleve = 1500;
    ligne.NbDevoirsEleve = 1;
    ligne.NbDevoirsClasse = 4;
    Ligne(FFrancais, FBase.FServiceGroupe, 0, ligne);
  }

  uint32_t FMaths = 0;
  uint32_t FFrancais = 0;
  uint32_t FSeul = 0;
};

TEST_F(CvlAffBulletinRegroupementTest, AGroupingShowsItsLabelAndItsWeightedAverage) {
  Courant(FFrancais);
  // French is current with 16, yet the text covers both blocks: (10 x 2 + 16 x 1) / 3 = 12.
  EXPECT_EQ(TexteSurMatiereBloc(Base(), true), "Sciences 12,00");
  EXPECT_EQ(TexteSurMatiereBloc(Base(), false), "Sciences");
}

TEST_F(CvlAffBulletinRegroupementTest, AGroupingGetsOneLineOnItsFirstBlockThatAsks) {
  TXiAffServiceNotation& lignes = *FInfos.TableServiceNotation;
  Courant(FSeul);
  EXPECT_FALSE(AjouterLigneRegroupement(Base())) << "the block shows no grouping average";
  Courant(FMaths);
  ASSERT_TRUE(AjouterLigneRegroupement(Base()));
  Courant(FFrancais);
  EXPECT_FALSE(AjouterLigneRegroupement(Base())) << "the grouping has its line";
  // Two service lines from the set-up plus one grouping line; the refused calls added nothing.
  EXPECT_EQ(lignes.NombreArticles(), 3u);

  EXPECT_FALSE(BlocAvecLigneRegroupement(FFrancais));
  // Success also leaves the line table's current record on the grouping line, which the next
  // statement relies on.
  ASSERT_TRUE(BlocAvecLigneRegroupement(FMaths));
  const TypeServiceNotation& ligne = lignes.Donnees(lignes.Courant().NumeroArticleCourant());
  EXPECT_EQ(ligne.Ordre, KAucunRang);
  EXPECT_EQ(ligne.NumeroService, 0u);
  EXPECT_EQ(ligne.NbLignesSousService, 1);
  EXPECT_EQ(ligne.MoyenneEleve, N(12));
  EXPECT_EQ(ligne.MoyenneClasse, N(9)) << "a line without class average weighs nothing";
  EXPECT_EQ(ligne.Coeff, N(3));
  EXPECT_DOUBLE_EQ(ligne.NbPointsEleve, 36);
  // Maths holds -1, which is left out of the sum: adding it would give 1499.
  EXPECT_EQ(ligne.NbECTSEleve, 1500);
  EXPECT_EQ(ligne.NbDevoirsEleve, 3u);
  EXPECT_EQ(ligne.NbDevoirsClasse, 7u);
}

}  // namespace
}  // namespace calvane
