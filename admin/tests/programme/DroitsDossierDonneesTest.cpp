/*
 * Checks that start-up is let through only when the data folder can be written in, first with
 * scripted actions and then with the real write probe. The parameterised test passes
 * VerifierDroitsDossierDonnees three lambdas that share local state: one answers the write check,
 * one records the question, one records the elevated launch. Each row fixes the answers and states
 * the questions, launches and outcome expected. The last test takes the actions from
 * ActionsDroitsDossierDonnees and runs PeutEcrire on a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "admin/programme/DroitsDossierDonnees.h"
#include "platform/erreurs/Exception.h"

namespace calvane {
namespace {

const std::string KDossier = "/donnees/QuelmSorbalint/Calvane/";
const std::string KQuestion =
    "Vous devez avoir les droits en écriture sur le dossier \"/donnees/QuelmSorbalint/Calvane/\" "
    "pour continuer.\r\nVoulez-vous corriger les droits sur ce dossier en tant qu'administrateur "
    "Windows ?";

struct TCasDroits {
  const char* Nom;
  bool EcritureAvant;
  // The answer given to the question; it has no effect in a row where no question is expected,
  // such as "Inscriptible".
  bool Reponse;
  bool ReparePar;  // whether the Windows-settings mode gives the right
  std::vector<std::string> QuestionsAttendues;
  int LancementsAttendus;
  bool Refuse;
};

std::ostream& operator<<(std::ostream& AFlux, const TCasDroits& ACas) {
  return AFlux << ACas.Nom;
}

class DroitsDossierDonnees : public ::testing::TestWithParam<TCasDroits> {};

TEST_P(DroitsDossierDonnees, TheStartGoesOnOnlyWithTheRightToWrite) {
  const TCasDroits& cas = GetParam();
  // Captured by reference, so a launch can change what the next write check answers. In
  // "OuiRepare" it goes from false to true and the start is accepted; in "OuiToujoursRefuse" it
  // stays false and the refusal comes after one launch.
  bool ecriture = cas.EcritureAvant;
  std::vector<std::string> questions;
  std::vector<TypeParamConfigAdminWindows> lancements;
  const TypeActionsDroitsDossierDonnees actions{[&](const std::string& ADossier) {
                                                  EXPECT_EQ(ADossier, KDossier);
                                                  return ecriture;
                                                },
                                                [&](const std::string& AQuestion) {
                                                  questions.push_back(AQuestion);
                                                  return cas.Reponse;
                                                },
                                                [&](const TypeParamConfigAdminWindows& AParam) {
                                                  lancements.push_back(AParam);
                                                  if (cas.ReparePar) ecriture = true;
                                                }};
  if (cas.Refuse) {
    try {
      VerifierDroitsDossierDonnees(KDossier, actions);
      // Reached when the call returns normally; the failure is recorded without throwing, so the
      // checks on questions and launches still run.
      ADD_FAILURE() << "pas d'exception";
    } catch (const Exception& erreur) {
      EXPECT_EQ(erreur.Message(), "Droits insuffisants");
    }
  } else {
    VerifierDroitsDossierDonnees(KDossier, actions);
  }
  EXPECT_EQ(questions, cas.QuestionsAttendues);
  ASSERT_EQ(static_cast<int>(lancements.size()), cas.LancementsAttendus);
  for (const TypeParamConfigAdminWindows& param : lancements) {
    EXPECT_EQ(param.Titre, "Attribution des droits");
    EXPECT_EQ(param.DossierConfig, KDossier);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DroitsDossierDonnees,
    ::testing::Values(TCasDroits{"Inscriptible", true, false, false, {}, 0, false},
                      TCasDroits{"RefusNon", false, false, false, {KQuestion}, 0, true},
                      TCasDroits{"OuiRepare", false, true, true, {KQuestion}, 1, false},
                      TCasDroits{"OuiToujoursRefuse", false, true, false, {KQuestion}, 1, true}),
    [](const ::testing::TestParamInfo<TCasDroits>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(DroitsDossierDonneesReels, TheWriteTestMakesAFileAndLeavesNone) {
  // A folder under a plain file cannot be written in, whoever runs the test.
  char modele[] = "/tmp/calvane-droits-XXXXXX";
  // mkdtemp replaces the X characters in place, which is why the template is a writable array and
  // not a pointer to a literal.
  const std::filesystem::path dossier = ::mkdtemp(modele);
  std::ofstream(dossier / "fichier") << "x";
  const TypeActionsDroitsDossierDonnees actions = ActionsDroitsDossierDonnees();
  EXPECT_TRUE(actions.PeutEcrire(dossier.string()));
  // The one entry is "fichier", made above; a file left behind by the probe would bring the count
  // to 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dossier),
                          std::filesystem::directory_iterator()),
            1);
  EXPECT_FALSE(actions.PeutEcrire((dossier / "fichier" / "sous").string()));
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace calvane
