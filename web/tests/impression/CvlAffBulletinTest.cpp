/*
 * Checks how a report card's display tables are created, ordered, walked and freed, along with the
 * calculations that decide its columns, coefficients, points and line counts. Most table functions
 * take no record argument: they act on the current TypeInfosAffichageBulletin, which a
 * TGardeInfosAffichageBulletin installs for its lifetime. The fixture therefore installs a record
 * first and creates the tables next, and its tests add rows and look at the order or at the
 * current row left behind. Tests outside the fixture either pass all their values directly, or
 * build a school base and guard a record of their own. The current row is shared state too, so
 * several checks read it straight after the call that moved it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"
#include "web/impression/CvlAffBulletin.h"
#include "web/impression/TableAffCvl_AffichageBulletin.h"

namespace calvane {
namespace {

// Needs no school base: the rows are made by hand in the display tables.
class CvlAffBulletinTest : public ::testing::Test {
 protected:
  // Runs after the members are built, so FGarde has already made FInfos current.
  void SetUp() override { CreerTablesBulletin(); }

  TXiAffServiceNotation& Lignes() { return *FInfos.TableServiceNotation; }
  // Adds a grade line and returns its row number. By the convention of these tests, a main line
  // has order 0, a sub-line its own order, and a grouping line service 0 with order KAucunRang.
  uint32_t Ligne(uint32_t ABloc, uint32_t AService, uint32_t AOrdre, uint32_t ARang) {
    TypeServiceNotation ligne;
    ligne.NumeroAffichageBulletin = ABloc;
    ligne.NumeroAffichageService = AService;
    ligne.Ordre = AOrdre;
    ligne.Rang = ARang;
    return Lignes().Creer(ligne);
  }
  // Gives 0 when the table has no current row.
  uint32_t LigneCourante() { return Lignes().Courant().NumeroArticleCourant(); }

  TypeInfosAffichageBulletin FInfos;
  // Declared after FInfos so that it is destroyed first, while the record it points to still
  // exists.
  TGardeInfosAffichageBulletin FGarde{FInfos};
};

// The service is part of the blocks' unique key: 10 and 11 may share subject rank 4, but a second
// block with 11 is refused with an exception.
TEST_F(CvlAffBulletinTest, BlocksDifferingOnlyByTheirServiceBothExist) {
  TXiAffichageBulletin& blocs = *FInfos.TableAffichageBulletin;
  TypeAffichageBulletin bloc;
  EXPECT_EQ(bloc.RangRegroupement, KAucunRang);
  bloc.RangMatiere = 4;
  bloc.NoService = 10;
  blocs.Creer(bloc);
  bloc.NoService = 11;
  blocs.Creer(bloc);
  EXPECT_EQ(blocs.NombreArticles(), 2u);
  EXPECT_ANY_THROW(blocs.Creer(bloc));
}

// Block 1: main line, sub-lines of ranks 5 and 2, its grouping line; block 2 a main line.
TEST_F(CvlAffBulletinTest, GradeLinesOfABlockComeMainSubLinesByRankThenGroupingLine) {
  const uint32_t principale = Ligne(1, 7, 0, 3);
  const uint32_t rang5 = Ligne(1, 8, 5, 5);
  const uint32_t regroupement = Ligne(1, 0, KAucunRang, 1);
  const uint32_t rang2 = Ligne(1, 9, 2, 2);
  Ligne(2, 10, 0, 4);
  const struct {
    uint32_t Indice;
    // Index 9 is past the block's four lines: it settles on the last one and still succeeds,
    // without running on into block 2.
    uint32_t Attendue;
  } cas[] = {{0, principale}, {1, rang2}, {2, rang5}, {3, regroupement}, {9, regroupement}};
  for (const auto& c : cas) {
    EXPECT_TRUE(AccederLigneNotation(c.Indice, 1)) << c.Indice;
    EXPECT_EQ(LigneCourante(), c.Attendue) << c.Indice;
  }
  EXPECT_FALSE(AccederLigneNotation(0, 3));
  // A block with no lines fails and also leaves no current row, so a caller can't go on reading
  // the previous line.
  EXPECT_EQ(LigneCourante(), 0u);
}

TEST_F(CvlAffBulletinTest, OnlyTheBlockHoldingTheGroupingLineCarriesIt) {
  Ligne(1, 7, 0, 3);
  Ligne(2, 8, 0, 4);
  const uint32_t regroupement = Ligne(2, 0, KAucunRang, 1);
  Ligne(3, 0, KAucunRang, 1);
  // The first line at or after block 1's key is block 1's main line, not block 2's grouping line.
  EXPECT_FALSE(BlocAvecLigneRegroupement(1));
  EXPECT_TRUE(BlocAvecLigneRegroupement(2));
  // Success also places the current row on the grouping line, ready to be read.
  EXPECT_EQ(LigneCourante(), regroupement);
  // Block 4 lies after every stored line, so the search finds nothing at or after its key.
  EXPECT_FALSE(BlocAvecLigneRegroupement(4));
}

TEST_F(CvlAffBulletinTest, CreatingTheTablesAgainEmptiesThemAndFreeingDropsThem) {
  TypeServiceNotation ligne;
  ligne.NumeroAffichageBulletin = 1;
  ligne.TableauAppreciations[0] = {"Bon travail"};
  ligne.TableauAppreciations[1] = {"Des efforts", "en cours"};
  Lignes().Creer(ligne);
  TypeAffichageApprGenerale generale;
  generale.RangAppreciation = 8;
  generale.Appreciation = {"Félicitations"};
  FInfos.TableAffichageApprGenerale->Creer(generale);
  // Confirms that the nested text lists really are stored in the row before the tables are
  // emptied.
  EXPECT_EQ(Lignes().Donnees(Lignes().ListeNumeros().GetVal(0)).TableauAppreciations[1].size(), 2u);

  // A second call on the same record starts afresh: every table exists again and the old rows are
  // gone, so one record can serve card after card.
  CreerTablesBulletin();
  EXPECT_EQ(Lignes().NombreArticles(), 0u);
  EXPECT_EQ(FInfos.TableAffichageApprGenerale->NombreArticles(), 0u);
  ASSERT_TRUE(FInfos.TableAffichageOrientation && FInfos.TableAffichageStage &&
              FInfos.TableAffichageBulletin);

  LibererTablesBulletin();
  EXPECT_FALSE(FInfos.TableServiceNotation || FInfos.TableAffichageBulletin ||
               FInfos.TableAffichageApprGenerale || FInfos.TableAffichageOrientation ||
               FInfos.TableAffichageStage);
  // With the tables freed, the lookup reports failure rather than using the null pointer.
  EXPECT_FALSE(AccederLigneNotation(0, 1));
}

// Uses no fixture, as the point is the state without a guard. Having a record in scope is not
// enough: until a guard installs it, creating tables does nothing and lookups answer false.
TEST(CvlAffBulletin, WithoutACurrentRecordNothingHappens) {
  TypeInfosAffichageBulletin infos;
  ASSERT_EQ(InfosAffichageBulletinCourantes(), nullptr);
  CreerTablesBulletin();
  EXPECT_FALSE(infos.TableServiceNotation);
  EXPECT_FALSE(BlocAvecLigneRegroupement(1));
  {
    TGardeInfosAffichageBulletin garde(infos);
    CreerTablesBulletin();
  }
  // The tables belong to the record, so they outlive the guard; the guard's end only puts the
  // current record back to none.
  EXPECT_TRUE(infos.TableServiceNotation);
  EXPECT_EQ(InfosAffichageBulletinCourantes(), nullptr);
}

TEST(CvlAffBulletin, SavingTheBaseTablesLeavesTheirCurrentRowsAsFound) {
  essai::TBaseNotationEssai base;
  auto& classes = base.Table<TXiClasse>();
  auto& bulletins = base.Table<TXiBulletin>();
  ASSERT_TRUE(classes.Courant().Acceder(base.F3A));
  ASSERT_TRUE(bulletins.Courant().Acceder(base.FBulletinStandard));
  SauverTablesBase(*base.FBase);
  // Moves both cursors away, one to another class and one to row number 0, so that the restore has
  // something to undo in each table.
  classes.Courant().Acceder(base.F3B);
  bulletins.Courant().Acceder(0);
  RestaurerTablesBase(*base.FBase);
  EXPECT_EQ(classes.Courant().NumeroArticleCourant(), base.F3A);
  EXPECT_EQ(bulletins.Courant().NumeroArticleCourant(), base.FBulletinStandard);
}

// A compulsory subject gives average times coefficient: 12.30 x 1.50 = 18.45, which comes out as
// 18.5. An optional one counts just the part above half the scale: 14 out of 20 with coefficient 2
// gives (14 - 10) x 2 = 8, and 6 out of 10 gives 6 - 5 = 1. At or below half it gives 0, so it
// can't cost the pupil points. An average that is not a number gives 0 as well.
TEST(CvlAffBulletin, PointsOfAnAverage) {
  const TypeNote sur20 = ComposerNote(20, 0);
  const struct {
    TypeNote Moyenne;
    TypeNote Coefficient;
    TypeNote Bareme;
    bool Facultatif;
    double Points;
  } cas[] = {
      {ComposerNote(8, 0), KNoteUn, sur20, true, 0},
      {ComposerNote(10, 0), KNoteUn, sur20, true, 0},
      {ComposerNote(14, 0), ComposerNote(2, 0), sur20, true, 8},
      {ComposerNote(6, 0), KNoteUn, ComposerNote(10, 0), true, 1},
      {ComposerNote(12, 30), ComposerNote(1, 50), sur20, false, 18.5},
      {ComposerNote(8, 0), KNoteUn, sur20, false, 8},
      {KNoteAbsent, ComposerNote(2, 0), sur20, false, 0},
      {KNoteNonRenseignee, KNoteUn, sur20, false, 0},
  };
  for (const auto& c : cas)
    EXPECT_DOUBLE_EQ(NombrePointsEleve(c.Moyenne, c.Coefficient, c.Bareme, c.Facultatif), c.Points)
        << c.Moyenne << " x " << c.Coefficient;
}

// The first trimester sets bits 0, 2, 11, 12, 18 and 19. The second adds 5 and 7, and the third
// also 6, 8 and 10. The second semester is a last period with one period before it, so it has 6
// and 7 but not 8. A class card keeps 0, 2, 11 and 18 even in the third trimester, and its
// distribution adds 15 to 17.
TEST(CvlAffBulletin, ColumnsByTemplateKindAndPeriod) {
  TypeBulletin modele;
  modele.AfficherMoyenneEleve = true;
  modele.AfficherMoyenneClasse = true;
  modele.AfficherMoyenneAnnuelle = true;
  modele.AfficherCoefficient = true;
  modele.AfficherECTS = true;
  modele.NombreAppreciations = 2;
  for (auto& appreciation : modele.Appreciations) appreciation.Affiche = true;
  TypeBulletin repartition = modele;
  repartition.AfficherMoyenneClasse = false;
  repartition.AfficherRepartitionMoyenne_Classe = true;
  const struct {
    const char* Nom;
    // A reference, so the templates above must outlive the table of cases.
    const TypeBulletin& Modele;
    bool Classe;
    TypeOrigineCreationPeriodeNotation Periode;
    bool ECTS;
    const char* Colonnes;  // bit 20 first
  } cas[] = {
      {"first trimester", modele, false, OCPN_Pre_Trimestre1, false, "011000001100000000101"},
      {"second trimester", modele, false, OCPN_Pre_Trimestre2, false, "011000001100010100101"},
      {"third trimester", modele, false, OCPN_Pre_Trimestre3, true, "011000001110111100101"},
      {"second semester", modele, false, OCPN_Pre_Semestre2, false, "011000001100011100101"},
      {"a class", modele, true, OCPN_Pre_Trimestre3, true, "001000000100000000101"},
      {"a class's distribution", repartition, true, OCPN_Pre_Trimestre1, false,
       "001111000100000000101"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ColonnesAfficheesBulletin(c.Modele, c.Classe, c.Periode, c.ECTS).to_string(),
              c.Colonnes)
        << c.Nom;
}

// 3A by trimesters with coefficients 1, 1 and 2; 3B by semesters with 1 and 1.
TEST(CvlAffBulletin, PeriodCoefficientsOnTheLastPeriodWhenTheRemindersShow) {
  essai::TBaseNotationEssai base;
  auto& relations = base.Table<TXiRelationPeriodeNotationClasse>();
  // APredefinie indexes the base's predefined periods: 0 to 2 are the trimesters, 3 and 4 the
  // semesters.
  const auto relation = [&](uint32_t AClasse, int32_t APredefinie, uint16_t ACoefficient) {
    TypeRelationPeriodeNotationClasse ligne = relations.NouvelArticle();
    ligne.NumeroClasse = AClasse;
    ligne.NumeroPeriodeNotation = base.FPredefinies[APredefinie];
    ligne.Coefficient = ACoefficient;
    relations.Creer(ligne);
  };
  relation(base.F3A, 0, KNoteUn);
  relation(base.F3A, 1, KNoteUn);
  relation(base.F3A, 2, ComposerNote(2, 0));
  relation(base.F3B, 3, KNoteUn);
  relation(base.F3B, 4, KNoteUn);
  auto& bulletins = base.Table<TXiBulletin>();
  // Works on a copy; the base sees the change once Modifier has written it back.
  TypeBulletin standard = bulletins.Donnees(base.FBulletinStandard);
  standard.AfficherRappelMoyenne = true;
  bulletins.Modifier(base.FBulletinStandard, standard);

  const struct {
    const char* Nom;
    uint32_t Classe;
    int32_t Periode;
    bool Affiche;
    // The second trimester is not the last period, so its coefficients stay at zero. The semesters
    // do get theirs, with 0 in the unused third slot, but equal coefficients are not worth showing
    // and the flag stays false.
    std::array<uint16_t, 3> Coefficients;
  } cas[] = {{"third trimester", base.F3A, 2, true, {KNoteUn, KNoteUn, ComposerNote(2, 0)}},
             {"second trimester", base.F3A, 1, false, {}},
             {"equal semesters", base.F3B, 4, false, {KNoteUn, KNoteUn, 0}}};
  for (const auto& c : cas) {
    // A fresh record for each case, so that the zeros expected for the second trimester can't be
    // confused with values from the case before.
    TypeInfosAffichageBulletin infos;
    TGardeInfosAffichageBulletin garde(infos);
    CalculerCoefficientsPeriode(*base.FBase, c.Classe, base.FPredefinies[c.Periode]);
    EXPECT_EQ(infos.AfficherCoefficientsPeriode, c.Affiche) << c.Nom;
    EXPECT_EQ(infos.CoefficientPeriode, c.Coefficients) << c.Nom;
  }

  standard.AfficherRappelMoyenne = false;
  bulletins.Modifier(base.FBulletinStandard, standard);
  TypeInfosAffichageBulletin infos;
  TGardeInfosAffichageBulletin garde(infos);
  // Same class and period as the first case, which did show them: without the template's reminders
  // the flag stays false.
  CalculerCoefficientsPeriode(*base.FBase, base.F3A, base.FPredefinies[2]);
  EXPECT_FALSE(infos.AfficherCoefficientsPeriode);
}

TEST(CvlAffBulletin, LinesOfABlock) {
  TypeAffichageBulletin seul;
  seul.AffichageEnseignant = true;
  TypeAffichageBulletin sousMatieres = seul;
  sousMatieres.AffichageSousMatiere = true;
  TypeAffichageBulletin plusieurs = sousMatieres;
  plusieurs.CeSontDesSousServicesDePlusieursEnseignants = true;
  plusieurs.AffichageMatiereSousService = true;
  plusieurs.AffichageProfSousMatiere = true;
  TypeAffichageBulletin surMemeLigne = plusieurs;
  surMemeLigne.AffichageMatiereProfSurMemeLigne = true;
  TypeAffichageBulletin sansMatiere = plusieurs;
  sansMatiere.AffichageMatiereSousService = false;
  TypeAffichageBulletin responsable = plusieurs;
  responsable.AffichageProfResponsable = true;
  // With two sub-services the counts add up as follows. The plain block has a subject and a
  // teacher line, 2, and sub-subjects add one each, 4. With several teachers the block's own
  // teacher line goes and each sub-service takes two lines, 1 + 2 x 2 = 5. Putting subject and
  // teacher together, or dropping the subject, brings that to 1 + 2 = 3. Showing the responsible
  // teacher adds one, 6.
  const struct {
    const char* Nom;
    const TypeAffichageBulletin& Bloc;
    int32_t Lignes;
  } cas[] = {{"teacher and subject", seul, 2},       {"two sub-subjects", sousMatieres, 4},
             {"their teachers apart", plusieurs, 5}, {"on one line", surMemeLigne, 3},
             {"subject left out", sansMatiere, 3},   {"responsible shown", responsable, 6}};
  for (const auto& c : cas) EXPECT_EQ(NombreLignesBloc(c.Bloc, 2), c.Lignes) << c.Nom;
}

// Grouping ranks 2, 4 and 5 close up to 1, 2 and 3, and the ungrouped blocks get the next number,
// 4. Ranks inside a grouping close up as well: in the old grouping 5, ranks 1 and 3 become 1 and
// 2, and a lone 7 becomes 1. The two ungrouped blocks both start at 1 and end up as 1 and 2.
TEST_F(CvlAffBulletinTest, GroupingsAreNumberedInOrderWithTheUngroupedBlocksLast) {
  TXiAffichageBulletin& blocs = *FInfos.TableAffichageBulletin;
  const struct {
    uint32_t Service;
    uint32_t Regroupement;
    uint32_t Dans;
    uint32_t Rang;
    uint32_t Dans2;
  } cas[] = {{1, KAucunRang, 1, 4, 1}, {2, 5, 3, 3, 2}, {3, 5, 1, 3, 1},
             {4, 2, 7, 1, 1},          {5, 4, 1, 2, 1}, {6, KAucunRang, 1, 4, 2}};
  for (const auto& c : cas) {
    TypeAffichageBulletin bloc;
    bloc.NoService = c.Service;
    bloc.RangRegroupement = c.Regroupement;
    bloc.RangDansRegroupement = c.Dans;
    blocs.Creer(bloc);
  }
  RenumeroterRegroupements();
  for (const auto& c : cas) {
    // The row numbers were not kept at creation, so each block is found again by its service,
    // which is unique here.
    for (uint32_t numero : blocs.ListeNumeros())
      if (blocs.Donnees(numero).NoService == c.Service) {
        EXPECT_EQ(blocs.Donnees(numero).RangRegroupement, c.Rang) << c.Service;
        EXPECT_EQ(blocs.Donnees(numero).RangDansRegroupement, c.Dans2) << c.Service;
      }
  }
}

// If no block has a grouping, the ungrouped ones are not gathered under a number: each keeps
// KAucunRang and rank 1, instead of being counted 1, 2 as above.
TEST_F(CvlAffBulletinTest, WithoutGroupingsEveryBlockKeepsNone) {
  TXiAffichageBulletin& blocs = *FInfos.TableAffichageBulletin;
  for (uint32_t service : {1u, 2u}) {
    TypeAffichageBulletin bloc;
    bloc.NoService = service;
    blocs.Creer(bloc);
  }
  RenumeroterRegroupements();
  for (uint32_t numero : blocs.ListeNumeros()) {
    EXPECT_EQ(blocs.Donnees(numero).RangRegroupement, KAucunRang);
    EXPECT_EQ(blocs.Donnees(numero).RangDansRegroupement, 1u);
  }
}

}  // namespace
}  // namespace calvane
