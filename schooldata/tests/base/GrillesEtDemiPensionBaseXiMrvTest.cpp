#include <gtest/gtest.h>

#include <array>

#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_CalculDisponibilite.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using essai::SemainesBaseXiMrv;

// Four lunch services of two slots each, from slot 2 to slot 9 of the day;
// classes 3A and 3B with a part each; a room of three occurrences holding
// three rooms. Every course lasts two slots, so a course on slot 2 + 2 s fills
// service s.
class GrillesEtDemiPensionBaseXiMrv : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  GrillesEtDemiPensionBaseXiMrv() {
    auto& grille = ParametresDeBase<TParametresGrille>(*FBase);
    grille.SetDebutDemiPension(2);
    grille.SetFinDemiPension(10);
    for (int32_t service = 0; service < 4; ++service) {
      grille.SetDebutServiceDemiPension(service, Creneau(service));
      grille.SetFinServiceDemiPension(service, Creneau(service) + 2);
      grille.SetServiceDemiPensionActif(service, true);
    }
  }
  static uint32_t Creneau(int32_t AService) { return 2 + 2 * static_cast<uint32_t>(AService); }
  // On Monday of week 5 only.
  uint32_t CoursDeService(int32_t AService, TypeGenreRessource AGenre, uint32_t ARessource) {
    const uint32_t cours = NouveauCours(Creneau(AService), SemainesBaseXiMrv(5, 5));
    Lien(cours, AGenre, ARessource);
    return cours;
  }
  // [service] for Monday of week 5.
  std::array<uint32_t, 4> ComptesDuLundi5() {
    auto& cache = Requetes<TRequetesCacheOccupation>();
    TypeComptesServicesDemiPension comptes{};
    cache.CompterServicesDemiPension(SemainesBaseXiMrv(1, 52), 0, comptes);
    return {comptes[0][4][0], comptes[1][4][0], comptes[2][4][0], comptes[3][4][0]};
  }

  const uint32_t F3A = NouvelleClasse("3A");
  const uint32_t F3A1 = NouvellePartie(F3A, "3A-1");
  const uint32_t F3B = NouvelleClasse("3B");
  const uint32_t F3B1 = NouvellePartie(F3B, "3B-1");
};

// Services numbered from 1: 3A is free only in service 2 (its part fills
// service 3), so it counts there.
// 3B is free in services 1 and 3: it counts nowhere.
TEST_F(GrillesEtDemiPensionBaseXiMrv, AClassCountsForItsOnlyFreeLunchService) {
  CoursDeService(0, Classe, F3A);
  CoursDeService(2, PartieDivision, F3A1);
  CoursDeService(3, Classe, F3A);
  CoursDeService(1, Classe, F3B);
  CoursDeService(3, PartieDivision, F3B1);
  EXPECT_EQ(ComptesDuLundi5(), (std::array<uint32_t, 4>{0, 1, 0, 0}));

  // Service 2 closed: 3A has no open service left free.
  ParametresDeBase<TParametresGrille>(*FBase).SetServiceDemiPensionActif(1, false);
  Requetes<TRequetesCacheOccupation>().Reinitialiser();
  EXPECT_EQ(ComptesDuLundi5(), (std::array<uint32_t, 4>{0, 0, 0, 0}));
}

// The grid of a multiple room counts the courses of the rooms it holds: the
// base lists them as the room's related resources.
TEST_F(GrillesEtDemiPensionBaseXiMrv, AMultipleRoomCountsTheCoursesOfItsRooms) {
  const uint32_t multiple = NouvelleSalle("Gymnase");
  TypeSalle ligne = Table<TXiSalle>().Donnees(multiple);
  ligne.NombreDOccurences = 3;
  Table<TXiSalle>().Modifier(multiple, ligne);
  std::array<uint32_t, 3> cours{};
  for (size_t i = 0; i < cours.size(); ++i) {
    const uint32_t salle = NouvelleSalle("Terrain " + std::to_string(i + 1));
    Table<TXiRelationSalles>().Creer(TypeRelationSalles{0, multiple, salle, 0});
    cours[i] = NouveauCours(Creneau(i == 2 ? 1 : 0), SemainesBaseXiMrv(1, 30));
    Lien(cours[i], Salle, salle);
  }
  auto& grilles = Requetes<TRequetesCalculDisponibilite>();
  TypeGrillesDisponibilite grille;
  grilles.CalculerGrilles({}, Salle, multiple, false, SemainesBaseXiMrv(1, 30), false, grille);
  const struct {
    uint32_t Place;
    uint32_t Valeur;
  } cas[] = {{Creneau(0), 2}, {Creneau(0) + 1, 2}, {Creneau(1), 1}, {Creneau(2), 0}};
  for (const auto& un : cas) {
    uint32_t valeur = 0, drapeaux = 0;
    DecomposerCellule(grille.SemaineA[un.Place], valeur, drapeaux);
    EXPECT_EQ(valeur, un.Valeur) << un.Place;
    // Courses of the A weeks leave the B half empty.
    EXPECT_EQ(grille.SemaineB[un.Place], 0u) << un.Place;
  }
}

}  // namespace
}  // namespace calvane
