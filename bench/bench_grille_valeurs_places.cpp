// The place-value grid's refusals: every range of a 50-place grid on 52 weeks, for a course
// of 3 offsets with a mask, beside a naive loop over starts, offsets and weeks; the
// allocations of the measured passes (after a warm-up) are reported.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/CompteurAllocations.h"
#include "timetable/contexte/MrvPreContrainte.h"
#include "timetable/masque/MrvMasqueCours.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/valeurs/ReserveVI.h"
#include "timetable/valeurs/ValeursIntermediaires.h"

namespace {

using namespace calvane;

// Times the refusals of a place-value grid against a plain loop over week domains, then the
// borrowing and returning of the grid's intermediate counters. Small builders give the grid and
// the mask, so that the compared benchmarks work on the same dimensions and weeks. The two
// benchmarks on the grid run their pass once before reading the allocation counter, then repeat
// that same pass in the timed loop.
constexpr uint32_t kJours = 5;
constexpr uint32_t kPlacesParJour = 10;
constexpr uint32_t kDuree = 3;

TypeInfoGrilleCalcul Grille() {
  return essai::GrilleHuitPlaces(kJours, kPlacesParJour);
}

// Offset 0 holds on all the weeks, offset 1 on even weeks and offset 2 on odd ones, so what a
// start meets depends on the offset that falls in the range as well as on the week.
TMasqueCours Masque() {
  TMasqueCours masque(kDuree, TypeDomaine::Plein());
  TypeDomaine paires;
  TypeDomaine impaires;
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    (semaine % 2 ? impaires : paires).AjouterSemaine(semaine);
  masque.Ajouter(TypeDomaine::Plein(), 0, 7, 0);
  masque.Ajouter(paires, 1, 7, 0);
  masque.Ajouter(impaires, 2, 7, 0);
  return masque;
}

void BM_InterdireToutesLesPlages(benchmark::State& AEtat) {
  const TypeInfoGrilleCalcul info = Grille();
  TContexteContraintes contexte(info);
  contexte.CoursAEvaluer.Duree = kDuree;
  TValeursPlaces grille(info);
  const TMasqueCours masque = Masque();
  const auto passe = [&] {
    grille.Initialiser(&contexte, nullptr, nullptr, TypeDomaine::Plein(), false);
    // Ranges stay inside one day and include both ends: 10 places give 55 of them, so a pass makes
    // 275 refusals over the 5 days.
    for (uint32_t jour = 0; jour < kJours; ++jour)
      for (uint32_t debut = 0; debut < kPlacesParJour; ++debut)
        for (uint32_t fin = debut; fin < kPlacesParJour; ++fin)
          benchmark::DoNotOptimize(grille.Interdire(
              TypeDomaine::Plein(), jour * kPlacesParJour + debut, jour * kPlacesParJour + fin,
              kDuree, &masque, nullptr, DiagOccupe, DiagnoPourRessource, false));
  };
  passe();
  const int64_t avant = banc::GAllocations;
  for (auto _ : AEtat) passe();
  // This is the total over the whole timed loop, not a figure per pass.
  AEtat.counters["allocations"] = static_cast<double>(banc::GAllocations - avant);
}
BENCHMARK(BM_InterdireToutesLesPlages)->Unit(benchmark::kMicrosecond);

void BM_BoucleNaiveToutesLesPlages(benchmark::State& AEtat) {
  const TMasqueCours masque = Masque();
  std::vector<TypeDomaine> refus(kJours * kPlacesParJour);
  for (auto _ : AEtat) {
    // The domains only gain weeks below, so without this emptying every iteration after the first
    // would start from the full result.
    for (TypeDomaine& domaine : refus) domaine.Vider();
    // A course of 3 must end within its day, so starts run from 0 to 7 and the domains of the last
    // two places of each day stay empty.
    for (uint32_t jour = 0; jour < kJours; ++jour)
      for (uint32_t debut = 0; debut < kPlacesParJour; ++debut)
        for (uint32_t fin = debut; fin < kPlacesParJour; ++fin)
          for (uint32_t s = 0; s + kDuree <= kPlacesParJour; ++s)
            for (uint32_t k = 0; k < kDuree; ++k) {
              // For the range 4 to 5 and start 3, offset 0 falls on place 3 and is skipped, while
              // offset 1 falls on place 4 and brings in its even weeks.
              if (s + k < debut || s + k > fin) continue;
              for (int32_t semaine = 1; semaine <= 52; ++semaine)
                if (masque.GetDomaine(k).Contient(semaine))
                  refus[jour * kPlacesParJour + s].AjouterSemaine(semaine);
              break;
            }
    benchmark::DoNotOptimize(refus.data());
  }
}
BENCHMARK(BM_BoucleNaiveToutesLesPlages)->Unit(benchmark::kMicrosecond);

void BM_CompteursEmpruntesEtRendus(benchmark::State& AEtat) {
  // Declared ahead of the grid, and so destroyed after it.
  const TReservesCalculateurProcessus reserves;
  const TypeInfoGrilleCalcul info = Grille();
  TValeursPlaces grille(info);
  const auto passe = [&] {
    TValeursIntermediaires* vi = grille.InstancierValeursIntermediaires();
    vi->InitialiserValeurs(2, TypeDomaine::Plein());
    for (uint32_t place = 0; place < info.PlacesParSemaine; ++place)
      vi->DecrementerValSurPlace(TypeDomaine::Plein(), place, 1, nullptr, 3, DiagPicOccupation,
                                 DiagnoPourRessource);
    // Each pass gives back what it borrowed, and the pointer must not be used past this call.
    grille.LibererValeursIntermediaires(vi);
  };
  passe();
  const int64_t avant = banc::GAllocations;
  for (auto _ : AEtat) passe();
  AEtat.counters["allocations"] = static_cast<double>(banc::GAllocations - avant);
}
BENCHMARK(BM_CompteursEmpruntesEtRendus)->Unit(benchmark::kMicrosecond);

}  // namespace
