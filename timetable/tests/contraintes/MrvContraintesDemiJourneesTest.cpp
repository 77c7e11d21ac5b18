/*
 * Checks the constraints that shape a whole week: worked mornings, half-day work, guaranteed free
 * days and guaranteed shortened days. One fixture puts the three constraints in the same set, so
 * each case sets only the limits it studies and the expected refusals show that the others stay
 * quiet. A first group of cases compares the refused starts of each day. The rest evaluate into a
 * recording grid, which notes how far a refusal goes beyond its limit and which breaches are
 * reported over a range of places.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "timetable/contraintes/MrvContrainteJoursEcourtesGarantis.h"
#include "timetable/contraintes/MrvContrainteMaxDemiJourneesTravaillees.h"
#include "timetable/contraintes/MrvContraintePlagesHorairesGaranties.h"
#include "timetable/tests/contraintes/CousinsEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"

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

// One week to evaluate. Professeur selects which of the two functions is called; the other is left
// empty in the table of cases, and calling an empty std::function throws.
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
      // Eight is more than the five mornings or afternoons of the week, so neither maximum can
      // refuse and the guaranteed free day acts alone. The case's own function runs afterwards and
      // could still override them.
      ALigne.MaxMatinsTravailles = 8;
      ALigne.MaxApresMidisTravailles = 8;
      cas.Prof(ALigne);
    });
  } else {
    ressource = NouvelleClasse("6A");
    ContraintesClasse(ressource, cas.Classe);
  }
  const TypeGenreRessource genre = cas.Professeur ? Professeur : Classe;
  // The course under test is created without a placed state, unlike the cousins, which are linked
  // to the same class or teacher and have to exist before Evaluer runs.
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

// Most limits come in pairs, one case at the limit and one just below it. With one free day
// guaranteed, cousins on four days close Friday entirely, while cousins on three days leave two
// days open and refuse nothing. With three mornings allowed and three worked, only 0 to 3 of the
// remaining days go. In half-day work, a Monday morning cousin closes 6 to 9 that day, and the
// lunch places 4 and 5 stay open.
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
                              // Two late starts out of five days leave 5 - 2 = 3 days that may use
                              // their first two places. Monday to Wednesday already do, so 0 and 1
                              // are refused on Thursday and Friday; later starts keep those days
                              // short.
                              A.JoursEcourtesAuPlusTotGarantis = 2;
                              A.NombreHeuresEcourteesAuPlusTot = 2;
                            },
                            {},
                            {0, 10, 20},
                            {TypePlaces{}, {}, {}, {0, 1}, {0, 1}}},
        TypeCasDemiJournees{"DeuxJoursEcourtesDeuxPris",
                            false,
                            [](TypeContraintesClasse& A) {
                              // The same guarantee with two early days: a third one still leaves
                              // two late starts, so no place is refused.
                              A.JoursEcourtesAuPlusTotGarantis = 2;
                              A.NombreHeuresEcourteesAuPlusTot = 2;
                            },
                            {},
                            {0, 10},
                            {TypePlaces{}, {}, {}, {}, {}}},
        TypeCasDemiJournees{"UnJourFinissantTot",
                            false,
                            [](TypeContraintesClasse& A) {
                              // The mirror at the end of the day: cousins on the last place of
                              // Monday to Thursday leave Friday as the only day that can finish
                              // early, so its last two places, 8 and 9, are refused.
                              A.JoursEcourtesAuPlusTardGarantis = 1;
                              A.NombreHeuresEcourteesAuPlusTard = 2;
                            },
                            {},
                            {9, 19, 29, 39},
                            {TypePlaces{}, {}, {}, {}, {8, 9}}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

// A grid that notes, at each refusal, how far beyond its limit the constraint says
// the refusal goes: what a relaxed grid weighs against the relaxation's thresholds.
class TValeursPlacesEcartsEssai : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  // Keeps a plain pointer to the constraint at work, without owning it, so that a later refusal
  // can read its excess.
  void SetContrainteViolable(TViolable* AViolable) override { FViolable = AViolable; }
  // Records the reported range and does not forward it to the base class, so such a breach leaves
  // only this trace here. Calls are kept in order, which lets a test compare the whole list.
  void ViolationDelocalisee(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t /*ADuree*/,
                            const TMasqueCours* /*AMasque*/, const TTableauDomaine* /*AExclus*/,
                            uint32_t ACauseDiagno, TypeGenreDiagnostic /*AGenreDiagno*/) override {
    Delocalisees.push_back({static_cast<uint32_t>(ASemaine), ADebut, AFin, ACauseDiagno});
  }
  // Excess noted for each week and place. A second refusal of the same place overwrites the first,
  // so only the last one remains.
  std::map<std::pair<int32_t, uint32_t>, TypeDeltaSeuilViolation> Ecarts;
  // Week, first and last place, reason.
  std::vector<std::array<uint32_t, 4>> Delocalisees;

 protected:
  // The excess belongs to the constraint and is copied at the moment of refusal, because the next
  // refusal may change it. The base class then does the refusing, so Possible still answers as on
  // an ordinary grid.
  bool InterdireSemaineBrut(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
                            TypeGenreDiagnostic AGenreDiagno,
                            const TypeArgsEtendus& AArgs) override {
    if (FViolable) Ecarts[{ASemaine, APlace}] = FViolable->DeltaSeuilViolation;
    return TValeursPlaces::InterdireSemaineBrut(ASemaine, APlace, ACauseDiagno, AGenreDiagno,
                                                AArgs);
  }

 private:
  // Null until a constraint is announced; refusals made before that are applied but leave no entry
  // in Ecarts.
  TViolable* FViolable = nullptr;
};

// A limit set on the class and the excess expected for Thursday's first place.
struct TypeCasEcart {
  std::string Nom;
  std::function<void(TypeContraintesClasse&)> Classe;
  TypeDeltaSeuilViolation Attendu;
};

class EcartsDemiJournees : public DemiJournees,
                           public ::testing::WithParamInterface<TypeCasEcart> {};

// Three mornings worked, early starts on Monday to Wednesday; the course tries
// Thursday's first place.
TEST_P(EcartsDemiJournees, UnRefusDitDeCombienIlDepasseLaLimite) {
  const TypeCasEcart& cas = GetParam();
  const uint32_t classe = NouvelleClasse("6A");
  ContraintesClasse(classe, cas.Classe);
  const uint32_t cours = Cours(1);
  Lien(cours, Classe, classe);
  // These places are both in the morning and among the first two of their day, so the same three
  // cousins serve the limit on mornings and the one on early starts.
  for (uint32_t place : {0U, 10U, 20U}) Lien(Cours(1, Pose, place), Classe, classe);
  TValeursPlacesEcartsEssai valeurs(essai::GrilleHuitPlaces(5, kParJour));
  // The set is applied directly, as the result has to land in the recording grid declared just
  // above.
  FJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, cours, DomaineDe({1}),
                                        meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                        valeurs, cModeManuel);
  // Place 30 is Thursday's first, at ten places a day. Both assertions stop the test early:
  // without an entry, the comparisons below would dereference the end of the map.
  ASSERT_FALSE(valeurs.Possible(1, 30));
  const auto ecart = valeurs.Ecarts.find({1, 30});
  ASSERT_NE(ecart, valeurs.Ecarts.end());
  EXPECT_EQ(ecart->second.FRespecte, cas.Attendu.FRespecte);
  EXPECT_EQ(ecart->second.FPlacesSupp, cas.Attendu.FPlacesSupp);
  EXPECT_EQ(ecart->second.FPlacesSupp2, cas.Attendu.FPlacesSupp2);
  EXPECT_EQ(ecart->second.FPlacesSupp3, cas.Attendu.FPlacesSupp3);
  EXPECT_EQ(ecart->second.FPlacesSupp4, cas.Attendu.FPlacesSupp4);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EcartsDemiJournees,
    ::testing::Values(
        // A fourth morning where two are allowed: two beyond.
        TypeCasEcart{"MatinsTravailles",
                     [](TypeContraintesClasse& A) { A.MaxMatinsTravailles = 2; },
                     {false, 2, 0, 0, 0}},
        // Two late starts guaranteed out of five days, three days already start early.
        TypeCasEcart{"JoursEcourtes",
                     [](TypeContraintesClasse& A) {
                       // At most 5 - 2 = 3 days may start early, so Thursday as a fourth is one
                       // beyond. The excess counts days here, not places.
                       A.JoursEcourtesAuPlusTotGarantis = 2;
                       A.NombreHeuresEcourteesAuPlusTot = 2;
                     },
                     {false, 1, 0, 0, 0}}),
    [](const auto& AInfo) { return AInfo.param.Nom; });

// Two late starts guaranteed out of five days: once four days start early the week is
// broken wherever the course goes, and the breach is reported over every day's first
// two places; with three such days it is not broken yet.
TEST_F(DemiJournees, DesJoursEcourtesDejaPerdusSontSignalesSurChaqueJour) {
  // Each pass makes its own class, so the courses linked to 6A in the first are no cousins of the
  // course evaluated for 6B in the second.
  for (const bool quatreJours : {true, false}) {
    SCOPED_TRACE(quatreJours);
    const uint32_t classe = NouvelleClasse(quatreJours ? "6A" : "6B");
    ContraintesClasse(classe, [](TypeContraintesClasse& A) {
      A.JoursEcourtesAuPlusTotGarantis = 2;
      A.NombreHeuresEcourteesAuPlusTot = 2;
    });
    const uint32_t cours = Cours(1);
    Lien(cours, Classe, classe);
    // With place 30 added, four days start early and one late start remains possible where two are
    // guaranteed.
    std::vector<uint32_t> tot{0, 10, 20};
    if (quatreJours) tot.push_back(30);
    for (uint32_t place : tot) Lien(Cours(1, Pose, place), Classe, classe);
    // A new grid for each pass, as Delocalisees only grows and would otherwise carry the first
    // pass's reports into the second.
    TValeursPlacesEcartsEssai valeurs(essai::GrilleHuitPlaces(5, kParJour));
    FJeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, cours, DomaineDe({1}),
                                          meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                          valeurs, cModeManuel);
    // Stays empty for three early days. For four, the five entries run from Monday to Friday with
    // both ends included: Thursday gives 30 to 31.
    std::vector<std::array<uint32_t, 4>> attendu;
    if (quatreJours)
      for (uint32_t jour = 0; jour < 5; ++jour)
        attendu.push_back({1, jour * kParJour, jour * kParJour + 1, DiagJoursEcourtesGarantis});
    EXPECT_EQ(valeurs.Delocalisees, attendu);
  }
}

}  // namespace
}  // namespace calvane
