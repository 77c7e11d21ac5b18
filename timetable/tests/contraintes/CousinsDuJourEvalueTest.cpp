#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "timetable/contraintes/MrvContrainteMaxDemiJourneesTravaillees.h"
#include "timetable/contraintes/MrvContrainteNonSimultaneiteRessource.h"
#include "timetable/contraintes/MrvContraintesRemplacement.h"
#include "timetable/tests/contraintes/CousinsEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;

// The last beside a constraint that counts the week's half-days, whose other days' cousins
// count.
enum class TypeContrainteEssayee {
  NonSimultaneite,
  DemiPension,
  DansTrou,
  DejaPresent,
  DejaPresentEtDemiJourneesTravaillees
};

struct TypeCasJourEvalue {
  std::string Nom;
  TypeContrainteEssayee Contrainte;
  uint32_t Duree;
  std::vector<std::pair<uint32_t, uint32_t>> Cousins;  // place in the week, duration
};

// A teacher's placed courses on Monday and Tuesday; lunch [4, 6) with two services.
class CousinsDuJourEvalueParCas : public essai::TCousinsEssai,
                                  public ::testing::TestWithParam<TypeCasJourEvalue> {
 protected:
  CousinsDuJourEvalueParCas() {
    DeuxServicesDemiPension();
    FProf = NouveauProfesseur("Martin");
  }
  void Preparer(TypeContrainteEssayee AContrainte) {
    if (AContrainte == TypeContrainteEssayee::DemiPension) {
      JeuDemiPension();
      return;
    }
    std::vector<std::unique_ptr<TContrainte>> contraintes;
    if (AContrainte == TypeContrainteEssayee::NonSimultaneite)
      contraintes.push_back(
          std::make_unique<TContrainteNonSimultaneiteRessource>(FEssai.Base.get()));
    else if (AContrainte == TypeContrainteEssayee::DansTrou)
      contraintes.push_back(std::make_unique<TContrainteRemplacementDansTrou>(FEssai.Base.get()));
    else
      contraintes.push_back(
          std::make_unique<TContrainteRemplacementOuDejaPresent>(FEssai.Base.get()));
    if (AContrainte == TypeContrainteEssayee::DejaPresentEtDemiJourneesTravaillees) {
      // One morning a week.
      ContraintesProfesseur(FProf, [](TypeContraintesProfesseur& ALigne) {
        ALigne.MaxMatinsTravailles = 1;
        ALigne.MaxApresMidisTravailles = 8;
      });
      contraintes.push_back(
          std::make_unique<TContrainteMaxDemiJourneesTravaillees>(FEssai.Base.get()));
    }
    Jeu(ncContrainteDeCousin, std::move(contraintes),
        AContrainte != TypeContrainteEssayee::NonSimultaneite);
  }
  uint32_t FProf = 0;
};

// A course tried at one place, as each candidate of a trial is, walks the cousins of its own
// day alone where the constraint reads no other: at every start of both days, each week's
// answer and reasons equal those of the run over every start of the week.
TEST_P(CousinsDuJourEvalueParCas, ChaqueDebutGardeSesRaisons) {
  const TypeCasJourEvalue& cas = GetParam();
  Preparer(cas.Contrainte);
  for (const auto& [place, duree] : cas.Cousins) Lien(Cours(duree, Pose, place), Professeur, FProf);
  const uint32_t cours = Cours(cas.Duree);
  Lien(cours, Professeur, FProf);
  const TypeDomaine semaines = DomaineDe({1, 2});
  using TypeReponses = std::vector<std::pair<bool, TypeDiagnostics>>;
  auto reponses = [&](uint32_t APlace) {
    TypeReponses resultat;
    for (int32_t semaine : {1, 2})
      resultat.emplace_back(FValeurs.Possible(semaine, APlace),
                            FValeurs.DiagnosticsALaPlace(APlace, DomaineDe({semaine})));
    return resultat;
  };
  constexpr uint32_t kJours = 2;
  Evaluer(cours, semaines);
  std::vector<TypeReponses> toutes;
  for (uint32_t place = 0; place < kJours * kParJour; ++place) toutes.push_back(reponses(place));
  // Each day's cousins refuse some of its starts and leave others.
  for (uint32_t jour = 0; jour < kJours; ++jour) {
    SCOPED_TRACE(jour);
    const size_t refusees = Refusees(jour).size();
    ASSERT_GT(refusees, 0U);
    ASSERT_LT(refusees, kParJour);
  }
  for (uint32_t place = 0; place < kJours * kParJour; ++place) {
    SCOPED_TRACE(place);
    FJeu->DiagnosticCoursAPlaceUnique(TypeDateEffet{}, cours, semaines, place, FValeurs, {},
                                      nullptr, nullptr, cModeManuel, nullptr);
    EXPECT_EQ(reponses(place), toutes[place]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CousinsDuJourEvalueParCas,
    ::testing::Values(
        TypeCasJourEvalue{
            "Occupation", TypeContrainteEssayee::NonSimultaneite, 2, {{2, 2}, {16, 1}}},
        TypeCasJourEvalue{"DemiPension", TypeContrainteEssayee::DemiPension, 2, {{5, 1}, {14, 1}}},
        // A course of one place beside a cousin on either service, and one of three that
        // takes both services from some starts.
        TypeCasJourEvalue{
            "DemiPensionDUnePlace", TypeContrainteEssayee::DemiPension, 1, {{4, 1}, {15, 1}}},
        TypeCasJourEvalue{
            "DemiPensionDeTroisPlaces", TypeContrainteEssayee::DemiPension, 3, {{1, 1}, {16, 2}}},
        TypeCasJourEvalue{
            "DansUnTrou", TypeContrainteEssayee::DansTrou, 1, {{2, 2}, {6, 2}, {13, 2}, {17, 2}}},
        TypeCasJourEvalue{"DejaPresent", TypeContrainteEssayee::DejaPresent, 1, {{1, 1}, {17, 2}}},
        TypeCasJourEvalue{"DejaPresentEtDemiJourneesTravaillees",
                          TypeContrainteEssayee::DejaPresentEtDemiJourneesTravaillees,
                          1,
                          {{1, 1}, {17, 2}}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
