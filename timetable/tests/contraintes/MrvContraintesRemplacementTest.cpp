#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "timetable/contraintes/MrvContraintesRemplacement.h"
#include "timetable/tests/contraintes/CousinsEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;
using TypePlaces = std::vector<uint32_t>;

const TypePlaces kTout{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

// A substitute set; mornings end at 4 and afternoons begin at 6; a teacher
// replaces with a course of one place.
class Remplacement : public essai::TCousinsEssai, public ::testing::Test {
 protected:
  Remplacement() {
    Grille().SetDebutDemiPension(4);
    Grille().SetFinDemiPension(6);
    FProf = NouveauProfesseur("Martin");
  }
  void Preparer(TypeNiveauContrainte ANiveau, std::unique_ptr<TContrainte> AContrainte) {
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    contraintes.push_back(std::move(AContrainte));
    Jeu(ANiveau, std::move(contraintes), true);
  }
  void CoursDuProf(uint32_t ADuree, uint32_t APlace) {
    Lien(Cours(ADuree, Pose, APlace), Professeur, FProf);
  }
  void EvaluerRemplacement() {
    const uint32_t cours = Cours(1);
    Lien(cours, Professeur, FProf);
    Evaluer(cours);
  }
  uint32_t FProf = 0;
};

struct TypeCasTrou {
  std::string Nom;
  std::vector<std::pair<uint32_t, uint32_t>> Cousins;
  TypePlaces Refusees;
};

class DansTrouParCas : public Remplacement, public ::testing::WithParamInterface<TypeCasTrou> {};

TEST_P(DansTrouParCas, SeulementDansUnTrouCourt) {
  Preparer(ncContrainteDeCousin,
           std::make_unique<TContrainteRemplacementDansTrou>(FEssai.Base.get()));
  for (const auto& [place, duree] : GetParam().Cousins) CoursDuProf(duree, place);
  EvaluerRemplacement();
  EXPECT_EQ(Refusees(0), GetParam().Refusees);
  EXPECT_EQ(Refusees(1), kTout);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, DansTrouParCas,
    ::testing::Values(TypeCasTrou{"TrouDeDeux", {{2, 2}, {6, 2}}, {0, 1, 2, 3, 6, 7, 8, 9}},
                      TypeCasTrou{"TrouDeTrois", {{2, 2}, {7, 2}}, kTout},
                      TypeCasTrou{"RienApres", {{2, 2}}, kTout}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

// One constraint serves teacher after teacher: the gaps of the first one's courses are not
// the next one's, and his own come back when he is evaluated again on another week.
TEST_F(Remplacement, UnTrouNeSertQuAuProfesseurDontLesCoursLeFont) {
  Preparer(ncContrainteDeCousin,
           std::make_unique<TContrainteRemplacementDansTrou>(FEssai.Base.get()));
  CoursDuProf(2, 2);
  CoursDuProf(2, 6);
  EvaluerRemplacement();
  ASSERT_EQ(Refusees(0), (TypePlaces{0, 1, 2, 3, 6, 7, 8, 9}));
  const uint32_t autre = NouveauProfesseur("Durand");
  const uint32_t sien = Cours(1);
  Lien(sien, Professeur, autre);
  Evaluer(sien);
  EXPECT_EQ(Refusees(0), kTout);
  const uint32_t encore = Cours(1);
  Lien(encore, Professeur, FProf);
  Evaluer(encore, essai::DomaineDe({2, 5}));
  EXPECT_EQ(Refusees(0, 2), (TypePlaces{0, 1, 2, 3, 6, 7, 8, 9}));
  EXPECT_EQ(Refusees(0, 5), (TypePlaces{0, 1, 2, 3, 6, 7, 8, 9}));
  Evaluer(sien, essai::DomaineDe({2, 5}));
  EXPECT_EQ(Refusees(0, 2), kTout);
  EXPECT_EQ(Refusees(0, 5), kTout);
}

TEST_F(Remplacement, SeulementLaOuLeProfesseurEstDejaPresent) {
  Preparer(ncContrainteDeCousin,
           std::make_unique<TContrainteRemplacementOuDejaPresent>(FEssai.Base.get()));
  CoursDuProf(1, 1);
  EvaluerRemplacement();
  // Present on Monday morning only: the lunch window stays closed to it.
  EXPECT_EQ(Refusees(0), (TypePlaces{4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Refusees(1), kTout);
}

TEST_F(Remplacement, SeulementSurLesPlacesDeSesDeuxPriorites) {
  Preparer(ncContrainteDeRessource,
           std::make_unique<TContraintePrioriteRemplacementProf>(FEssai.Base.get()));
  auto& disponibilites = FEssai.Table<TXiDisponibilite>();
  disponibilites.Creer(
      TypeDisponibilite{0, GA_Professeur, FProf, 0, 4, GD_Priorite1, TypeDomaine::Plein()});
  disponibilites.Creer(
      TypeDisponibilite{0, GA_Professeur, FProf, 2, 6, GD_Priorite2, TypeDomaine::Plein()});
  EvaluerRemplacement();
  EXPECT_EQ(Refusees(0), (TypePlaces{0, 1, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Refusees(1), kTout);
  // With the second priority off, the first alone decides.
  const uint32_t cours = Cours(1);
  Lien(cours, Professeur, FProf);
  Evaluer(cours, essai::DomaineDe({1}), nullptr, {DiagRemplacementHorsPriorite2});
  EXPECT_EQ(Refusees(0), (TypePlaces{5, 6, 7, 8, 9}));
}

struct TypeCasPrioriteAUnePlace {
  std::string Nom;
  uint32_t Debut;  // of the only priority-1 row, on week 2 alone
  uint32_t Fin;
  bool RefuseeSemaine2;
  uint32_t Duree = 1;  // of the course tried
};

class PrioriteAUnePlaceParCas : public Remplacement,
                                public ::testing::WithParamInterface<TypeCasPrioriteAUnePlace> {};

// A course tried at one place, as the candidates of a trial are: only the weeks of the places it
// covers from there are looked at, from every row that covers them, also one that starts before;
// it is judged as the run over every place judges that start.
TEST_P(PrioriteAUnePlaceParCas, SeulesLesSemainesDeLaPlaceEvaluee) {
  Preparer(ncContrainteDeRessource,
           std::make_unique<TContraintePrioriteRemplacementProf>(FEssai.Base.get()));
  FEssai.Table<TXiDisponibilite>().Creer(TypeDisponibilite{
      0, GA_Professeur, FProf, GetParam().Debut, GetParam().Fin, GD_Priorite1, DomaineDe({2})});
  const uint32_t cours = Cours(GetParam().Duree);
  Lien(cours, Professeur, FProf);
  constexpr uint32_t kPlace = 13;
  FJeu->DiagnosticCoursAPlaceUnique(TypeDateEffet{}, cours, DomaineDe({1, 2}), kPlace, FValeurs,
                                    {DiagRemplacementHorsPriorite2}, nullptr, nullptr, cModeManuel,
                                    nullptr);
  auto refusee = [&](int32_t ASemaine) {
    return !FValeurs.Possible(ASemaine, kPlace) &&
           FValeurs.DiagnosticsALaPlace(kPlace, DomaineDe({ASemaine}))
               .Contient(DiagRemplacementHorsPriorite1);
  };
  EXPECT_TRUE(refusee(1));
  EXPECT_EQ(refusee(2), GetParam().RefuseeSemaine2);
  Evaluer(cours, DomaineDe({1, 2}), nullptr, {DiagRemplacementHorsPriorite2});
  EXPECT_EQ(!FValeurs.Possible(2, kPlace), GetParam().RefuseeSemaine2);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PrioriteAUnePlaceParCas,
    ::testing::Values(TypeCasPrioriteAUnePlace{"Couverte", 10, 15, false},
                      TypeCasPrioriteAUnePlace{"SeuleLaPlace", 13, 13, false},
                      TypeCasPrioriteAUnePlace{"FinitAvant", 10, 12, true},
                      TypeCasPrioriteAUnePlace{"CommenceApres", 14, 19, true},
                      TypeCasPrioriteAUnePlace{"DeuxPlacesCouvertes", 13, 14, false, 2},
                      TypeCasPrioriteAUnePlace{"DeuxPlacesSeuleLaPremiere", 10, 13, true, 2},
                      TypeCasPrioriteAUnePlace{"DeuxPlacesSeuleLaSeconde", 14, 19, true, 2},
                      TypeCasPrioriteAUnePlace{"TroisPlacesCouvertes", 12, 15, false, 3}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

struct TypeCasAUnePlace {
  std::string Nom;
  bool DansTrou;  // else present already that day or half-day
  uint32_t Duree;
  std::vector<std::pair<uint32_t, uint32_t>> Cousins;  // place, duration
};

class RemplacementAUnePlaceParCas : public Remplacement,
                                    public ::testing::WithParamInterface<TypeCasAUnePlace> {};

// A course tried at one place, as the candidates of a trial are, is refused there for the
// same reasons as when every start of the week is evaluated, whichever start of the day it is.
TEST_P(RemplacementAUnePlaceParCas, LaPlaceEvalueeGardeSesRaisons) {
  const TypeCasAUnePlace& cas = GetParam();
  if (cas.DansTrou)
    Preparer(ncContrainteDeCousin,
             std::make_unique<TContrainteRemplacementDansTrou>(FEssai.Base.get()));
  else
    Preparer(ncContrainteDeCousin,
             std::make_unique<TContrainteRemplacementOuDejaPresent>(FEssai.Base.get()));
  for (const auto& [place, duree] : cas.Cousins) CoursDuProf(duree, place);
  const uint32_t cours = Cours(cas.Duree);
  Lien(cours, Professeur, FProf);
  const TypeDomaine semaines = DomaineDe({1, 2});
  const TypeDiagnostics raisons{DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
                                DiagRemplacementHorsDemiJourneePresence};
  // Each start's answer on each week: possible, and the replacement's reasons there.
  using TypeReponses = std::vector<std::pair<bool, TypeDiagnostics>>;
  auto reponses = [&](uint32_t APlace) {
    TypeReponses resultat;
    for (int32_t semaine : {1, 2})
      resultat.emplace_back(FValeurs.Possible(semaine, APlace),
                            FValeurs.DiagnosticsALaPlace(APlace, DomaineDe({semaine})) * raisons);
    return resultat;
  };
  constexpr uint32_t kPlaces = kParJour + 2;
  Evaluer(cours, semaines);
  std::vector<TypeReponses> toutes;
  size_t refusees = 0;
  for (uint32_t place = 0; place < kPlaces; ++place) {
    toutes.push_back(reponses(place));
    if (!toutes.back().front().first) ++refusees;
  }
  // The cases refuse some starts and leave others.
  ASSERT_GT(refusees, 0U);
  ASSERT_LT(refusees, kPlaces);
  for (uint32_t place = 0; place < kPlaces; ++place) {
    SCOPED_TRACE(place);
    FJeu->DiagnosticCoursAPlaceUnique(TypeDateEffet{}, cours, semaines, place, FValeurs, {},
                                      nullptr, nullptr, cModeManuel, nullptr);
    EXPECT_EQ(reponses(place), toutes[place]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RemplacementAUnePlaceParCas,
    ::testing::Values(TypeCasAUnePlace{"DansUnTrou", true, 1, {{2, 2}, {6, 2}}},
                      TypeCasAUnePlace{"DansUnTrouDeuxPlaces", true, 2, {{1, 2}, {5, 2}}},
                      TypeCasAUnePlace{"DejaPresentLeMatin", false, 1, {{1, 1}}},
                      TypeCasAUnePlace{"DejaPresentLeMatinDeuxPlaces", false, 2, {{1, 1}}},
                      TypeCasAUnePlace{"DejaPresentLApresMidi", false, 2, {{7, 2}}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
