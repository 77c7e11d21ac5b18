/*
 * Checks how an alternation is chosen for a course and which period week sets a course can use.
 * The fixture fills the tables of one base, and the query object is built on those same tables, so
 * a row that a test adds between two calls can change the next answer. An alternation counts for a
 * calendar through a relation row that joins alternation, period and calendar, which Alternance
 * and Relier create.
 */
#include <gtest/gtest.h>

#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

TypeDomaine SemainesAlternance(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

// One calendar of three terms, each alternation tied to it through the first term.
class RequetesAlternance : public ::testing::Test {
 protected:
  // The empty alternation is defined first because Relier and several expectations look it up by
  // OCA_Vide. The terms 1 to 14, 15 to 28 and 29 to 52 cover the year without overlap, so a week
  // falls in one term and in the full year.
  RequetesAlternance() {
    FAlternances.DefinirAlternancePredefinie(
        OCA_Vide, FAlternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    FCalendrier = FBase->Table<TXiCalendrier>().Creer(TypeCalendrier{0, "cal", {}, 1});
    FAnnee = Periode("Année", SemainesAlternance(1, 52));
    FPeriodes.DefinirPeriodeAnneeComplete(FAnnee);
    FT1 = Periode("T1", SemainesAlternance(1, 14));
    FT2 = Periode("T2", SemainesAlternance(15, 28));
    FT3 = Periode("T3", SemainesAlternance(29, 52));
  }
  uint32_t Periode(const char* ALibelle, const TypeDomaine& ADomaine) {
    TypePeriodeCalendrier periode = FPeriodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.DomainePeriode = ADomaine;
    return FPeriodes.Creer(periode);
  }
  // ACalendrier 0 ties the alternation to none of the fixture's calendars, which keeps it out of
  // searches made for FCalendrier.
  uint32_t Alternance(const char* ACode, TypeChoixFrequencePlace AFrequences,
                      const TypeDomaine& ADomaine, uint32_t ACalendrier, uint32_t ANumerateur = 0) {
    const uint32_t alternance = FAlternances.Creer(
        TypeAlternance{0, OCA_Utilisateur, ACode, ANumerateur, AFrequences, ADomaine});
    FRelations.Creer({0, OCRAPCC_Utilisateur, alternance, FT1, ACalendrier});
    return alternance;
  }
  void Relier(uint32_t APeriode) {
    FRelations.Creer({0, OCRAPCC_Utilisateur, FAlternances.AlternancePredefinie(OCA_Vide), APeriode,
                      FCalendrier});
  }
  TypeCours CoursDe(TypeGenrePeriode APeriode, TypeEtatCours AEtat = EnEchec) {
    TypeCours cours;
    cours.Periode = APeriode;
    cours.Etat = AEtat;
    cours.NumeroCalendrier = FCalendrier;
    return cours;
  }

  // Members are initialised in declaration order: FBase must stay above the references taken from
  // it, and these above FRequetes, which receives them.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiAlternance& FAlternances = FBase->Table<TXiAlternance>();
  TXiPeriodeCalendrier& FPeriodes = FBase->Table<TXiPeriodeCalendrier>();
  TXiRelationAlternancePeriodeCalendrierCalendrier& FRelations =
      FBase->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  TRequetesAlternance FRequetes{FAlternances, FBase->Table<TXiCalendrier>(),
                                FBase->Table<TXiCours>(), FPeriodes, FRelations};
  uint32_t FCalendrier = 0, FAnnee = 0, FT1 = 0, FT2 = 0, FT3 = 0;
};

TEST_F(RequetesAlternance, CustomWeeksOfOneFortnightGiveTheEmptyAlternation) {
  Alternance("Q1", {QZ1}, SemainesAlternance(1, 10), FCalendrier);
  // Q1 has the right frequency, the same weeks and the right calendar, yet the answer is the empty
  // alternation.
  EXPECT_EQ(FRequetes.AlternanceDeCoursEtDomaine(CoursDe(SemaineA), SemainesAlternance(1, 10)),
            FAlternances.AlternancePredefinie(OCA_Vide));
}

TEST_F(RequetesAlternance, TheAlternationOfTheCoursesFrequenciesInItsCalendar) {
  const TypeDomaine annee = TypeDomaine::Plein();
  // This would be the exact match for a SemaineA course, but it belongs to calendar 0, so the
  // first search has to settle for B.
  const uint32_t ailleurs = Alternance("A", {QZ1}, annee, 0);
  const uint32_t deux = Alternance("B", {QZ1, QZ2}, annee, FCalendrier);
  const uint32_t hebdo = Alternance("C", {H}, annee, FCalendrier, 7);
  // No exact match in the calendar: the one sharing a frequency.
  EXPECT_EQ(FRequetes.AlternanceDeCoursEtDomaine(CoursDe(SemaineA), annee), deux);
  // Once {QZ1} exists in the calendar, the same call moves from B to D: an exact frequency set
  // wins over a shared one, whatever the creation order.
  const uint32_t q1 = Alternance("D", {QZ1}, annee, FCalendrier);
  EXPECT_EQ(FRequetes.AlternanceDeCoursEtDomaine(CoursDe(SemaineA), annee), q1);
  TypeCours quinzaine = CoursDe(SemaineQ);
  quinzaine.ChoixSemaine = {S1, S2};
  // AlternanceDeCours reads the weeks from the course itself. Before DomainePotentiel is set to
  // the full year the answer is the empty alternation; afterwards S1 and S2 together lead to B.
  EXPECT_EQ(FRequetes.AlternanceDeCours(quinzaine), FAlternances.AlternancePredefinie(OCA_Vide));
  quinzaine.DomainePotentiel = annee;
  EXPECT_EQ(FRequetes.AlternanceDeCours(quinzaine), deux);
  // A placed course of both weeks wants the weekly frequency, on any weeks.
  EXPECT_EQ(FRequetes.AlternanceDeCoursEtDomaine(CoursDe(SemaineAB, Pose), annee), hebdo);
  EXPECT_NE(ailleurs, 0u);
  // 7 is the numerator given to C, the weekly alternation. Calendar 0 holds only A, which is not
  // weekly, hence 0.
  EXPECT_EQ(FRequetes.NumerateurAlternanceHebdomadaire(annee, FCalendrier), 7u);
  EXPECT_EQ(FRequetes.NumerateurAlternanceHebdomadaire(annee, 0), 0u);
}

TEST_F(RequetesAlternance, WeekSetsOfThePeriodsACourseCanUse) {
  for (uint32_t periode : {FAnnee, FT1, FT2, FT3}) Relier(periode);
  auto& cours = FBase->Table<TXiCours>();
  auto& modalites = FBase->Table<TXiModalite>();
  modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
  auto& ponderations = FBase->Table<TXiPonderation>();
  ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
  TypeCours ligne = cours.NouvelArticle();
  // Weeks 10 to 20 straddle T1 and T2 and stop short of T3, which starts at 29. The list gives
  // both terms whole, not cut down to the course's weeks, and leaves out the full year although it
  // is related too.
  ligne.DomainePotentiel = SemainesAlternance(10, 20);
  ligne.NumeroCalendrier = FCalendrier;
  const uint32_t numero = cours.Creer(ligne);
  TypeListeDomaine liste;
  FRequetes.DomainesDesPeriodesDeCours(numero, 0, liste, {});
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.GetVal(0), SemainesAlternance(1, 14));
  EXPECT_EQ(liste.GetVal(1), SemainesAlternance(15, 28));
  // With the filter option, only a term that meets week 20 stays: 15 to 28 does, 1 to 14 does not.
  // The count drops from two to one, so the list is refilled and not appended to.
  FRequetes.DomainesDesPeriodesDeCours(numero, TRequetesAlternance::kOptionFiltrerPeriodes, liste,
                                       SemainesAlternance(20, 20));
  ASSERT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.GetVal(0), SemainesAlternance(15, 28));
  // A missing course leaves the list as it was.
  FRequetes.DomainesDesPeriodesDeCours(999, 0, liste, {});
  EXPECT_EQ(liste.Count(), 1);
}

}  // namespace
}  // namespace calvane
