#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/creneaux/MrvCreneauLibre.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"

namespace calvane {
namespace {

// From the definitions: whether a placed course of the resource meets a
// course of ADuree places at APlace on the week, within one day.
bool RencontreUnCoursDeLaRessource(essai::TEcoleDemoEssai& AEcole, TypeGenreRessource AGenre,
                                   uint32_t ANumero, int32_t ASemaine, uint32_t APlace,
                                   uint32_t ADuree, uint32_t AParJour) {
  auto& liens = AEcole.Table<TXiRelationCoursRessource>();
  auto& cours = AEcole.Table<TXiCours>();
  for (uint32_t lien : liens.NumerosDeRessource(AGenre, ANumero)) {
    const TypeRelationCoursRessource& relation = liens.Donnees(lien);
    const TypeCours& autre = cours.Donnees(relation.NumeroCours);
    if ((autre.Etat != Pose && autre.Etat != Impose) || autre.Parente == CoursFils) continue;
    TypeDomaine semaines = autre.DomaineCours * relation.DomaineRelation;
    // A course of A or B weeks holds its resources on those weeks only.
    if (autre.Periode == SemaineA || autre.Periode == SemaineB)
      semaines = semaines * ParametresDeBase<TParametresAnnee>(*AEcole.FBase)
                                .GetDomaineFrequence(autre.Periode == SemaineA ? 1 : 2);
    if (!semaines.Contient(ASemaine) || autre.Place / AParJour != APlace / AParJour) continue;
    if (autre.Place < APlace + ADuree && APlace < autre.Place + std::max<uint32_t>(autre.Duree, 1))
      return true;
  }
  return false;
}

class ProprietesCreneauxLibres : public ::testing::TestWithParam<uint32_t> {};

// Where the search, occupation counting as busy, finds a teacher and a class
// both free, a course of theirs placed there in a rolled-back trial meets no
// course in the way, neither for the overlap analyser nor for the definitions.
TEST_P(ProprietesCreneauxLibres, UnePlaceToutesLibresNeRencontreAucunCours) {
  const uint32_t graine = GetParam();
  SCOPED_TRACE("graine " + std::to_string(graine));
  essai::TEcoleDemoEssai ecole(4, 2);
  ecole.Enrichir(graine);
  essai::TBaseEtImageDemo image(*ecole.FBase, TypeVersion{24, 0, 0, 0});
  const TypeInfoGrilleCalcul info =
      ParametresDeBase<TParametresGrille>(*ecole.FBase).GetInfoGrilleCalcul();
  const auto jeu = CreerJeuDeContraintesCours(*ecole.FBase, nullptr, true);
  const std::vector<uint32_t> classes = ecole.Table<TXiClasse>().ListeNumeros().Items();
  std::vector<uint32_t> professeurs;
  auto& tableProfesseurs = ecole.Table<TXiProfesseur>();
  for (uint32_t numero : tableProfesseurs.ListeNumeros().Items())
    if (tableProfesseurs.Donnees(numero).Nom.rfind("Prof ", 0) == 0) professeurs.push_back(numero);
  ASSERT_FALSE(professeurs.empty());
  constexpr int32_t kSemaine = 2;
  const TypeDomaine semaines = essai::SemainesBaseXiMrv(kSemaine, kSemaine);
  std::mt19937 tirage(graine);
  for (int32_t essai = 0; essai < 3; ++essai) {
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
    EXPECT_FALSE(libres.empty());
    TEssaiAnnule annule(*ecole.FBase);
    TypeEnsembleGenreRessourceEtNumero refusees;
    const uint32_t cours =
        CreerCoursTmpAvecRessources(*ecole.FBase, {}, ressources, semaines, duree, refusees);
    annule.AjouterCours(cours);
    TAnalyseurSuperposition analyseur(*ecole.FBase, TypeDateEffet{},
                                      cAnalyseAvecSubstitutsZavAnnuel, cAnnulationsModeNormal);
    for (uint32_t place : libres) {
      SCOPED_TRACE("place " + std::to_string(place) + " durée " + std::to_string(duree));
      EXPECT_LE(place % info.PlacesParJour + duree, info.PlacesParJour);
      for (const TypeGenreRessourceEtNumero& ressource : ressources.VersTableau())
        EXPECT_FALSE(RencontreUnCoursDeLaRessource(ecole, ressource.Genre, ressource.Numero,
                                                   kSemaine, place, duree, info.PlacesParJour));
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
