/*
 * Compares the free-place search with two independent checks on a demo school generated from a
 * seed. For each draw of a teacher, a class and a duration, the search runs first and its fully
 * free places are collected. A trial course with the same resources, weeks and duration is then
 * created, and each collected place is tested for it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/creneaux/MrvCreneauLibre.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"
#include "timetable/tests/OracleOccupationEssai.h"

namespace calvane {
namespace {

class ProprietesCreneauxLibres : public ::testing::TestWithParam<uint32_t> {};

// Where the search, occupation counting as busy, finds a teacher and a class
// both free, a course of theirs placed there in a rolled-back trial meets no
// course in the way, neither for the overlap analyser nor for the definitions.
TEST_P(ProprietesCreneauxLibres, UnePlaceToutesLibresNeRencontreAucunCours) {
  const uint32_t graine = GetParam();
  SCOPED_TRACE("graine " + std::to_string(graine));
  essai::TEcoleDemoEssai ecole(4, 2);
  ecole.Enrichir(graine);
  ecole.AjouterMatieresEtSemestres(graine);
  essai::TBaseEtImageDemo image(*ecole.FBase, TypeVersion{24, 0, 0, 0});
  const TypeInfoGrilleCalcul info =
      ParametresDeBase<TParametresGrille>(*ecole.FBase).GetInfoGrilleCalcul();
  const auto jeu = CreerJeuDeContraintesCours(*ecole.FBase, nullptr, true);
  const std::vector<uint32_t> classes = ecole.Table<TXiClasse>().ListeNumeros().Items();
  std::vector<uint32_t> professeurs;
  auto& tableProfesseurs = ecole.Table<TXiProfesseur>();
  // rfind with position 0 can match only at the start of the name, which makes this a prefix test.
  for (uint32_t numero : tableProfesseurs.ListeNumeros().Items())
    if (tableProfesseurs.Donnees(numero).Nom.rfind("Prof ", 0) == 0) professeurs.push_back(numero);
  // The draw below takes a remainder by the size of this list, so an empty list has to stop the
  // test here.
  ASSERT_FALSE(professeurs.empty());
  constexpr int32_t kSemaine = 2;
  // One week domain serves the search, the trial course and the placement, so their answers
  // concern the same week.
  const TypeDomaine semaines = essai::SemainesBaseXiMrv(kSemaine, kSemaine);
  std::mt19937 tirage(graine);
  for (int32_t essai = 0; essai < 3; ++essai) {
    // The order of the draws is part of what a seed means: adding or moving one changes the cases
    // that follow. The standard fixes the output of mt19937, and plain remainders keep the cases
    // identical across libraries.
    const uint32_t professeur = professeurs[tirage() % professeurs.size()];
    const uint32_t classe = classes[tirage() % classes.size()];
    const uint32_t duree = 1 + tirage() % 2;
    TypeEnsembleGenreRessourceEtNumero ressources;
    ressources.Ajouter({Professeur, professeur});
    ressources.Ajouter({Classe, classe});
    TCreneauxLibres recherche(*ecole.FBase);
    TypeEnsembleGenreRessourceEtNumero incompatibles;
    recherche.Chercher(jeu.get(), semaines, ressources, duree,
                       {DiagOccupe, DiagOccupeVerrouilleDure}, 0, {}, false, incompatibles);
    std::vector<uint32_t> libres;
    for (uint32_t place = 0; place < info.PlacesParSemaine; ++place)
      if (recherche.GetInfosPlaces(place).ResultatRecherche == rrToutes) libres.push_back(place);
    // With no free place the loop below would check nothing and still pass.
    EXPECT_FALSE(libres.empty());
    // Locals are destroyed in reverse order, so the analyser goes before this trial object, and
    // both end with the iteration, before the next draw searches the base.
    TEssaiAnnule annule(*ecole.FBase);
    TypeEnsembleGenreRessourceEtNumero refusees;
    const uint32_t cours =
        CreerCoursTmpAvecRessources(*ecole.FBase, {}, ressources, false, {}, semaines, duree, refusees);
    annule.AjouterCours(cours);
    TAnalyseurSuperposition analyseur(*ecole.FBase, TypeDateEffet{},
                                      cAnalyseAvecSubstitutsZavAnnuel, cAnnulationsModeNormal);
    for (uint32_t place : libres) {
      SCOPED_TRACE("place " + std::to_string(place) + " durée " + std::to_string(duree));
      // Places are numbered through the week, so the remainder is the start within the day. With
      // ten places a day and a duration of 2, place 18 gives 8 + 2 = 10 and fits, while place 19
      // gives 11 and would run into the next day.
      EXPECT_LE(place % info.PlacesParJour + duree, info.PlacesParJour);
      // This check takes the resources one by one, whereas the analyser below judges the course
      // with all of them together.
      for (const TypeGenreRessourceEtNumero& ressource : ressources.VersTableau())
        EXPECT_FALSE(essai::RencontreUnCoursDeLaRessource(ecole, ressource.Genre, ressource.Numero,
                                                          cours, kSemaine, place, duree,
                                                          info.PlacesParJour));
      const TypeObstaclesSuperposition obstacles =
          analyseur.ChercherGenants(cours, CreerPlaceEtDuree(place, duree, SemaineQ, semaines), {});
      EXPECT_FALSE(obstacles.Contient(rasGenantsSimples)) << StrObstaclesSuperposition(obstacles);
      EXPECT_FALSE(obstacles.Contient(rasGenantsCollectifs))
          << StrObstaclesSuperposition(obstacles);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Graines, ProprietesCreneauxLibres, ::testing::Values(3U, 11U),
                         [](const auto& AInfo) { return "Graine" + std::to_string(AInfo.param); });

}  // namespace
}  // namespace calvane
