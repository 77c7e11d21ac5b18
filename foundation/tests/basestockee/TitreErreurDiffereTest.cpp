#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/basestockee/TitreErreurDiffere.h"

namespace calvane {
namespace {

constexpr TChaineRessource kTitreEssai{"TitreErreurDiffereTest_STitre", 0, "Lecture %s : échec"};

// Each step's error or none, in order, as a read's steps report them.
struct TCasEtapes {
  const char* Nom;
  std::vector<bool> Echecs;
};

class TitreErreurDiffere : public ::testing::TestWithParam<TCasEtapes> {};

// The parent is made at the first error, with the title that names the datum, and holds
// every failed step's error in their order; no error leaves it null.
TEST_P(TitreErreurDiffere, GathersTheFailedStepsUnderOneTitledParent) {
  TTitreErreurDiffere titre(kTitreEssai, "ELEVE");
  TRef<IErreur> parent;
  std::vector<TRef<IErreur>> attendues;
  for (size_t i = 0; i < GetParam().Echecs.size(); ++i) {
    TRef<IErreur> etape;
    if (GetParam().Echecs[i]) {
      etape = Creer<TErreur>("étape " + std::to_string(i));
      attendues.push_back(etape);
    }
    titre.AttacherA(etape, parent);
  }
  if (attendues.empty()) {
    EXPECT_FALSE(parent);
    return;
  }
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetMessage(), "Lecture ELEVE : échec");
  const IResultats& enfants = parent->GetResultats();
  ASSERT_EQ(enfants.size(), attendues.size());
  for (size_t i = 0; i < attendues.size(); ++i)
    EXPECT_EQ(enfants[i].get(), static_cast<IResultat*>(attendues[i].get()));
}

INSTANTIATE_TEST_SUITE_P(Etapes, TitreErreurDiffere,
                         ::testing::Values(TCasEtapes{"Aucune", {false, false, false, false}},
                                           TCasEtapes{"LaPremiere", {true, false, false, false}},
                                           TCasEtapes{"LaDerniere", {false, false, false, true}},
                                           TCasEtapes{"DeuxSeparees", {true, false, true, false}},
                                           TCasEtapes{"Toutes", {true, true, true, true}}),
                         [](const ::testing::TestParamInfo<TCasEtapes>& AInfo) {
                           return AInfo.param.Nom;
                         });

// A parent given beforehand keeps its own message and takes the errors under it, as a
// title made at the start left it.
TEST(TitreErreurDiffereSeul, AddsUnderAParentGivenBeforehand) {
  TTitreErreurDiffere titre(kTitreEssai, "CLASSE");
  TRef<IErreur> parent = Creer<TErreur>("déjà là");
  TRef<IErreur> etape = Creer<TErreur>("refus");
  titre.AttacherA(etape, parent);
  EXPECT_EQ(parent->GetMessage(), "déjà là");
  ASSERT_EQ(parent->NombreResultats(), 1);
  EXPECT_EQ(parent->GetResultats()[0].get(), static_cast<IResultat*>(etape.get()));
}

// The title names the datum as it was named when the step began, even when its name changed
// before the error came.
TEST(TitreErreurDiffereSeul, NamesTheDatumAsItWasWhenMade) {
  std::string nom = "ANCIEN";
  TTitreErreurDiffere titre(kTitreEssai, nom);
  nom = "NOUVEAU";
  TRef<IErreur> parent;
  titre.AttacherA(Creer<TErreur>("refus"), parent);
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetMessage(), "Lecture ANCIEN : échec");
  EXPECT_EQ(titre.Texte(), "Lecture ANCIEN : échec");
}

}  // namespace
}  // namespace calvane
