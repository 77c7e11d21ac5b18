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
  RequetesAlternance() {
    Alternances.DefinirAlternancePredefinie(
        OCA_Vide, Alternances.Creer(TypeAlternance{0, OCA_Vide, "", 0, {}, {}}));
    Calendrier = Base->Table<TXiCalendrier>().Creer(TypeCalendrier{0, "cal", {}, 1});
    Annee = Periode("Année", SemainesAlternance(1, 52));
    Periodes.DefinirPeriodeAnneeComplete(Annee);
    T1 = Periode("T1", SemainesAlternance(1, 14));
    T2 = Periode("T2", SemainesAlternance(15, 28));
    T3 = Periode("T3", SemainesAlternance(29, 52));
  }
  uint32_t Periode(const char* ALibelle, const TypeDomaine& ADomaine) {
    TypePeriodeCalendrier periode = Periodes.NouvelArticle();
    periode.Libelle = ALibelle;
    periode.DomainePeriode = ADomaine;
    return Periodes.Creer(periode);
  }
  uint32_t Alternance(const char* ACode, TypeChoixFrequencePlace AFrequences,
                      const TypeDomaine& ADomaine, uint32_t ACalendrier, uint32_t ANumerateur = 0) {
    const uint32_t alternance = Alternances.Creer(
        TypeAlternance{0, OCA_Utilisateur, ACode, ANumerateur, AFrequences, ADomaine});
    Relations.Creer({0, OCRAPCC_Utilisateur, alternance, T1, ACalendrier});
    return alternance;
  }
  void Relier(uint32_t APeriode) {
    Relations.Creer(
        {0, OCRAPCC_Utilisateur, Alternances.AlternancePredefinie(OCA_Vide), APeriode, Calendrier});
  }
  TypeCours CoursDe(TypeGenrePeriode APeriode, TypeEtatCours AEtat = EnEchec) {
    TypeCours cours;
    cours.Periode = APeriode;
    cours.Etat = AEtat;
    cours.NumeroCalendrier = Calendrier;
    return cours;
  }

  std::unique_ptr<essai::TBaseTablesEssai> Base = essai::BaseAvecLignesSpeciales();
  TXiAlternance& Alternances = Base->Table<TXiAlternance>();
  TXiPeriodeCalendrier& Periodes = Base->Table<TXiPeriodeCalendrier>();
  TXiRelationAlternancePeriodeCalendrierCalendrier& Relations =
      Base->Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
  TRequetesAlternance Requetes{Alternances, Base->Table<TXiCalendrier>(), Base->Table<TXiCours>(),
                               Periodes, Relations};
  uint32_t Calendrier = 0, Annee = 0, T1 = 0, T2 = 0, T3 = 0;
};

TEST_F(RequetesAlternance, CustomWeeksOfOneFortnightGiveTheEmptyAlternation) {
  Alternance("Q1", {QZ1}, SemainesAlternance(1, 10), Calendrier);
  EXPECT_EQ(Requetes.AlternanceDeCoursEtDomaine(CoursDe(SemaineA), SemainesAlternance(1, 10)),
            Alternances.AlternancePredefinie(OCA_Vide));
}

TEST_F(RequetesAlternance, TheAlternationOfTheCoursesFrequenciesInItsCalendar) {
  const TypeDomaine annee = TypeDomaine::Plein();
  const uint32_t ailleurs = Alternance("A", {QZ1}, annee, 0);
  const uint32_t deux = Alternance("B", {QZ1, QZ2}, annee, Calendrier);
  const uint32_t hebdo = Alternance("C", {H}, annee, Calendrier, 7);
  // No exact match in the calendar: the one sharing a frequency.
  EXPECT_EQ(Requetes.AlternanceDeCoursEtDomaine(CoursDe(SemaineA), annee), deux);
  const uint32_t q1 = Alternance("D", {QZ1}, annee, Calendrier);
  EXPECT_EQ(Requetes.AlternanceDeCoursEtDomaine(CoursDe(SemaineA), annee), q1);
  TypeCours quinzaine = CoursDe(SemaineQ);
  quinzaine.ChoixSemaine = {S1, S2};
  EXPECT_EQ(Requetes.AlternanceDeCours(quinzaine), Alternances.AlternancePredefinie(OCA_Vide));
  quinzaine.DomainePotentiel = annee;
  EXPECT_EQ(Requetes.AlternanceDeCours(quinzaine), deux);
  // A placed course of both weeks wants the weekly frequency, on any weeks.
  EXPECT_EQ(Requetes.AlternanceDeCoursEtDomaine(CoursDe(SemaineAB, Pose), annee), hebdo);
  EXPECT_NE(ailleurs, 0u);
  EXPECT_EQ(Requetes.NumerateurAlternanceHebdomadaire(annee, Calendrier), 7u);
  EXPECT_EQ(Requetes.NumerateurAlternanceHebdomadaire(annee, 0), 0u);
}

TEST_F(RequetesAlternance, WeekSetsOfThePeriodsACourseCanUse) {
  for (uint32_t periode : {Annee, T1, T2, T3}) Relier(periode);
  auto& cours = Base->Table<TXiCours>();
  auto& modalites = Base->Table<TXiModalite>();
  modalites.SetModaliteCG(modalites.Creer(TypeModalite{0, OCMod_Pre_CG, 0, "CG", "CG"}));
  auto& ponderations = Base->Table<TXiPonderation>();
  ponderations.SetPonderationParDefaut(ponderations.Creer(TypePonderation{0, 1, 1, false}));
  TypeCours ligne = cours.NouvelArticle();
  ligne.DomainePotentiel = SemainesAlternance(10, 20);
  ligne.NumeroCalendrier = Calendrier;
  const uint32_t numero = cours.Creer(ligne);
  TypeListeDomaine liste;
  Requetes.DomainesDesPeriodesDeCours(numero, 0, liste, {});
  ASSERT_EQ(liste.Count(), 2);
  EXPECT_EQ(liste.GetVal(0), SemainesAlternance(1, 14));
  EXPECT_EQ(liste.GetVal(1), SemainesAlternance(15, 28));
  Requetes.DomainesDesPeriodesDeCours(numero, TRequetesAlternance::kOptionFiltrerPeriodes, liste,
                                      SemainesAlternance(20, 20));
  ASSERT_EQ(liste.Count(), 1);
  EXPECT_EQ(liste.GetVal(0), SemainesAlternance(15, 28));
  // A missing course leaves the list as it was.
  Requetes.DomainesDesPeriodesDeCours(999, 0, liste, {});
  EXPECT_EQ(liste.Count(), 1);
}

}  // namespace
}  // namespace calvane
