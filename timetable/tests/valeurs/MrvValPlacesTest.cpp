/*
 * Checks a weekly grid that keeps, for each start place and week, what is refused or suspect, the
 * reasons and a value. One table of cases drives three tests that must agree: a refusal over a
 * range of places, the same refusal at a single start, and the calculation of starts beneath them.
 * Later tests compare two ways of refusing, cover saturation, validity, copying and reuse, then
 * watch the overridable hooks through a derived grid. The context must hold the course's duration
 * before the grid is initialised, since that step refuses the starts where the course would run
 * past the end of its day.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/valeurs/ReserveVI.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace calvane {
namespace {

using essai::DomaineDe;
using essai::GrilleHuitPlaces;

// Fewer weeks than Plein(), so a refusal that spilled into other weeks would show up in the
// comparisons.
const TypeDomaine kOperation = DomaineDe({1, 2, 3, 4});

struct CasEcriture {
  const char* Nom;
  uint32_t Duree;
  // Debut and Fin are places of the week, both included in the range; Fin below Debut means an
  // empty range.
  uint32_t Debut;
  uint32_t Fin;
  // Weeks per offset; none: no mask.
  std::optional<std::vector<TypeDomaine>> Masque;
  // Position in the day → excluded weeks.
  std::map<uint32_t, TypeDomaine> Exclus;
  // When true, the excluded weeks are refused all the same: with week 1 excluded at place 3, the
  // refusal covers weeks 1 to 4 instead of 2 to 4.
  bool Surdiagnostic;
  // Start place → refused weeks.
  std::map<uint32_t, TypeDomaine> Refusees;
};

class EcritureGrille : public ::testing::TestWithParam<CasEcriture> {};

// A mask of those weeks per offset (none without them).
std::optional<TMasqueCours> MasqueDesDecalages(
    const std::optional<std::vector<TypeDomaine>>& ASemaines) {
  std::optional<TMasqueCours> masque;
  if (ASemaines) {
    // Having no mask is not the same as having empty weeks in one: without a mask each offset
    // counts on all the operation's weeks, while an offset with an empty set refuses nothing.
    masque.emplace(static_cast<uint32_t>(ASemaines->size()), TypeDomaine::Plein());
    for (uint32_t k = 0; k < ASemaines->size(); ++k) masque->Ajouter((*ASemaines)[k], k, 7, 0);
  }
  return masque;
}

// The case's mask (none without one) and exclusions.
std::optional<TMasqueCours> MasqueDe(const CasEcriture& ACas) {
  return MasqueDesDecalages(ACas.Masque);
}
TTableauDomaine ExclusDe(const CasEcriture& ACas, const TypeInfoGrilleCalcul& AInfo) {
  // Sized by the day and not by the week, because exclusions are indexed by position in the day.
  TTableauDomaine exclus(AInfo.PlacesParJour);
  for (const auto& [position, semaines] : ACas.Exclus) exclus.SetDomaine(position, semaines);
  return exclus;
}

TEST_P(EcritureGrille, RefuseLesDebutsQuiCouvrentLaPlageSurLesSemainesDuMasque) {
  const CasEcriture& cas = GetParam();
  const TypeInfoGrilleCalcul info = GrilleHuitPlaces();
  TContexteContraintes contexte(info);
  // The context keeps a duration of 1 whatever the case's own duration is. A one-place course fits
  // everywhere, so initialising refuses no start and the grid holds just what the call under test
  // writes.
  contexte.CoursAEvaluer.Duree = 1;
  TValeursPlaces grille(info);
  grille.Initialiser(&contexte, nullptr, nullptr, TypeDomaine::Plein(), cas.Surdiagnostic);
  grille.ActiverSurdiagnostic(true);
  const std::optional<TMasqueCours> masque = MasqueDe(cas);
  const TTableauDomaine exclus = ExclusDe(cas, info);

  const TypeDomaine refusees = grille.Interdire(
      kOperation, cas.Debut, cas.Fin, cas.Duree, masque ? &*masque : nullptr,
      cas.Exclus.empty() ? nullptr : &exclus, DiagOccupe, DiagnoPourRessource, false);

  // The call returns the union of the weeks refused over all starts. In
  // Duree3Plage3a4MasqueParDecalage, start 1 gives week 2 and starts 2 and 3 give week 1, so weeks
  // 1 and 2 are expected.
  TypeDomaine attendues;
  // Every place is compared, not just those listed in the case, so a write at an unexpected start
  // fails too.
  for (uint32_t place = 0; place < info.PlacesParSemaine; ++place) {
    auto i = cas.Refusees.find(place);
    const TypeDomaine semaines = i == cas.Refusees.end() ? TypeDomaine() : i->second;
    EXPECT_EQ(grille.PlacesImpossibles(place), semaines) << "place " << place;
    EXPECT_EQ(grille.PlacesSuspectes(place), semaines) << "place " << place;
    attendues.AjouterDomaine(semaines);
  }
  EXPECT_EQ(refusees, attendues);
}

// A run at one place refuses its start alone: what the range's refusal writes there, and
// nothing at any other start, whichever start it is.
TEST_P(EcritureGrille, UnSeulDebutRefuseCeQueLaPlageYRefuse) {
  const CasEcriture& cas = GetParam();
  if (!cas.Exclus.empty()) GTEST_SKIP() << "the one start's refusal takes no exclusions";
  const TypeInfoGrilleCalcul info = GrilleHuitPlaces();
  TContexteContraintes contexte(info);
  contexte.CoursAEvaluer.Duree = 1;
  const std::optional<TMasqueCours> masque = MasqueDe(cas);
  for (uint32_t debut = 0; debut < info.PlacesParSemaine; ++debut) {
    SCOPED_TRACE(debut);
    // A new grid for each start, otherwise the refusals made at earlier starts would still be
    // there when all places are compared.
    TValeursPlaces grille(info);
    grille.Initialiser(&contexte, nullptr, nullptr, TypeDomaine::Plein(), cas.Surdiagnostic);
    grille.ActiverSurdiagnostic(true);
    const TypeDomaine refusees =
        grille.InterdireAuDebut(debut, kOperation, cas.Debut, cas.Fin, cas.Duree,
                                masque ? &*masque : nullptr, DiagOccupe, DiagnoPourRessource);
    auto i = cas.Refusees.find(debut);
    const TypeDomaine attendues = i == cas.Refusees.end() ? TypeDomaine() : i->second;
    EXPECT_EQ(refusees, attendues);
    for (uint32_t place = 0; place < info.PlacesParSemaine; ++place)
      EXPECT_EQ(grille.PlacesImpossibles(place), place == debut ? attendues : TypeDomaine())
          << "place " << place;
  }
}

// The walk over a range's starts, and the one start worked out alone, side by side.
class TDebutsEssai : public TValeursHebdoParPlacePlus {
 public:
  using TValeursHebdoParPlacePlus::CalculerDebuts;
  using TValeursHebdoParPlacePlus::mpPremierDecalage;
  using TValeursHebdoParPlacePlus::mpUnionDecalages;
  using TValeursHebdoParPlacePlus::SemainesDuDebut;
  using TValeursHebdoParPlacePlus::TValeursHebdoParPlacePlus;
  using TValeursHebdoParPlacePlus::TypeMasqueDePlage;
  void Surdiagnostic(bool AActif) { FAvecSurdiagnostic = AActif; }
  // FDebuts and FSemainesDebut are read as parallel lists: the weeks at an index belong to the
  // start at the same index.
  const std::vector<uint32_t>& Debuts() const { return FDebuts; }
  const std::vector<TypeDomaine>& SemainesDebuts() const { return FSemainesDebut; }
};

// Each start of the week gets, worked out alone, the weeks that the walk over the range gives
// it, and none when the walk leaves it out: for either way of reading the mask, a one-place
// range read by offsets or not, with the over-diagnosis that keeps excluded weeks or without.
TEST_P(EcritureGrille, UnDebutSeulALesSemainesQueLaMarcheLuiDonne) {
  const CasEcriture& cas = GetParam();
  const TypeInfoGrilleCalcul info = GrilleHuitPlaces();
  const std::optional<TMasqueCours> masque = MasqueDe(cas);
  const TTableauDomaine exclus = ExclusDe(cas, info);
  const TTableauDomaine* exclusLus = cas.Exclus.empty() ? nullptr : &exclus;
  TDebutsEssai debuts(info);
  // Counts the non-empty expectations over the eight combinations; without it, a walk and a
  // single-start calculation that both returned nothing would pass.
  size_t trouves = 0;
  for (const auto mode : {TDebutsEssai::mpPremierDecalage, TDebutsEssai::mpUnionDecalages})
    for (const bool parDecalage : {false, true})
      for (const bool surdiagnostic : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << " par décalage "
                                          << parDecalage << " surdiagnostic " << surdiagnostic);
        debuts.Surdiagnostic(surdiagnostic);
        debuts.CalculerDebuts(cas.Debut, cas.Fin, cas.Duree, masque ? &*masque : nullptr, exclusLus,
                              kOperation, mode, parDecalage);
        // Copied, so that the expected values stay fixed whatever the later calls do to the
        // object's own lists.
        const std::vector<uint32_t> marche = debuts.Debuts();
        const std::vector<TypeDomaine> semainesMarche = debuts.SemainesDebuts();
        for (uint32_t debut = 0; debut < info.PlacesParSemaine; ++debut) {
          const auto i = std::find(marche.begin(), marche.end(), debut);
          const TypeDomaine attendues =
              i == marche.end() ? TypeDomaine()
                                : semainesMarche[static_cast<size_t>(i - marche.begin())];
          trouves += attendues.EstVide() ? 0 : 1;
          EXPECT_EQ(debuts.SemainesDuDebut(debut, cas.Debut, cas.Fin, cas.Duree,
                                           masque ? &*masque : nullptr, exclusLus, kOperation, mode,
                                           parDecalage),
                    attendues)
              << "start " << debut;
        }
      }
  // The walk finds starts wherever the refusal above refuses some.
  EXPECT_EQ(trouves == 0, cas.Refusees.empty());
}

const TypeDomaine W1 = DomaineDe({1});
const TypeDomaine W2 = DomaineDe({2});

// A start is refused when one of the places it covers lies in the range: for duration 2 and place
// 3, start 3 covers it at offset 0 and start 2 at offset 1, so the mask's weeks at offset 1 apply
// to start 2. With weeks {none, 1, 2} by offset and range 3 to 4, start 2 reaches the range at
// offsets 1 and 2 but takes week 1 alone; start 3 has no weeks at offset 0 and takes week 1 from
// offset 1. Courses never cross a day: place 8 is reached from 8 alone. Duration 0 behaves as 1.
INSTANTIATE_TEST_SUITE_P(
    Cas, EcritureGrille,
    ::testing::Values(
        CasEcriture{"Duree2Place3", 2, 3, 3, {}, {}, false, {{2, kOperation}, {3, kOperation}}},
        CasEcriture{"Duree2Place3MasqueDecalage1",
                    2,
                    3,
                    3,
                    std::vector<TypeDomaine>{kOperation, W1},
                    {},
                    false,
                    {{2, W1}, {3, kOperation}}},
        CasEcriture{"Duree3Plage3a4MasqueParDecalage",
                    3,
                    3,
                    4,
                    std::vector<TypeDomaine>{TypeDomaine(), W1, W2},
                    {},
                    false,
                    {{1, W2}, {2, W1}, {3, W1}}},
        CasEcriture{
            "DebutDeJourNeToucheRienDuJourPrecedent", 3, 8, 8, {}, {}, false, {{8, kOperation}}},
        CasEcriture{"FinDeJourSeulementLesCoursQuiTiennent",
                    3,
                    6,
                    7,
                    {},
                    {},
                    false,
                    {{4, kOperation}, {5, kOperation}}},
        CasEcriture{"ExclusionsRetireesDuDebut",
                    1,
                    3,
                    3,
                    {},
                    {{3, W1}},
                    false,
                    {{3, DomaineDe({2, 3, 4})}}},
        CasEcriture{"SurdiagnosticRefuseLesSemainesExclues",
                    1,
                    3,
                    3,
                    {},
                    {{3, W1}},
                    true,
                    {{3, kOperation}}},
        CasEcriture{"DureeNulleLesPlacesMemes",
                    0,
                    3,
                    5,
                    {},
                    {},
                    false,
                    {{3, kOperation}, {4, kOperation}, {5, kOperation}}},
        CasEcriture{"FinAvantDebutRien", 2, 5, 4, {}, {}, false, {}},
        CasEcriture{"CoursPlusLongQueLeJourRien", 9, 3, 3, {}, {}, false, {}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// A course tried at one start refused there for each place it covers from there, place by
// place as the refusal at one start makes it, or all the places in one call: the same refused
// weeks, reasons and weeks just refused, with weeks just refused elsewhere before.
TEST(RefusAuDebut, PlaceParPlaceCommeUnRefusParPlace) {
  const TypeDomaine w12 = DomaineDe({1, 2});
  const TypeDomaine w3 = DomaineDe({3});
  struct TCas {
    const char* Nom;
    uint32_t Duree;
    uint32_t Debut;
    std::vector<TypeDomaine> Semaines;  // of each place from the start on
    std::optional<std::vector<TypeDomaine>> Masque;
    TypeDomaine Refusees;       // at the start
    // The weeks written by the last refusal alone, since each refusal first empties what was just
    // refused.
    TypeDomaine JusteRefusees;  // at the start
  };
  // With week 1 refused for place 3 and then week 2 for place 4, start 3 ends up refused on weeks
  // 1 and 2, but just refused on week 2. A place without weeks is skipped and changes nothing. A
  // place whose weeks the mask removes still counts as a refusal: it writes nothing, yet it
  // empties the just-refused weeks.
  const std::vector<TCas> cas = {
      {"une place", 1, 3, {kOperation}, {}, kOperation, kOperation},
      {"deux places, les mêmes semaines", 2, 3, {w12, w12}, {}, w12, w12},
      {"deux places, d'autres semaines", 2, 3, {W1, W2}, {}, w12, W2},
      {"la seconde sans semaine", 2, 3, {W1, {}}, {}, W1, W1},
      {"la première sans semaine", 2, 3, {{}, W2}, {}, W2, W2},
      {"aucune semaine", 2, 3, {{}, {}}, {}, {}, {}},
      {"un masque par décalage", 2, 3, {kOperation, kOperation}, std::vector{w12, W2}, w12, W2},
      {"la dernière hors du masque",
       3,
       3,
       {W1, W2, w3},
       std::vector{kOperation, kOperation, TypeDomaine()},
       w12,
       {}},
      {"la dernière place de la semaine", 1, 39, {kOperation}, {}, kOperation, kOperation},
      // A start where the course would run past the day's end is refused on every week from
      // the start: the place refuses it nothing more.
      {"un cours qui déborderait du jour", 2, 7, {W1}, {}, TypeDomaine::Plein(), {}},
  };
  const TypeInfoGrilleCalcul info = GrilleHuitPlaces();
  // Away from the starts tried, and fifth in its day, so courses of up to three places still fit
  // there.
  constexpr uint32_t kAilleurs = 20;
  for (const TCas& unCas : cas) {
    SCOPED_TRACE(unCas.Nom);
    TContexteContraintes contexte(info);
    contexte.CoursAEvaluer.Duree = unCas.Duree;
    const std::optional<TMasqueCours> masque = MasqueDesDecalages(unCas.Masque);
    const TMasqueCours* masqueLu = masque ? &*masque : nullptr;
    TValeursPlaces parPlace(info);
    TValeursPlaces ensemble(info);
    // Both grids begin with the same earlier refusal elsewhere, so the comparison also covers what
    // happens to state left by a previous call.
    for (TValeursPlaces* grille : {&parPlace, &ensemble}) {
      grille->Initialiser(&contexte, nullptr, nullptr, TypeDomaine::Plein(), false);
      grille->InterdirePlace(w3, kAilleurs, DiagOccupe, DiagnoPourRessource, false);
    }
    // The reference result: one call for each place that has weeks, over a range of that single
    // place. The offset in the mask follows from the distance between the place and the start.
    for (uint32_t i = 0; i < unCas.Semaines.size(); ++i)
      if (!unCas.Semaines[i].EstVide())
        parPlace.InterdireAuDebut(unCas.Debut, unCas.Semaines[i], unCas.Debut + i, unCas.Debut + i,
                                  unCas.Duree, masqueLu, DiagRemplacementHorsPriorite1,
                                  DiagnoPourRessource);
    ensemble.InterdireAuDebutPlaceParPlace(unCas.Debut, unCas.Semaines, unCas.Debut, unCas.Duree,
                                           masqueLu, DiagRemplacementHorsPriorite1,
                                           DiagnoPourRessource);
    EXPECT_EQ(ensemble.PlacesImpossibles(unCas.Debut), unCas.Refusees);
    EXPECT_EQ(ensemble.PlacesJusteImpossibles(unCas.Debut), unCas.JusteRefusees);
    // A refusal empties what was just refused elsewhere; no refusal leaves it.
    const bool unRefus =
        std::any_of(unCas.Semaines.begin(), unCas.Semaines.end(),
                    [](const TypeDomaine& ASemaines) { return !ASemaines.EstVide(); });
    EXPECT_EQ(ensemble.PlacesJusteImpossibles(kAilleurs), unRefus ? TypeDomaine() : w3);
    for (uint32_t place = 0; place < info.PlacesParSemaine; ++place) {
      SCOPED_TRACE(place);
      EXPECT_EQ(ensemble.PlacesImpossibles(place), parPlace.PlacesImpossibles(place));
      EXPECT_EQ(ensemble.PlacesSuspectes(place), parPlace.PlacesSuspectes(place));
      EXPECT_EQ(ensemble.PlacesJusteImpossibles(place), parPlace.PlacesJusteImpossibles(place));
      // Asked one week at a time, so that a reason filed under the wrong week is noticed; a
      // question about several weeks at once could hide it.
      for (int32_t semaine = 1; semaine <= 4; ++semaine)
        EXPECT_EQ(ensemble.DiagnosticsALaPlace(place, DomaineDe({semaine})),
                  parPlace.DiagnosticsALaPlace(place, DomaineDe({semaine})))
            << "week " << semaine;
    }
  }
}

class Grille : public ::testing::Test {
 protected:
  Grille() : FInfo(GrilleHuitPlaces()), FContexte(FInfo), FValeurs(FInfo) {}

  // Must run before a test uses FValeurs. The duration goes into the context first because
  // Initialiser works out from it which starts are out of the grid. Calling it again starts a new
  // evaluation on the same grid, which the reuse tests rely on.
  void Commencer(uint32_t ADuree, uint32_t ACours = 12) {
    FContexte.CoursAEvaluer.Duree = ADuree;
    FContexte.CoursAEvaluer.Numero = ACours;
    FValeurs.Initialiser(&FContexte, nullptr, nullptr, TypeDomaine::Plein(), false);
  }

  // Declared first because members are built in declaration order and the two others are
  // constructed from it.
  TypeInfoGrilleCalcul FInfo;
  TContexteContraintes FContexte;
  TValeursPlaces FValeurs;
};

TEST_F(Grille, UnCoursNeCommencePasOuIlDepasseraitLaFinDuJour) {
  Commencer(3);
  for (uint32_t place = 0; place < FInfo.PlacesParSemaine; ++place) {
    // Three places fit from positions 0 to 5 of an eight-place day; from position 6 the course
    // would need a ninth place.
    const bool horsGrille = place % 8 >= 6;
    EXPECT_EQ(FValeurs.Possible(TypeDomaine::Plein(), place), !horsGrille) << place;
    EXPECT_EQ(FValeurs.DiagnosticsALaPlace(place, TypeDomaine::Plein()).Contient(DiagHorsGrille),
              horsGrille);
  }
}

// A stored duration of 0 once wrapped "the last duration - 1 places" round.
TEST_F(Grille, UnCoursDeDureeNulleNEstJamaisHorsGrille) {
  Commencer(0);
  for (uint32_t place = 0; place < FInfo.PlacesParSemaine; ++place)
    EXPECT_TRUE(FValeurs.Possible(TypeDomaine::Plein(), place)) << place;
}

TEST_F(Grille, LesIncrementsSaturentEtLaMarqueNeBougeJamais) {
  Commencer(1);
  // One below the ceiling: adding 1 reaches it exactly, and adding 5 more leaves it there instead
  // of overflowing.
  FValeurs.SetValeur(1, 0, kValeurInfinie - 1);
  FValeurs.IncrementerPlace(1, 0, 1, DiagAucun, DiagnoPourCours);
  EXPECT_EQ(FValeurs.GetValeur(1, 0), kValeurInfinie);
  FValeurs.IncrementerPlace(1, 0, 5, DiagAucun, DiagnoPourCours);
  EXPECT_EQ(FValeurs.GetValeur(1, 0), kValeurInfinie);
  // A marked value absorbs increments of either sign, even infinite ones, so it cannot drift into
  // an ordinary number.
  FValeurs.SetValeur(1, 1, kValeurMarquee);
  for (int32_t increment : {1, -1, kValeurInfinie, -kValeurInfinie})
    FValeurs.IncrementerPlace(1, 1, increment, DiagAucun, DiagnoPourCours);
  EXPECT_EQ(FValeurs.GetValeur(1, 1), kValeurMarquee);
  // One above the floor: taking off 5 stops at the floor rather than 4 below it.
  FValeurs.SetValeur(1, 2, kValeurMinimale + 1);
  FValeurs.IncrementerPlace(1, 2, -5, DiagAucun, DiagnoPourCours);
  EXPECT_EQ(FValeurs.GetValeur(1, 2), kValeurMinimale);
}

TEST_F(Grille, UnEnsembleVideNEstPasPossibleMaisResteSansAssouplissement) {
  Commencer(1);
  // The two questions differ on an empty set: Possible needs at least one week, whereas
  // PossibleSansAssouplissement fails only when it finds a refused week.
  EXPECT_FALSE(FValeurs.Possible(TypeDomaine(), 3));
  EXPECT_TRUE(FValeurs.PossibleSansAssouplissement(TypeDomaine(), 3));
  FValeurs.InterdirePlace(W1, 3, DiagOccupe, DiagnoPourRessource, true);
  EXPECT_FALSE(FValeurs.PossibleSansAssouplissement(DomaineDe({1, 2}), 3));
  // One refused week is enough to fail a set: week 2 alone passes, weeks 1 and 2 together do not.
  EXPECT_TRUE(FValeurs.Possible(W2, 3));
  EXPECT_FALSE(FValeurs.Possible(DomaineDe({1, 2}), 3));
}

TEST_F(Grille, SansCauseRienNEstRefuse) {
  Commencer(1);
  // With DiagAucun as the reason both calls do nothing and say so: the range form returns an empty
  // set of weeks, the single-week form returns false.
  EXPECT_TRUE(
      FValeurs
          .Interdire(kOperation, 0, 7, 1, nullptr, nullptr, DiagAucun, DiagnoPourRessource, true)
          .EstVide());
  EXPECT_FALSE(FValeurs.InterdirePlace(1, 0, DiagAucun, DiagnoPourRessource, true));
  EXPECT_TRUE(FValeurs.Possible(TypeDomaine::Plein(), 0));
}

TEST_F(Grille, UnResultatValideEstCeluiDuCoursEvalue) {
  Commencer(1, 12);
  FValeurs.ValiderSurContexte();
  const TypeDomaine tout = TypeDomaine::Plein();
  // The same question is asked four times. It holds for course 12, then fails when the course
  // number or the list of reasons differs, so a kept result is not reused for another question.
  EXPECT_TRUE(FValeurs.EstValidePourCoursSurPlaceUnique(12, tout, tout, {}, 17));
  EXPECT_FALSE(FValeurs.EstValidePourCoursSurPlaceUnique(13, tout, tout, {}, 17));
  EXPECT_FALSE(FValeurs.EstValidePourCoursSurPlaceUnique(12, tout, tout, {DiagVoeuCours}, 17));
  // Keeps a result only if it belongs to course 13; the one held is for course 12, so the first
  // question, asked again, now fails.
  FValeurs.InvaliderSaufCours(13);
  EXPECT_FALSE(FValeurs.EstValidePourCoursSurPlaceUnique(12, tout, tout, {}, 17));
}

TEST_F(Grille, LesCoursGenantsSontNotesALaPlaceRefusee) {
  Commencer(1);
  FValeurs.InterdirePlace(W1, 4, DiagOccupe, DiagnoPourRessource, true, TGenants::CreateSolo(77));
  // Blocking courses are kept by place and by week: 77 is found at place 4 in week 1 and not in
  // week 2.
  EXPECT_EQ(FValeurs.GenantsParPlace().GetTGenants(4, 1).Numeros(), std::vector<uint32_t>{77});
  EXPECT_TRUE(FValeurs.GenantsParPlace().GetTGenants(4, 2).Numeros().empty());
}

TEST_F(Grille, LaCopieReprendLeResultatEtVideLesJusteRefuses) {
  Commencer(3, 12);
  FValeurs.InterdirePlace(W1, 4, DiagOccupe, DiagnoPourRessource, true);
  FValeurs.IncrementerPlace(W2, 5, 9, DiagVoeuCours, DiagnoPourCours);
  TValeursPlaces copie(FInfo);
  // The receiving grid has not been initialised: the copy alone brings the refusals, values,
  // reasons and evaluated weeks, while the just-refused weeks start empty.
  copie.Copier(FValeurs);
  EXPECT_EQ(copie.PlacesImpossibles(4), W1);
  EXPECT_TRUE(copie.PlacesJusteImpossibles(4).EstVide());
  EXPECT_EQ(copie.GetValeur(2, 5), 9);
  EXPECT_TRUE(copie.DiagnosticsALaPlace(5, W2).Contient(DiagVoeuCours));
  EXPECT_EQ(copie.CoursEvalue.Domaine, TypeDomaine::Plein());
}

// A grid used again reads none of the reasons of its earlier run, whichever way they were
// written: by a refusal, an increment, a copy of one place or of the whole grid.
TEST_F(Grille, UneNouvelleEvaluationNeGardeAucuneRaisonDeLaPrecedente) {
  // Three places on purpose: initialising then writes out-of-grid reasons at the end of each day.
  // The second run uses one place, which writes none, so a reason found afterwards can only be
  // left over.
  Commencer(3);
  TValeursPlaces source(FInfo);
  source.Initialiser(&FContexte, nullptr, nullptr, TypeDomaine::Plein(), false);
  source.InterdirePlace(W1, 2, DiagOccupe, DiagnoPourRessource, true);
  FValeurs.IncrementerPlace(W2, 5, 9, DiagVoeuCours, DiagnoPourCours);
  FValeurs.CopierValeursDe(source, W1, 2);
  TValeursPlaces copie(FInfo);
  copie.Copier(source);
  // Checks that the reasons are really there before the restart; otherwise the loop below would
  // pass without having tested a reset.
  ASSERT_TRUE(FValeurs.DiagnosticsALaPlace(2, W1).Contient(DiagOccupe));
  ASSERT_TRUE(copie.DiagnosticsALaPlace(7, W1).Contient(DiagHorsGrille));
  Commencer(1);
  copie.Initialiser(&FContexte, nullptr, nullptr, TypeDomaine::Plein(), false);
  for (uint32_t place = 0; place < FInfo.PlacesParSemaine; ++place) {
    EXPECT_TRUE(FValeurs.DiagnosticsALaPlace(place, TypeDomaine::Plein()).Vide()) << place;
    EXPECT_TRUE(copie.DiagnosticsALaPlace(place, TypeDomaine::Plein()).Vide()) << place;
  }
}

// The figures a grid received by a copy are gone when it is started again, as are those it
// computed itself.
TEST_F(Grille, UneNouvelleEvaluationNeGardeAucuneValeurCopiee) {
  Commencer(3);
  TValeursPlaces source(FInfo);
  source.Initialiser(&FContexte, nullptr, nullptr, TypeDomaine::Plein(), false);
  source.IncrementerPlace(W2, 5, 9, DiagVoeuCours, DiagnoPourCours);
  // Week 40 is far from week 2, so a reset limited to the first weeks of the year would be caught.
  source.IncrementerPlace(DomaineDe({40}), 1, 4, DiagVoeuCours, DiagnoPourCours);
  TValeursPlaces copie(FInfo);
  copie.Copier(source);
  ASSERT_EQ(copie.GetValeur(2, 5), 9);
  ASSERT_EQ(copie.GetValeur(40, 1), 4);
  copie.Initialiser(&FContexte, nullptr, nullptr, TypeDomaine::Plein(), false);
  for (uint32_t place = 0; place < FInfo.PlacesParSemaine; ++place)
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      EXPECT_EQ(copie.GetValeur(semaine, place), 0) << place << " " << semaine;
}

// A grid of the relaxed kind: every hook it overrides is reached.
class TGrilleDerivee : public TValeursPlaces {
 public:
  using TValeursPlaces::TValeursPlaces;
  void Initialiser(TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                   TDiagnostics* ADiagsAssouplis, const TypeDomaine& ADomaine,
                   bool AAvecSurDiagnostic) override {
    // Counts the call, then leaves the work to the base class, so the derived grid is still fully
    // reset.
    ++Initialisations;
    TValeursPlaces::Initialiser(AContexte, ADiagnostics, ADiagsAssouplis, ADomaine,
                                AAvecSurDiagnostic);
  }
  void SetContrainteViolable(TViolable* AViolable) override { Violable = AViolable; }
  TValeursIntermediaires* InstancierValeursIntermediaires() override {
    ++Instanciations;
    return TValeursPlaces::InstancierValeursIntermediaires();
  }
  int Initialisations = 0;
  int Instanciations = 0;
  // Places passed to the single-week hook; RefusDomaine holds those passed to the hook that takes
  // several weeks at once, with SemainesRefusees in the same order.
  std::vector<uint32_t> RefusSemaine;
  std::vector<uint32_t> RefusDomaine;
  std::vector<TypeDomaine> SemainesRefusees;
  TViolable* Violable = nullptr;

 protected:
  // It weighs each refusal it is given, as the relaxed grid does.
  bool RefusCumulables() const override { return false; }
  // Suspect only: the relaxed grid's way of accepting a violation.
  bool InterdireSemaineBrut(int32_t ASemaine, uint32_t APlace, uint32_t, TypeGenreDiagnostic,
                            const TypeArgsEtendus&) override {
    RefusSemaine.push_back(APlace);
    // Nothing goes into the impossible places, so Possible stays true while
    // PossibleSansAssouplissement turns false.
    FPlacesSuspectes.Ajouter(ASemaine, APlace);
    FPlacesJusteSuspectes.Ajouter(ASemaine, APlace);
    return true;
  }
  TypeDomaine InterdireDomaineBrut(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t,
                                   TypeGenreDiagnostic, const TypeArgsEtendus&) override {
    RefusDomaine.push_back(APlace);
    SemainesRefusees.push_back(ADomaine);
    FPlacesSuspectes.Ajouter(ADomaine, APlace);
    // Returns all the weeks as refused, although they were noted as suspect only.
    return ADomaine;
  }
};

// A grid that weighs each refusal gets the places of a course tried at one start refused one
// by one, each with its own weeks.
TEST(GrilleDerivee, LesPlacesRefuseesAUnDebutLuiSontDonneesUneAUne) {
  const TypeInfoGrilleCalcul info = GrilleHuitPlaces();
  TContexteContraintes contexte(info);
  contexte.CoursAEvaluer.Duree = 3;
  TGrilleDerivee grille(info);
  grille.Initialiser(&contexte, nullptr, nullptr, TypeDomaine::Plein(), false);
  // Emptied so that the logs hold just the call under test, whatever initialising wrote for the
  // starts where three places do not fit.
  grille.RefusDomaine.clear();
  grille.SemainesRefusees.clear();
  // The list covers places 3, 4 and 5. The middle one has no weeks and is skipped, so the hook
  // sees start 3 twice, with week 1 and then week 2. Merging them would give a single entry with
  // both weeks, and this grid would weigh one refusal instead of two.
  grille.InterdireAuDebutPlaceParPlace(3, {W1, TypeDomaine(), W2}, 3, 3, nullptr,
                                       DiagRemplacementHorsPriorite1, DiagnoPourRessource);
  EXPECT_EQ(grille.RefusDomaine, (std::vector<uint32_t>{3, 3}));
  EXPECT_EQ(grille.SemainesRefusees, (std::vector<TypeDomaine>{W1, W2}));
}

TEST(GrilleDerivee, LesEcrituresEtLesCompteursPassentParSesCrochets) {
  const TypeInfoGrilleCalcul info = GrilleHuitPlaces();
  TContexteContraintes contexte(info);
  contexte.CoursAEvaluer.Duree = 1;
  TGrilleDerivee grille(info);
  // The calls go through a base reference, so an override is reached only by virtual dispatch.
  TValeursPlaces& base = grille;
  base.Initialiser(&contexte, nullptr, nullptr, TypeDomaine::Plein(), false);
  EXPECT_EQ(grille.Initialisations, 1);
  // A course of two places touches 3 to 4 from starts 2, 3 and 4, and each start reaches the hook
  // once. The context's duration of 1 leaves no start out of the grid, so the log needs no
  // emptying beforehand.
  base.Interdire(kOperation, 3, 4, 2, nullptr, nullptr, DiagOccupe, DiagnoPourRessource, true);
  EXPECT_EQ(grille.RefusDomaine, (std::vector<uint32_t>{2, 3, 4}));
  EXPECT_TRUE(base.Possible(kOperation, 3));
  EXPECT_FALSE(base.PossibleSansAssouplissement(kOperation, 3));
  // Serves as a recognisable address: the override just stores the pointer, and the test compares
  // it without reading through it.
  TViolable* violable = reinterpret_cast<TViolable*>(&grille);
  base.SetContrainteViolable(violable);
  EXPECT_EQ(grille.Violable, violable);

  TValeursIntermediaires* compteurs = base.InstancierValeursIntermediaires();
  EXPECT_EQ(grille.Instanciations, 1);
  // Counters start at 1, so taking 1 off in week 5 at place 9 uses up the margin. The refusal then
  // comes back to the grid that made the counters, through its single-week hook.
  compteurs->InitialiserValeurs(1, TypeDomaine::Plein());
  EXPECT_TRUE(
      compteurs->DecrementerValPlace(5, 9, 1, DiagPicOccupation, DiagnoPourRessource, false));
  EXPECT_EQ(grille.RefusSemaine, std::vector<uint32_t>{9});
  // The counters go back to the grid that supplied them. The call also sets the caller's pointer
  // to null, so they must not be used after this.
  base.LibererValeursIntermediaires(compteurs);
  EXPECT_EQ(compteurs, nullptr);
}

}  // namespace
}  // namespace calvane
