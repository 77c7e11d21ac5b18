// In a base the server makes, the bank holidays change through the base's own holiday service,
// with or without their repercussion on the base.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "services/structure/ServiceMrv_JourFerie.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using essai::TBaseRouteeEssai;

TEST(JoursFeriesBaseServeur, ARemovalInsideAHolidayCutsItInTwo) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServiceJourFerie> feries = serveur.FLocale->GetProxyParInterface<IServiceJourFerie>();
  ASSERT_TRUE(feries);
  // A new base has no school year yet: holidays are kept inside it.
  const TDateTime debut = EncoderDate(2025, 9, 1);
  ParametresDeBase<TParametresAnnee>(base).InitialiserDepuisDates(debut, EncoderDate(2026, 7, 3),
                                                                  true);
  bool partiel = true, semaines = false;
  // The first list holds the dates to remove and the second those to add. Days 8 to 15 go in here,
  // then 10 to 12 come out; both ends count, which leaves 8 to 9 and 13 to 15 as two rows.
  feries->ModifierLesDatesFerieesSansRepercutionBase({}, {CreerIntervalle(debut + 8, debut + 15)},
                                                     false, partiel, semaines);
  feries->ModifierLesDatesFerieesSansRepercutionBase({CreerIntervalle(debut + 10, debut + 12)}, {},
                                                     false, partiel, semaines);
  // partiel started as true, so false shows that the service wrote it.
  EXPECT_FALSE(partiel);

  auto& table = TableDeBase<TXiJourFerie>(base);
  ASSERT_EQ(table.NombreArticles(), 2u);
  // A row is looked up by its first day, and 0 stands for no row. The second half starts at 13,
  // the day after the removed ones.
  const uint32_t avant = table.JourFerieDeDateDebut(debut + 8);
  const uint32_t apres = table.JourFerieDeDateDebut(debut + 13);
  ASSERT_NE(avant, 0u);
  ASSERT_NE(apres, 0u);
  EXPECT_EQ(table.Donnees(avant).DateFin, debut + 9);
  EXPECT_EQ(table.Donnees(apres).DateFin, debut + 15);

  feries->ModifierLibelle(avant, "Pont");
  EXPECT_EQ(table.Donnees(avant).Libelle, "Pont");
}

// A base with a school year from Monday 1 September, whose holidays change through its own
// holiday service with their repercussion on the base.
class JoursFeriesRepercutes : public testing::Test {
 protected:
  // Runs once, before the first fixture and so before any FServeur is built.
  static void SetUpTestSuite() { EnregistrerUnitesServeur(); }
  // The members are ready when this body runs: the year starts at FDebut and is set in the base
  // before any holiday is changed.
  JoursFeriesRepercutes() {
    ParametresDeBase<TParametresAnnee>(Base()).InitialiserDepuisDates(
        FDebut, EncoderDate(2026, 7, 3), true);
    FFeries = FServeur.FLocale->GetProxyParInterface<IServiceJourFerie>();
  }
  TBaseXi& Base() { return *FServeur.FBase; }
  TXiJourFerie& Feries() { return TableDeBase<TXiJourFerie>(Base()); }
  // The holidays as [start, end] day offsets from the year's first day, in order.
  std::vector<std::pair<int32_t, int32_t>> Intervalles() {
    std::vector<std::pair<int32_t, int32_t>> resultat;
    for (const uint32_t numero : Feries()) {
      const TypeJourFerie& ferie = Feries().Donnees(numero);
      // Dates count in days, so the difference from FDebut is the offset; the holidays here fall
      // on whole days and the cast drops nothing.
      resultat.emplace_back(static_cast<int32_t>(ferie.DateDebut - FDebut),
                            static_cast<int32_t>(ferie.DateFin - FDebut));
    }
    // Rows need not lie in date order: one case adds days 28 to 34 before 14 to 20.
    std::sort(resultat.begin(), resultat.end());
    return resultat;
  }
  // Both ends are included: Jours(8, 15) runs from 9 to 16 September 2025.
  TypeIntervalDateTime Jours(int32_t ADebut, int32_t AFin) {
    return CreerIntervalle(FDebut + ADebut, FDebut + AFin);
  }

  const TDateTime FDebut = EncoderDate(2025, 9, 1);
  TBaseRouteeEssai FServeur;
  TRef<IServiceJourFerie> FFeries;
};

TEST_F(JoursFeriesRepercutes, AnAddedHolidayMergesWithTheOneItCovers) {
  bool deposes = true;
  FFeries->AjouterUnFerie(FDebut + 16, FDebut + 18, true, false, deposes);
  // A whole week of holidays, the second of October, covering the three days.
  FFeries->AjouterUnFerie(FDebut + 28, FDebut + 34, true, false, deposes);
  // Days 14 to 20 take in the earlier 16 to 18, so one row of 14 to 20 remains, beside 28 to 34,
  // which it does not touch.
  FFeries->AjouterUnFerie(FDebut + 14, FDebut + 20, true, false, deposes);
  EXPECT_FALSE(deposes);
  const std::vector<std::pair<int32_t, int32_t>> attendu = {{14, 20}, {28, 34}};
  EXPECT_EQ(Intervalles(), attendu);
}

TEST_F(JoursFeriesRepercutes, DatesChangedWithRepercussionCutAndMergeHolidays) {
  // Set to true so that the false expected at the end has to come from the service.
  bool deposes = true;
  FFeries->ModifierLesDatesFeriees({}, {Jours(8, 15), Jours(20, 22)}, false, true, false, false, {},
                                   deposes);
  // Removing 10 to 12 cuts 8 to 15 into 8 to 9 and 13 to 15. The added 23 to 25 overlaps nothing,
  // but starts the day after 20 to 22 ends, and adjacent holidays merge into 20 to 25.
  FFeries->ModifierLesDatesFeriees({Jours(10, 12)}, {Jours(23, 25)}, false, true, false, false, {},
                                   deposes);
  const std::vector<std::pair<int32_t, int32_t>> attendu = {{8, 9}, {13, 15}, {20, 25}};
  EXPECT_EQ(Intervalles(), attendu);
  EXPECT_FALSE(deposes);
}

// With a week locked and no partial change accepted, nothing moves.
TEST_F(JoursFeriesRepercutes, ALockedWeekKeepsTheHolidaysAsTheyAre) {
  TypeDomaine semaines;
  // Weeks count from 1, so week 3 covers days 14 to 20: days 15 and 16 are locked, while 30 and 31
  // fall in week 5.
  semaines.AjouterIntervalle(3, 3);
  FServeur.FLocale->GetProxyParInterface<IServiceParametresConfiguration>()
      ->ModifierDomaineVerrouillageSemaines(semaines);
  bool deposes = false;
  // The third argument refuses a partial change, so one locked interval holds back the other as
  // well.
  FFeries->ModifierLesDatesFeriees({}, {Jours(15, 16), Jours(30, 31)}, false, true, false, false,
                                   {}, deposes);
  EXPECT_TRUE(Intervalles().empty());
  // Accepted, the days outside the locked week go in.
  FFeries->ModifierLesDatesFeriees({}, {Jours(15, 16), Jours(30, 31)}, true, true, false, false, {},
                                   deposes);
  const std::vector<std::pair<int32_t, int32_t>> attendu = {{30, 31}};
  EXPECT_EQ(Intervalles(), attendu);
}

// A new holiday gives back the courses cancelled for an absence or by hand in its weeks; a
// cancellation made to make room stays, and so do the weeks outside the holiday.
TEST_F(JoursFeriesRepercutes, ANewHolidayGivesBackTheCoursesCancelledForAnAbsenceInItsWeeks) {
  TypeCours ligne{};
  ligne.Etat = Pose;
  ligne.Duree = 1;
  ligne.DomaineCours.AjouterIntervalle(1, 44);
  ligne.DomainePotentiel = ligne.DomaineCours;
  const uint32_t cours = essai::LigneChargee<TXiCours>(Base(), essai::KIdentsCharges + 1, ligne);
  ASSERT_NE(cours, 0u);
  // Both cancellations take weeks 2 to 5 of the same course and differ in cause and identifier, so
  // it is the cause that explains a different outcome.
  const auto annulation = [&](TypeCauseAnnulationCours ACause, uint32_t AIdent) {
    TypeAnnulationCours rangee{};
    rangee.NumeroCours = cours;
    rangee.GenreCauseAnnulation = ACause;
    rangee.DomaineAnnulation.AjouterIntervalle(2, 5);
    return essai::LigneChargee<TXiAnnulationCours>(Base(), AIdent, rangee);
  };
  const uint32_t absence = annulation(cacAbsence, essai::KIdentsCharges + 2);
  const uint32_t fairePlace = annulation(cacPourFairePlace, essai::KIdentsCharges + 3);
  bool deposes = false;
  // The third week, Monday to Sunday.
  FFeries->AjouterUnFerie(FDebut + 14, FDebut + 20, true, false, deposes);
  const std::vector<std::pair<int32_t, int32_t>> feries = {{14, 20}};
  EXPECT_EQ(Intervalles(), feries);
  auto& annulations = TableDeBase<TXiAnnulationCours>(Base());
  // Day 14 opens week 3, so the absence cancellation goes from weeks 2 to 5 to weeks 2, 4 and 5;
  // its row is shortened, not deleted.
  TypeDomaine restant;
  restant.AjouterSemaine(2);
  restant.AjouterIntervalle(4, 5);
  ASSERT_TRUE(annulations.ArticleExiste(absence));
  EXPECT_EQ(annulations.Donnees(absence).DomaineAnnulation, restant);
  TypeDomaine entier;
  entier.AjouterIntervalle(2, 5);
  EXPECT_EQ(annulations.Donnees(fairePlace).DomaineAnnulation, entier);
}

TEST_F(JoursFeriesRepercutes, TheAcademyGoesToTheBasesSchoolsWithTheNewHolidays) {
  auto& etablissements = TableDeBase<TXiEtablissement>(Base());
  TypeEtablissement etablissement{};
  etablissement.Nom = "Collège";
  // The school's row comes first, as the base's school row below refers to it by number.
  const uint32_t numero =
      essai::LigneChargee<TXiEtablissement>(Base(), essai::KIdentsCharges + 2, etablissement);
  ASSERT_NE(numero, 0u);
  TypeEtablissementBase ligne{};
  ligne.NumeroEtablissement = numero;
  ASSERT_NE(essai::LigneChargee<TXiEtablissementBase>(Base(), essai::KIdentsCharges + 3, ligne),
            0u);
  const auto& annee = ParametresDeBase<TParametresAnnee>(Base());
  bool deposes = false;
  // Starts with one element, so finding it empty afterwards shows that the call reset it.
  std::vector<TypePartiesAvecDatesDEleve> enErreur(1);
  // The year's own first and last dates are passed back, so the year keeps its bounds and the
  // change comes down to the academy and the added days 14 to 20.
  FFeries->ModifierAnneeScolaireEtFeriesDeLAcademie(
      "Lyon", annee.GetPremiereDate(), annee.GetDerniereDate(), {}, {Jours(14, 20)}, false, true,
      false, false, {}, deposes, enErreur);
  EXPECT_EQ(etablissements.Donnees(numero).Academie, "Lyon");
  EXPECT_TRUE(enErreur.empty());
  const std::vector<std::pair<int32_t, int32_t>> attendu = {{14, 20}};
  EXPECT_EQ(Intervalles(), attendu);
}

}  // namespace
}  // namespace calvane
