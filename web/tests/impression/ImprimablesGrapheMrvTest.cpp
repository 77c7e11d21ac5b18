/*
 * Checks the figures behind the grade distribution chart, first on grade tables built in memory,
 * then on a small school base. The calculation tests feed a calculator on a scale of 20 and
 * compare the class counts, bounds and average it fills in. The fixture shares one base between
 * the tables, the report and the printable, so rows created by a helper are what the tested
 * function reads. The base's tables also carry a current row, and several tests move it first and
 * check afterwards that the call put it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tests/moyennes/BaseMoyennesEssai.h"
#include "web/impression/ImprimablesGrapheMrv.h"
#include "web/impression/RapportMrv.h"

namespace calvane {
namespace {

// A calculator on a scale of 20.
class TCalculSur20 : public TRequetesCPCalculMoyenne {
 public:
  // The class count follows this value: with 20 the distribution tests expect 20 classes, one a
  // point.
  TypeNote BaremeCalcul() const override { return N(20); }
};

// Builds the input of the distribution tests: each grade goes in over 20 with coefficient one, so
// the expected average is the plain mean of the grades.
TypeTableauDeNotes Tableau(const TRequetesCPCalculMoyenne& ACalcul,
                           const std::vector<TypeNote>& ANotes) {
  TypeTableauDeNotes tableau;
  tableau.InitialiserTableauDeNotes();
  for (TypeNote note : ANotes)
    ACalcul.AjouterNote(tableau, note, KNoteUn, false, false, false, N(20), false);
  return tableau;
}

// A grade counts in the class numbered by its whole points, so 12 and 12.50 both land in class 12.
// The top grade has no class 20 of its own and closes class 19.
TEST(DistributionNotesMrv, GradesFallInTheClassOfTheirWholePoint) {
  const TCalculSur20 calcul;
  struct TCas {
    const char* Nom;
    std::vector<TypeNote> Notes;
    // The bounds are plain whole points while Moyenne is in grade units. For 8, 12.50 and 12 the
    // lowest grade is rounded down to 8, the highest up to 13, and the average is 32.50 / 3, that
    // is 10.83.
    uint16_t BorneInf, BorneSup, Moyenne;
    std::vector<std::pair<size_t, uint16_t>> Effectifs;
    int32_t EffectifMax;
  };
  // In the absence case the mark is neither a zero nor a divisor: 9 and 11 average 10, with one
  // pupil in class 9 and one in class 10.
  const TCas cas[] = {
      {"tout à 20", {N(20), N(20), N(20)}, 20, 20, N(20), {{19, 3}}, 3},
      {"la plus haute ferme la dernière classe",
       {N(8), N(12, 50), N(12)},
       8,
       13,
       N(10, 83),
       {{8, 1}, {12, 2}},
       2},
      {"un absent ne compte pas", {N(9), KNoteAbsent, N(11)}, 9, 11, N(10), {{9, 1}, {10, 1}}, 1},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeDistributionNotes distribution;
    CalculerDistributionNotes(calcul, distribution, false, Tableau(calcul, c.Notes));
    EXPECT_EQ(distribution.BorneInf, c.BorneInf);
    EXPECT_EQ(distribution.BorneSup, c.BorneSup);
    EXPECT_EQ(distribution.Moyenne, c.Moyenne);
    EXPECT_EQ(distribution.EffectifMax, c.EffectifMax);
    ASSERT_EQ(distribution.Effectifs.size(), 20u);
    // Classes a case doesn't list are expected at zero, so a grade counted in a wrong class fails
    // the comparison as surely as a missing one.
    std::vector<uint16_t> attendus(20, 0);
    for (const auto& [classe, effectif] : c.Effectifs) attendus[classe] = effectif;
    EXPECT_EQ(distribution.Effectifs, attendus);
  }
}

// With the flag set, an average under 10 leaves the structure untouched: 6 and 9 give 7.50 and
// nothing is written, while 10 and 12 give 11 and the distribution is filled.
TEST(DistributionNotesMrv, BelowHalfTheScaleTheFlagLeavesTheDistributionAsItWas) {
  const TCalculSur20 calcul;
  TypeDistributionNotes distribution;
  // 77 is a marker no calculation here would give, so finding it again proves that the field
  // wasn't written.
  distribution.Moyenne = 77;
  CalculerDistributionNotes(calcul, distribution, true, Tableau(calcul, {N(6), N(9)}));
  EXPECT_EQ(distribution.Moyenne, 77);
  EXPECT_TRUE(distribution.Effectifs.empty());
  CalculerDistributionNotes(calcul, distribution, true, Tableau(calcul, {N(10), N(12)}));
  EXPECT_EQ(distribution.Moyenne, N(11));
  EXPECT_EQ(distribution.Effectifs.size(), 20u);
  // Releasing empties the counts and returns 0; the structure itself stays usable.
  EXPECT_EQ(LibererDistributionNotes(distribution), 0);
  EXPECT_TRUE(distribution.Effectifs.empty());
}

// Drawing is replaced by an empty body, so the printable can be built and questioned without
// producing a chart.
class TGrapheMrvEssai : public TImprimableGrapheRepartitionMrv {
 public:
  using TImprimableGrapheRepartitionMrv::TImprimableGrapheRepartitionMrv;
  void DessinerGraphe(TBlocImpression&) override {}
};

class ImprimablesGrapheMrvTest : public ::testing::Test, public essai::TBaseMoyennesEssai {
 protected:
  uint32_t MetaMatiere(const char* ALibelle) {
    TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
    meta.Libelle = ALibelle;
    return Table<TXiMetaMatiere>().Creer(meta);
  }
  // Links a meta-subject to a level. The rank and the shown flag belong to the link, so one
  // meta-subject can be shown in one level and hidden in another.
  void Lier(uint32_t ANiveau, uint32_t AMeta, uint32_t AOrdre, bool AAffiche) {
    TypeRelationNiveauMetaMatiere lien;
    lien.NumeroNiveau = ANiveau;
    lien.NumeroMetaMatiere = AMeta;
    lien.Ordre = AOrdre;
    lien.EstAffiche = AAffiche;
    Table<TXiRelationNiveauMetaMatiere>().Creer(lien);
  }

  // FBase comes from the base class, which is built before the members, so it is already there
  // when the report takes it.
  TRapportMrv FRapport{*FBase};
};

TEST_F(ImprimablesGrapheMrvTest, ALevelListsItsShownMetaSubjectsAndLeavesTheRowsAsFound) {
  TypeNiveau niveau = Table<TXiNiveau>().NouvelArticle();
  niveau.Libelle = "3ème";
  const uint32_t troisieme = Table<TXiNiveau>().Creer(niveau);
  niveau.Libelle = "4ème";
  const uint32_t quatrieme = Table<TXiNiveau>().Creer(niveau);
  const uint32_t sciences = MetaMatiere("Sciences"), lettres = MetaMatiere("Lettres"),
                 arts = MetaMatiere("Arts");
  // Ranks run against creation order, and arts is hidden in 3ème but shown in 4ème, so a filter
  // that ignored either the level or the flag would let it in.
  Lier(troisieme, sciences, 2, true);
  Lier(troisieme, lettres, 1, true);
  Lier(troisieme, arts, 3, false);
  Lier(quatrieme, arts, 1, true);
  // The current rows are parked on records the answer doesn't contain; a query that moved them
  // without restoring them would be caught at the end.
  Table<TXiNiveau>().Courant().Acceder(quatrieme);
  Table<TXiMetaMatiere>().Courant().Acceder(arts);

  // Not deleted here, because the report passed to the constructor owns its printables.
  auto* graphe = new TGrapheMrvEssai(FRapport, std::make_unique<TSourcesGraphes>());
  EXPECT_EQ(&graphe->GetBaseXiMrv(), FBase.get());
  TypeEnsembleCardinal affichees;
  graphe->MetaMatieresAfficheesDuNiveau(troisieme, affichees);
  // Sciences comes before lettres although its rank is 2 against 1: the set doesn't keep the
  // display rank.
  EXPECT_EQ(affichees.Items(), (std::vector<uint32_t>{sciences, lettres}));
  EXPECT_EQ(Table<TXiNiveau>().Courant().NumeroArticleCourant(), quatrieme);
  EXPECT_EQ(Table<TXiMetaMatiere>().Courant().NumeroArticleCourant(), arts);
}

// A plain TRapport carries no school base, so asking the printable for one throws instead of
// handing back a bad reference.
TEST_F(ImprimablesGrapheMrvTest, AnotherReportHasNoSchoolBase) {
  TRapport rapport;
  auto* graphe = new TGrapheMrvEssai(rapport, std::make_unique<TSourcesGraphes>());
  EXPECT_THROW(graphe->GetBaseXiMrv(), EInvalidCast);
}

// A single 14 gives the pupil an average of 14, which enters the table as one grade with
// coefficient one. Entries are numbered from 1.
TEST_F(ImprimablesGrapheMrvTest, EachPupilsAverageJoinsTheTableAtCoefficientOne) {
  EnregistrerRequetesVisuCalculMoyenne();
  Contexte(NotationParDefaut, T(0));
  Reglages(FServiceT, T(0), true);
  Note(Devoir(FServiceT, {.Date = EncoderDate(2025, 10, 6), .Principale = T(0)}), FEleve3A, N(14));
  TypeTableauDeNotes tableau;
  tableau.InitialiserTableauDeNotes();
  EXPECT_EQ(AjouterMoyenneEleve(*FBase, tableau, FEleve3A, FServiceT, T(0), 0, true), 0);
  ASSERT_EQ(tableau.NombreTotalNotes, 1);
  EXPECT_EQ(tableau.Note(1), N(14));
  EXPECT_EQ(tableau.Coefficient(1), KNoteUn);
  EXPECT_TRUE(tableau.FacultatifBonus(1));
}

// Switched off, the call must not touch the structure; switched on, it overwrites all three
// fields, with zero and empty text when no level is found.
TEST_F(ImprimablesGrapheMrvTest, AServicesLevelInfoIsFilledOnlyWhileLevelAveragesAreAsked) {
  EnregistrerRequetesVisuCalculMoyenne();
  Contexte(NotationParDefaut, T(0));
  Reglages(FServiceT, T(0), true);
  Note(Devoir(FServiceT, {.Principale = T(0)}), FEleve3A, N(14));
  TypeMetaMatiere meta = Table<TXiMetaMatiere>().NouvelArticle();
  meta.Libelle = "Sciences";
  const uint32_t sciences = Table<TXiMetaMatiere>().Creer(meta);
  // The row is read whole before its meta-subject is set, so that Modifier writes the other fields
  // back unchanged.
  TypeMatiere maths = Table<TXiMatiere>().Donnees(FMaths);
  maths.NumeroMetaMatiere = sciences;
  Table<TXiMatiere>().Modifier(FMaths, maths);
  const uint32_t troisieme = Niveau(F3A, "3e");
  TypeNiveau autre = Table<TXiNiveau>().NouvelArticle();
  autre.Libelle = "4e";
  const uint32_t quatrieme = Table<TXiNiveau>().Creer(autre);
  // Level and service are parked on rows that none of the cases asks about, which makes a lost
  // position visible.
  Table<TXiMetaMatiere>().Courant().Acceder(sciences);
  Table<TXiNiveau>().Courant().Acceder(quatrieme);
  Table<TXiService>().Courant().Acceder(FServiceB);

  struct TCas {
    const char* Nom;
    uint32_t Service;
    bool AvecMoyenneNiveau;
    uint32_t Niveau;
    std::string Libelle;
    uint16_t Moyenne;
  };
  const TCas cas[] = {
      {"switched off: left as it was", FServiceT, false, 77, "ancien", 5},
      {"a service of 3A", FServiceT, true, troisieme, "3e", N(14)},
      {"a group without pupils has no level", FServiceGroupe, true, 0, "", 0},
      {"no such service", 9999, true, 0, "", 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Rebuilt for each case with leftover values, so a cleared field can't be mistaken for one
    // that was empty from the start.
    TypeInfosNiveau infos{77, "ancien", 5};
    InitInfosNiveau(*FBase, c.Service, c.AvecMoyenneNiveau, infos);
    EXPECT_EQ(infos.NumeroNiveau, c.Niveau);
    EXPECT_EQ(infos.LibelleNiveau, c.Libelle);
    EXPECT_EQ(infos.MoyenneNiveau, c.Moyenne);
    EXPECT_EQ(Table<TXiNiveau>().Courant().NumeroArticleCourant(), quatrieme);
    EXPECT_EQ(Table<TXiService>().Courant().NumeroArticleCourant(), FServiceB);
  }
}

}  // namespace
}  // namespace calvane
