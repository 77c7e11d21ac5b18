/*
 * Checks the sets made by CreerJeuDeContraintesCours against an occupancy oracle, on schools built
 * from a seed. Each case adds an unplaced course to a class drawn at random and evaluates it twice
 * with the same set, on two separate grids. The grids must agree place by place, and a start they
 * accept must fit in its day and be clear of the class's other courses according to the oracle.
 * Normal and substitute sets both go through this.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/grille/ParametresGrille.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/tests/OracleOccupationEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

struct TypeCasProprietes {
  uint32_t Graine;
  bool PourSubstitut;
};

class ProprietesDesJeux : public ::testing::TestWithParam<TypeCasProprietes> {};

// Every start a set accepts for a new course of a class stays inside its day
// and meets none of the class's placed courses; two runs give one grid.
TEST_P(ProprietesDesJeux, ChaqueDebutAccepteRespecteLesDefinitions) {
  const TypeCasProprietes& cas = GetParam();
  SCOPED_TRACE("graine " + std::to_string(cas.Graine));
  essai::TEcoleDemoEssai ecole(4, 2);
  ecole.Enrichir(cas.Graine);
  ecole.AjouterMatieresEtSemestres(cas.Graine);
  const TypeInfoGrilleCalcul info =
      ParametresDeBase<TParametresGrille>(*ecole.FBase).GetInfoGrilleCalcul();
  const auto jeu = CreerJeuDeContraintesCours(*ecole.FBase, nullptr, cas.PourSubstitut);
  const std::vector<uint32_t> classes = ecole.Table<TXiClasse>().ListeNumeros().Items();
  // The draws come from the case's seed, so a failing case replays with the same classes and
  // durations.
  std::mt19937 tirage(cas.Graine);
  TypeDomaine semaines;
  for (int32_t semaine = 1; semaine <= 3; ++semaine) semaines.AjouterSemaine(semaine);
  for (int32_t essai = 0; essai < 3; ++essai) {
    const uint32_t classe = classes[tirage() % classes.size()];
    const uint32_t duree = 1 + tirage() % 3;
    const uint32_t cours = ecole.NouveauCours(0, essai::SemainesBaseXiMrv(1, 40));
    auto& table = ecole.Table<TXiCours>();
    TypeCours ligne = table.Donnees(cours);
    ligne.Duree = duree;
    ligne.Etat = APoser;
    table.Modifier(cours, ligne);
    ecole.Lien(cours, Classe, classe);
    // One set fills two fresh grids, so anything the set kept from the first pass would show as a
    // difference in the second.
    TValeursPlaces premiere(info);
    TValeursPlaces seconde(info);
    for (TValeursPlaces* grille : {&premiere, &seconde})
      jeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, cours, semaines,
                                           meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                           *grille, cModeManuel);
    uint32_t acceptes = 0;
    for (int32_t semaine = 1; semaine <= 3; ++semaine)
      for (uint32_t place = 0; place < info.PlacesParSemaine; ++place) {
        ASSERT_EQ(premiere.Possible(semaine, place), seconde.Possible(semaine, place));
        ASSERT_EQ(premiere.GetValeur(semaine, place), seconde.GetValeur(semaine, place));
        if (!premiere.Possible(semaine, place)) continue;
        ++acceptes;
        // The start is first brought back to its offset in the day. With 8 places a day, place 14
        // is offset 6: two places fit (6 + 2 = 8), three do not.
        EXPECT_LE(place % info.PlacesParJour + duree, info.PlacesParJour) << place;
        EXPECT_FALSE(essai::RencontreUnCoursDeLaRessource(ecole, Classe, classe, cours, semaine,
                                                          place, duree, info.PlacesParJour))
            << "semaine " << semaine << " place " << place << " durée " << duree;
      }
    // A set that refused every start would otherwise pass, since the two checks above run on
    // accepted starts only.
    EXPECT_GT(acceptes, 0U);
  }
}

INSTANTIATE_TEST_SUITE_P(Cas, ProprietesDesJeux,
                         ::testing::Values(TypeCasProprietes{3, false},
                                           TypeCasProprietes{11, false},
                                           TypeCasProprietes{3, true}),
                         [](const auto& AInfo) {
                           // Test names must be unique within the suite, and seed 3 serves twice,
                           // so the kind of set comes first: Normal3, Normal11, Substitut3.
                           return std::string(AInfo.param.PourSubstitut ? "Substitut" : "Normal") +
                                  std::to_string(AInfo.param.Graine);
                         });

}  // namespace
}  // namespace calvane
