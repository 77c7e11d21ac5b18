#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "timetable/contraintes/MrvContrainteJoursEcourtesGarantis.h"
#include "timetable/contraintes/MrvContrainteMaxDemiJourneesTravaillees.h"
#include "timetable/contraintes/MrvContraintePlagesHorairesGaranties.h"
#include "timetable/tests/contraintes/CousinsEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;
using TypePlaces = std::vector<uint32_t>;

// Mornings end at 4 and afternoons begin at 6; one-place courses.
class DemiJournees : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  DemiJournees() {
    Grille().SetDebutDemiPension(4);
    Grille().SetFinDemiPension(6);
    std::vector<std::unique_ptr<TContrainte>> cousins;
    cousins.push_back(std::make_unique<TContraintePlagesHorairesGaranties>(FEssai.Base.get()));
    cousins.push_back(std::make_unique<TContrainteJoursEcourtesGarantis>(FEssai.Base.get()));
    cousins.push_back(std::make_unique<TContrainteMaxDemiJourneesTravaillees>(FEssai.Base.get()));
    Jeu(ncContrainteDeCousin, std::move(cousins));
  }
};

struct TypeCasDemiJournees {
  std::string Nom;
  bool Professeur;
  std::function<void(TypeContraintesClasse&)> Classe;
  std::function<void(TypeContraintesProfesseur&)> Prof;
  // One-place cousins, as places of the week.
  std::vector<uint32_t> Cousins;
  // The refused starts of each day, Monday to Friday.
  std::array<TypePlaces, 5> Refusees;
};

class DemiJourneesParCas : public DemiJournees,
                           public ::testing::WithParamInterface<TypeCasDemiJournees> {};

TEST_P(DemiJourneesParCas, GardeLaFormeDeLaSemaine) {
  const TypeCasDemiJournees& cas = GetParam();
  uint32_t ressource = 0;
  if (cas.Professeur) {
    ressource = NouveauProfesseur("Martin");
    ContraintesProfesseur(ressource, [&](TypeContraintesProfesseur& ALigne) {
      ALigne.MaxMatinsTravailles = 8;
      ALigne.MaxApresMidisTravailles = 8;
      cas.Prof(ALigne);
    });
  } else {
    ressource = NouvelleClasse("6A");
    ContraintesClasse(ressource, cas.Classe);
  }
  const TypeGenreRessource genre = cas.Professeur ? Professeur : Classe;
  const uint32_t cours = Cours(1);
  Lien(cours, genre, ressource);
  for (uint32_t place : cas.Cousins) Lien(Cours(1, Pose, place), genre, ressource);
  Evaluer(cours);
  for (uint32_t jour = 0; jour < 5; ++jour) {
    // A cousin's own place is refused by no constraint here.
    EXPECT_EQ(Refusees(jour), cas.Refusees[jour]) << jour;
  }
}

const TypePlaces kTout{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

INSTANTIATE_TEST_SUITE_P(
    Cas, DemiJourneesParCas,
    ::testing::Values(
        TypeCasDemiJournees{"UnJourLibreGarantiQuatreJoursPris",
                            true,
                            {},
                            [](TypeContraintesProfesseur& A) { A.JoursLibresGarantis = 1; },
                            {1, 11, 21, 31},
                            {TypePlaces{}, {}, {}, {}, kTout}},
        TypeCasDemiJournees{"UnJourLibreGarantiDeuxJoursLibres",
                            true,
                            {},
                            [](TypeContraintesProfesseur& A) { A.JoursLibresGarantis = 1; },
                            {1, 11, 21},
                            {TypePlaces{}, {}, {}, {}, {}}},
        TypeCasDemiJournees{"TroisMatinsSurTrois",
                            false,
                            [](TypeContraintesClasse& A) { A.MaxMatinsTravailles = 3; },
                            {},
                            {1, 11, 21},
                            {TypePlaces{}, {}, {}, {0, 1, 2, 3}, {0, 1, 2, 3}}},
        TypeCasDemiJournees{"DeuxMatinsSurTrois",
                            false,
                            [](TypeContraintesClasse& A) { A.MaxMatinsTravailles = 3; },
                            {},
                            {1, 11},
                            {TypePlaces{}, {}, {}, {}, {}}},
        TypeCasDemiJournees{"ParDemiJournees",
                            false,
                            [](TypeContraintesClasse& A) { A.TravailEnDemiJournee = true; },
                            {},
                            {1},
                            {TypePlaces{6, 7, 8, 9}, {}, {}, {}, {}}},
        TypeCasDemiJournees{"SansLimiteRien",
                            false,
                            [](TypeContraintesClasse&) {},
                            {},
                            {1, 11, 21, 31},
                            {TypePlaces{}, {}, {}, {}, {}}},
        TypeCasDemiJournees{"DeuxJoursEcourtesTroisPris",
                            false,
                            [](TypeContraintesClasse& A) {
                              A.JoursEcourtesAuPlusTotGarantis = 2;
                              A.NombreHeuresEcourteesAuPlusTot = 2;
                            },
                            {},
                            {0, 10, 20},
                            {TypePlaces{}, {}, {}, {0, 1}, {0, 1}}},
        TypeCasDemiJournees{"DeuxJoursEcourtesDeuxPris",
                            false,
                            [](TypeContraintesClasse& A) {
                              A.JoursEcourtesAuPlusTotGarantis = 2;
                              A.NombreHeuresEcourteesAuPlusTot = 2;
                            },
                            {},
                            {0, 10},
                            {TypePlaces{}, {}, {}, {}, {}}},
        TypeCasDemiJournees{"UnJourFinissantTot",
                            false,
                            [](TypeContraintesClasse& A) {
                              A.JoursEcourtesAuPlusTardGarantis = 1;
                              A.NombreHeuresEcourteesAuPlusTard = 2;
                            },
                            {},
                            {9, 19, 29, 39},
                            {TypePlaces{}, {}, {}, {}, {8, 9}}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
