// The pupils of a class over the year read through the membership index,
// beside a scan of every membership; the linked-parts test with its cache
// beside the same test with the cache off.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench/MesureLimite.h"
#include "schooldata/tests/eleves/RequetesEleveEssai.h"

namespace {

using calvane::TypeModeCachePartiesLiees;
using calvane::essai::TRequetesEleveEssai;

constexpr int32_t kNombreElevesBench = 5000;

// 20,000 memberships: each pupil in class A or B, in one part per partition,
// and in the other class the summer before.
std::unique_ptr<TRequetesEleveEssai> BaseBenchEleves(TypeModeCachePartiesLiees AMode) {
  auto base = std::make_unique<TRequetesEleveEssai>(AMode, kNombreElevesBench);
  const calvane::TDateTime debut = calvane::essai::JourRequetesEleve(9, 1);
  for (uint32_t eleve = 1; eleve <= kNombreElevesBench; ++eleve) {
    const bool a = eleve % 2 == 0;
    base->Membre(eleve, calvane::TypeGenreRessource::Classe, a ? base->FClasseA : base->FClasseB,
                 debut);
    base->Membre(eleve, calvane::PartieDivision, a ? base->FA1 : base->FB1, debut);
    base->Membre(eleve, calvane::PartieDivision, a ? base->FAGaev : base->FBGaev, debut);
    base->Membre(eleve, calvane::TypeGenreRessource::Classe, a ? base->FClasseB : base->FClasseA,
                 debut - 60, debut - 1);
  }
  return base;
}

// The index against a scan of every membership, both in each iteration.
void BM_ElevesDeClasseIndexContreParcours(benchmark::State& AEtat) {
  auto base = BaseBenchEleves({calvane::cCacheEnsemble});
  const calvane::TDateTime premiere = base->FAnnee.GetPremiereDate();
  const calvane::TDateTime derniere = base->FAnnee.GetDerniereDate();
  calvane::banc::MesurerContreLimite(
      AEtat,
      [&] {
        benchmark::DoNotOptimize(base->FRequetes->ElevesDeRessourceSurAnnee(
            calvane::TypeGenreRessource::Classe, base->FClasseA, 0));
      },
      [&] {
        calvane::TypeEnsembleCardinal eleves;
        for (uint32_t numero : base->FRelations.ListeNumeros()) {
          const auto& relation = base->FRelations.Donnees(numero);
          if (relation.GenreRessource == calvane::TypeGenreRessource::Classe &&
              relation.NumeroRessource == base->FClasseA &&
              relation.CouvrePeriode(premiere, derniere))
            eleves.Add(relation.NumeroEleve);
        }
        benchmark::DoNotOptimize(eleves);
      });
}
BENCHMARK(BM_ElevesDeClasseIndexContreParcours)->UseManualTime();

// A thousand linked-parts tests answered from the cache, against the same tests
// with the option off, which walks the memberships every time.
void BM_PartiesLieesCacheContreSansCache(benchmark::State& AEtat) {
  auto avecCache = BaseBenchEleves({calvane::cCacheEnsemble});
  auto sansCache = BaseBenchEleves({});
  calvane::TypeDateEffet annuel;
  annuel.InitAnnuel(false);
  const auto milleTests = [&annuel](TRequetesEleveEssai& ABase) {
    return [&annuel, &ABase] {
      for (int32_t i = 0; i < 1000; ++i)
        benchmark::DoNotOptimize(ABase.FRequetes->PartiesLiees(annuel, ABase.FA2, ABase.FAGaev));
    };
  };
  calvane::banc::MesurerContreLimite(AEtat, milleTests(*avecCache), milleTests(*sansCache));
}
BENCHMARK(BM_PartiesLieesCacheContreSansCache)->UseManualTime();

}  // namespace
