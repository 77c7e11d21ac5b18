/*
 * Checks arithmetic on vectors holding one integer per week, and on lists of such vectors.
 * Operations with a set of weeks as filter leave the other weeks as they were, and comparisons
 * return the set of weeks where they hold.
 */
#include <gtest/gtest.h>

#include "timetable/domaines/VecteurSemaineInteger.h"

namespace calvane {
namespace {

TypeDomaine SemainesVecteur(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

struct CasOperation {
  const char* Nom;
  TVecteurSemaineInteger::TypeOperation Operation;
  int32_t Attendu;  // week 2 holding 6, operand 4
};

class OperationVecteur : public ::testing::TestWithParam<CasOperation> {};

TEST_P(OperationVecteur, AppliesOnTheFilteredWeeksOnly) {
  TVecteurSemaineInteger vecteur;
  vecteur.Incrementer(SemainesVecteur({2, 3}), 6);
  TVecteurSemaineInteger source;
  source.Incrementer(TypeDomaine::Plein(), 4);
  // The copy must be taken before OpererVecteur changes vecteur, so that both forms start from 6
  // on weeks 2 and 3.
  TVecteurSemaineInteger scalaire = vecteur;
  vecteur.OpererVecteur(GetParam().Operation, source, SemainesVecteur({2}));
  scalaire.OpererScalaire(GetParam().Operation, 4, SemainesVecteur({2}));
  for (const TVecteurSemaineInteger* resultat : {&vecteur, &scalaire}) {
    EXPECT_EQ(resultat->GetValeur(2), GetParam().Attendu);
    // Weeks 3 and 1 lie outside the filter. For opMax week 3 would read 6 even if touched; week 1,
    // which would become 4, is the one that tells.
    EXPECT_EQ(resultat->GetValeur(3), 6);
    EXPECT_EQ(resultat->GetValeur(1), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Operations, OperationVecteur,
    ::testing::Values(CasOperation{"Ajouter", TVecteurSemaineInteger::opAjouter, 10},
                      CasOperation{"Soustraire", TVecteurSemaineInteger::opSoustraire, 2},
                      CasOperation{"Multiplier", TVecteurSemaineInteger::opMultiplier, 24},
                      CasOperation{"Min", TVecteurSemaineInteger::opMin, 4},
                      CasOperation{"Max", TVecteurSemaineInteger::opMax, 6}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(VecteurSemaineInteger, AboveAThresholdIsStrict) {
  TVecteurSemaineInteger vecteur;
  vecteur.Incrementer(TypeDomaine::Plein(), 3);
  EXPECT_TRUE(vecteur.OuEstPlusGrand(3).EstVide());
  vecteur.Incrementer(SemainesVecteur({5}), 1);
  EXPECT_EQ(vecteur.OuEstPlusGrand(3), SemainesVecteur({5}));
  TVecteurSemaineInteger seuils;
  seuils.Incrementer(SemainesVecteur({1, 5}), 3);
  // Unset thresholds are 0, so a value of 3 exceeds them; week 5 passes with 4 over 3, and week 1
  // fails because 3 equals its threshold.
  EXPECT_EQ(vecteur.OuEstPlusGrand(seuils), TypeDomaine::Plein() - SemainesVecteur({1}));
}

TEST(ListeVecteursSemaineInteger, WorksVectorByVector) {
  TListeVecteursSemaineInteger liste(2);
  TListeVecteursSemaineInteger autre(3);
  autre.GetVecteur(1).Incrementer(SemainesVecteur({7}), 5);
  // The receiving list keeps its two vectors although autre has three. Week 7 of vector 1 goes 0 +
  // 5 = 5, times 2 = 10, less 1 = 9; in vector 0 it goes 0, 0, -1.
  liste.Ajouter(autre);
  liste.Multiplier(2);
  liste.Decrementer(SemainesVecteur({7}), 1);
  EXPECT_EQ(liste.NbVecteurs(), 2u);
  EXPECT_EQ(liste.GetVecteur(1).GetValeur(7), 9);
  EXPECT_EQ(liste.GetVecteur(0).GetValeur(7), -1);
}

}  // namespace
}  // namespace calvane
