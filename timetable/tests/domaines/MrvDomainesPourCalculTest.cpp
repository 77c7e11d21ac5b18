/*
 * Checks which weeks the timetable computation keeps for a year of alternating weeks, and how
 * those weeks pair up as twins. Fixture tests write the year's frequencies and then its periods
 * into a fresh base, trigger the computation and compare week sets, so the data must be in place
 * before the computation runs. Results are read from the object installed on the base or through
 * static calls that answer from a cache.
 */
#include <gtest/gtest.h>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "timetable/domaines/MrvDomainesPourCalcul.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

// Both bounds are included, and the loop ends by passing AFin, so APas must be at least 1.
// Intervalle(1, 52, 2) gives 1, 3, ... 51; a start above the end gives the empty set.
TypeDomaine Intervalle(int32_t ADebut, int32_t AFin, int32_t APas = 1) {
  TypeDomaine domaine;
  for (int32_t semaine = ADebut; semaine <= AFin; semaine += APas) domaine.AjouterSemaine(semaine);
  return domaine;
}

// A base whose year is weeks 1..52, its A and B weeks as each test sets them.
class DomainesPourCalcul : public ::testing::Test {
 protected:
  // Slot 0 holds the whole year, slot 1 the A weeks and slot 2 the B weeks; a second call replaces
  // the sets.
  void Frequences(const TypeDomaine& AA, const TypeDomaine& AB) {
    TParametresAnnee& annee = *Essai.Base->Blocs().Annee;
    annee.SetDomaineFrequence(0, Intervalle(1, 52));
    annee.SetDomaineFrequence(1, AA);
    annee.SetDomaineFrequence(2, AB);
  }
  // Creates the period, then the row that links it to ACalendrier. The order matters because the
  // link carries the number the first creation returns; 0 counts as a failed creation.
  uint32_t Periode(const TypeDomaine& ADomaine, uint32_t ACalendrier) {
    TypePeriodeCalendrier periode = Essai.Table<TXiPeriodeCalendrier>().NouvelArticle();
    periode.DomainePeriode = ADomaine;
    periode.Libelle = periode.Abreviation = "P" + ADomaine.ToString();
    periode.Ident = Essai.NouvelIdent();
    const uint32_t numero = Essai.Table<TXiPeriodeCalendrier>().TCustomXi::Creer(&periode);
    EXPECT_NE(numero, 0u);
    TypeRelationAlternancePeriodeCalendrierCalendrier relation{};
    relation.NumeroPeriodeCalendrier = numero;
    relation.NumeroCalendrier = ACalendrier;
    relation.Ident = Essai.NouvelIdent();
    EXPECT_NE(
        Essai.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>().TCustomXi::Creer(&relation),
        0u);
    return numero;
  }

  essai::TBaseCalculEssai Essai;
};

TEST_F(DomainesPourCalcul, OnePeriodOfAlternateWeeksGivesItsFirstAAndBWeeksAsTwins) {
  Frequences(Intervalle(1, 52, 2), Intervalle(2, 52, 2));
  Periode(Intervalle(1, 52), 1);
  TDomainesPourCalcul& domaines = TDomainesPourCalcul::Installer(*Essai.Base);
  domaines.MettreAJourDomaineCalculateur();
  EXPECT_EQ(domaines.DomaineCalculateur(), Intervalle(1, 2));
  EXPECT_EQ(domaines.AutreSemaineMemeQuinzaine(1), 2);
  EXPECT_EQ(domaines.AutreSemaineMemeQuinzaine(2), 1);
  // Week 3 is an A week but not one of the two kept, so it answers 0, and completing a set that
  // holds it adds nothing.
  EXPECT_EQ(domaines.AutreSemaineMemeQuinzaine(3), 0);
  EXPECT_EQ(domaines.CompleterJumelles(Intervalle(1, 1)), Intervalle(1, 2));
  EXPECT_EQ(domaines.CompleterJumelles(Intervalle(3, 3)), Intervalle(3, 3));
  EXPECT_TRUE(domaines.QuinzainesSansJumelles(1).EstVide());
  EXPECT_EQ(&domaines, TDomainesPourCalcul::DomainesPourCalculDeBase(*Essai.Base));
}

// Three periods: 1..20 and 21..40 alternate, 41..52 holds A weeks only, in calendar 7.
TEST_F(DomainesPourCalcul, APeriodOfAWeeksOnlyLeavesItsRepresentativeUnpairedForItsCalendars) {
  Frequences(Intervalle(1, 39, 2) + Intervalle(41, 52), Intervalle(2, 40, 2));
  Periode(Intervalle(1, 20), 3);
  Periode(Intervalle(21, 40), 3);
  Periode(Intervalle(41, 52), 7);
  TDomainesPourCalcul& domaines = TDomainesPourCalcul::Installer(*Essai.Base);
  domaines.MettreAJourDomaineCalculateur();
  // Each period gives its own first A and B weeks: 1 and 2, then 21 and 22. The third has no B
  // week, so 41 stands alone and answers itself as its twin, unlike the 0 of a week that is not
  // kept.
  EXPECT_EQ(domaines.DomaineCalculateur(),
            Intervalle(1, 2) + Intervalle(21, 22) + Intervalle(41, 41));
  EXPECT_EQ(domaines.AutreSemaineMemeQuinzaine(21), 22);
  EXPECT_EQ(domaines.AutreSemaineMemeQuinzaine(41), 41);
  EXPECT_EQ(domaines.QuinzainesSansJumelles(7), Intervalle(41, 41));
  EXPECT_TRUE(domaines.QuinzainesSansJumelles(3).EstVide());
}

TEST_F(DomainesPourCalcul, TheProcessWideWeeksAreThoseOfTheLastBaseComputedUntilItGoes) {
  Frequences(Intervalle(1, 52, 2), Intervalle(2, 52, 2));
  Periode(Intervalle(1, 52), 1);
  EXPECT_EQ(TDomainesPourCalcul::DomaineCalculateurDeBase(*Essai.Base), Intervalle(1, 2));
  // The new frequencies would give 3 and 4, yet the cached 1 and 2 come back until OublierBase
  // drops them.
  Frequences(Intervalle(3, 52, 2), Intervalle(4, 52, 2));
  EXPECT_EQ(TDomainesPourCalcul::DomaineCalculateurDeBase(*Essai.Base), Intervalle(1, 2))
      << "from the cache";
  TDomainesPourCalcul::OublierBase(*Essai.Base);
  EXPECT_EQ(TDomainesPourCalcul::DomaineCalculateurDeBase(*Essai.Base), Intervalle(3, 4));
}

TEST(DomaineDePeriode, GivesTheYearsWeeksOfAFrequency) {
  essai::TBaseCalculEssai essai;
  TParametresAnnee& annee = *essai.Base->Blocs().Annee;
  annee.SetDomaineFrequence(0, Intervalle(1, 10));
  annee.SetDomaineFrequence(1, Intervalle(1, 10, 2));
  annee.SetDomaineFrequence(2, Intervalle(2, 10, 2));
  EXPECT_EQ(DomaineDePeriode(*essai.Base, SemaineA), Intervalle(1, 10, 2));
  EXPECT_EQ(DomaineDePeriode(*essai.Base, SemaineB), Intervalle(2, 10, 2));
  EXPECT_EQ(DomaineDePeriode(*essai.Base, SemaineAB), Intervalle(1, 10));
  // SemaineQ matches none of the three sets written above and answers the empty set.
  EXPECT_TRUE(DomaineDePeriode(*essai.Base, SemaineQ).EstVide());
}

}  // namespace
}  // namespace calvane
