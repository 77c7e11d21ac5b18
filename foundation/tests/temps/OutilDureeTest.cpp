/*
 * Checks sets of weeks, vectors with one value per week, time-of-day helpers and the duration
 * tool. A set of weeks selects which entries of a vector an operation touches. The duration tool
 * keeps a display mode and a sequence length, and those settings steer its later calls both when
 * it formats minutes and when it reads them, so the order of the setters and the expectations
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/temps/CustomTime.h"
#include "foundation/temps/OutilDuree.h"
#include "foundation/temps/VecteurSemaine.h"
#include "foundation/tests/temps/SemainesEssai.h"

namespace calvane {
namespace {

TEST(TypeDomaine, OnlyWeeksOneToFiftyTwoAreMembers) {
  TypeDomaine domaine;
  // Weeks out of range and a reversed interval are dropped silently, without an exception.
  domaine.AjouterSemaine(0);
  domaine.AjouterSemaine(53);
  EXPECT_TRUE(domaine.EstVide());
  domaine.AjouterIntervalle(5, 3);
  EXPECT_TRUE(domaine.EstVide());
  domaine.AjouterIntervalle(1, 52);
  EXPECT_EQ(domaine, TypeDomaine::Plein());
  // Week n is bit n of the word, so bits 1 to 52 are set and bit 0 stays clear.
  EXPECT_EQ(domaine.Mot(), 0x001FFFFFFFFFFFFEull);
  EXPECT_EQ(domaine.FEmpty, 0);
  domaine.EnleverSemaine(52);
  EXPECT_FALSE(domaine.Contient(52));
  // Byte 6 holds weeks 48 to 55; without week 52, weeks 48 to 51 remain in its four low bits.
  EXPECT_EQ(domaine.FSemaines[6], 0x0F);
}

TEST(VecteurSemaine, ScalarOperationsOnlyOnTheWeeksOfTheSet) {
  TVecteurSemaineCardinal v;
  v.SetValeur(1, 4);
  v.SetValeur(2, 12);
  v.OpererScalaire(TVecteurSemaineCardinal::opAjouter, 5, TypeDomaine::Vide());
  EXPECT_EQ(v.GetValeur(1), 4u);
  // Each selected week keeps the smaller of its value and 10: 4 stays, 12 becomes 10.
  v.GarderMin(10, TypeDomaine::Plein());
  EXPECT_EQ(v.GetValeur(1), 4u);
  EXPECT_EQ(v.GetValeur(2), 10u);
  v.OpererScalaire(TVecteurSemaineCardinal::opSoustraire, 5, Semaines({1}));
  EXPECT_EQ(v.GetValeur(1), 4294967295u);  // wraps
  // With a last argument of 2, week 1 keeps its value although the set holds it, while week 2 goes
  // from 10 to 11.
  v.OpererScalaire(TVecteurSemaineCardinal::opAjouter, 1, Semaines({1, 2}), 2);
  EXPECT_EQ(v.GetValeur(1), 4294967295u);
  EXPECT_EQ(v.GetValeur(2), 11u);
  EXPECT_EQ(v.GetValeur(0x80 | 2), 11u);  // the high bit of the byte is not part of the week
}

TEST(VecteurSemaine, HomogeneousValueAndThresholds) {
  TVecteurSemaineCardinal v;
  v.SetValeurs(Semaines({1, 2}), 5);
  uint32_t valeur = 99;
  EXPECT_TRUE(v.ValeurHomogene(Semaines({1, 2}), valeur));
  EXPECT_EQ(valeur, 5u);
  v.SetValeur(2, 6);
  EXPECT_FALSE(v.ValeurHomogene(Semaines({1, 2}), valeur));
  // An empty set counts as homogeneous and sets the value to 0, so a true result alone does not
  // show that a week was looked at.
  EXPECT_TRUE(v.ValeurHomogene(TypeDomaine::Vide(), valeur));
  EXPECT_EQ(valeur, 0u);

  TVecteurSemaineCardinal seuils;
  seuils.SetValeur(1, 3);
  seuils.SetValeur(2, 4);
  // The comparison is strict: week 1, equal to 3, is left out.
  EXPECT_EQ(seuils.OuEstPlusGrand(3), Semaines({2}));
  EXPECT_EQ(seuils.OuEstEgal(3), Semaines({1}));
  TVecteurSemaineCardinal autre;
  autre.SetValeur(2, 10);
  // Week 3 is selected too, but only week 2 is checked: 4 + 10 = 14.
  seuils.Ajouter(autre, Semaines({2, 3}));
  EXPECT_EQ(seuils.GetValeur(2), 14u);
  TListeVecteursSemaine<int32_t> liste(3);
  // GetVecteur hands out the stored vector itself, so the value set here is seen by the next call.
  liste.GetVecteur(2).SetValeur(52, -1);
  EXPECT_EQ(liste.GetVecteur(2).GetValeur(52), -1);
  EXPECT_EQ(liste.Nombre(), 3);
}

TEST(CustomTime, HoursAndMinutesOfTheDay) {
  // 24:00 is accepted and makes a whole day, 1.0, whereas a minute count of 60 throws.
  EXPECT_EQ(TCustomTime::EncoderHeures(24, 0), 1.0);
  EXPECT_NEAR(TCustomTime::EncoderHeures(12, 30), 0.5208333333, 1e-9);
  EXPECT_THROW(TCustomTime::EncoderHeures(12, 60), EConvertError);
  EXPECT_EQ(TCustomTime::DateTimeEnMinutes(0.5), 720);
  // The whole days are dropped and the fraction gives 8 x 60 + 15 = 495.
  EXPECT_EQ(TCustomTime::DateTimeEnMinutes(45000.0 + TCustomTime::EncoderHeures(8, 15)), 495);
  EXPECT_EQ(TUtilitaireDateTime::DateTimeExecution(12.5), 12.5);
  EXPECT_GT(TUtilitaireDateTime::DateTimeExecution(std::numeric_limits<double>::infinity()),
            45000.0);
}

class OutilDuree : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a mode set in one does not reach the next.
  TRef<TOutilDuree> FOutil = Creer<TOutilDuree>();
};

TEST_F(OutilDuree, FormatsInTheDisplayMode) {
  EXPECT_EQ(FOutil->MinutesEnChaine(90), "1h30");
  FOutil->SetModeAffichage(1);
  EXPECT_EQ(FOutil->MinutesEnChaine(90), "1.50");
  // This call and DureeEnHeuresMinutesSecondes name their own format and ignore the mode.
  EXPECT_EQ(FOutil->MinutesEnHeuresEtMinutes(90), "1h30");
  EXPECT_EQ(FOutil->DureeEnChaineSansSequences(TypeDuree::Minutes(61)), "1.02");
  FOutil->SetModeAffichage(2)->SetDureeSequence(30);
  EXPECT_EQ(FOutil->MinutesEnChaine(90), "3.00");
  // In mode 2 the version without sequences falls back to hours and minutes.
  EXPECT_EQ(FOutil->DureeEnChaineSansSequences(TypeDuree::Minutes(90)), "1h30");
  // A mode with no formatter gives an empty text, not an error.
  FOutil->SetModeAffichage(7);
  EXPECT_EQ(FOutil->MinutesEnChaine(90), "");
  EXPECT_EQ(FOutil->DureeEnHeuresMinutesSecondes(TypeDuree(3725.0 / 86400)), "1h 02mn 05s");
}

TEST_F(OutilDuree, MinutesFromATextOrZero) {
  EXPECT_EQ(FOutil->ChaineEnMinutes("1h30"), 90);
  // Zero also stands for a text that can't be read, and for a mode with no formatter even when the
  // text is good, so callers can't tell these from a real zero.
  EXPECT_EQ(FOutil->ChaineEnMinutes("pas une durée"), 0);
  FOutil->SetModeAffichage(7);
  EXPECT_EQ(FOutil->ChaineEnMinutes("1h30"), 0);
}

TEST_F(OutilDuree, CountsOfAReferenceRoundHalvesToEven) {
  const TypeDuree trente = TypeDuree::Minutes(30);
  // 50 / 30 = 1.67 gives 2, 45 / 30 = 1.5 goes up to 2 and 75 / 30 = 2.5 goes down to 2: halves go
  // to the even count.
  EXPECT_EQ(FOutil->NombreDe(TypeDuree::Minutes(50), trente, 0), 2);
  EXPECT_EQ(FOutil->NombreDe(TypeDuree::Minutes(45), trente, 1), 2);
  EXPECT_EQ(FOutil->NombreDe(TypeDuree::Minutes(75), trente, 8), 2);
  EXPECT_EQ(FOutil->NombreDeMultiple(3, TypeDuree::Minutes(20), 0, trente), 2);
  TypeDuree arrondi;
  FOutil->ArrondirA(TypeDuree::Minutes(50), trente, arrondi, 2);
  EXPECT_EQ(arrondi.EnNombreDUnites(1440), 60);
  EXPECT_EQ(FOutil->NombreDeDemiPas(TypeDuree::Minutes(30), 1.0), 4);
  EXPECT_EQ(FOutil->DiviserEntier(TypeDuree::Heures(7), TypeDuree(0.0)), 2147483647);
  // The second argument is units per hour here, not per day as in TypeDuree::EnNombreDUnites: 1.5
  // x 100 = 150.
  EXPECT_EQ(FOutil->EnNombreDUnites(TypeDuree::Minutes(90), 100), 150);
}

TEST_F(OutilDuree, SumsAndSorts) {
  const std::vector<TypeDuree> durees{TypeDuree::Heures(2), TypeDuree::Heures(1),
                                      TypeDuree::Heures(3)};
  TypeDuree somme;
  FOutil->Somme(durees, somme);
  EXPECT_EQ(somme.EnNombreDUnites(24), 6);
  std::vector<TypeDuree> triees;
  FOutil->TrierDurees(durees, triees, true);
  EXPECT_EQ(triees[0].EnNombreDUnites(24), 1);
  EXPECT_EQ(triees[2].EnNombreDUnites(24), 3);
  // The output vector still holds the rising order; the call replaces its content instead of
  // adding to it.
  FOutil->TrierDurees(durees, triees, false);
  EXPECT_EQ(triees[0].EnNombreDUnites(24), 3);
  EXPECT_EQ(triees[2].EnNombreDUnites(24), 1);
}

TEST_F(OutilDuree, MinimisedHundredths) {
  // Trailing zeros go, and the point with them when nothing follows it.
  EXPECT_EQ(FOutil->DureeEnCentiemesMinimise(TypeDuree::Minutes(90)), "1.5");
  EXPECT_EQ(FOutil->DureeEnCentiemesMinimise(TypeDuree::Minutes(60)), "1");
  EXPECT_EQ(FOutil->DureeEnCentiemesMinimise(TypeDuree::NaN()), "");
}

}  // namespace
}  // namespace calvane
