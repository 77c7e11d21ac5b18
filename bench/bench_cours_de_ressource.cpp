// The courses of a class on one date among 1,500 courses, read through the
// course-resource index with the week's cancellations checked, beside a
// filter over a plain vector of (class, place, weeks) triples that knows
// nothing of cancellations or closed days. Both run in the same benchmark
// and the ratio of their medians is printed.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "MesureLimite.h"
#include "schooldata/tests/ressources/RessourcesEssai.h"

namespace {

using calvane::TDateTime;
using calvane::TypeDomaine;
using calvane::essai::TRessourcesEssai;

constexpr uint32_t kNombreCours = 1500;
constexpr uint32_t kNombreClasses = 30;

struct TCoursSimple {
  uint32_t Classe;
  uint32_t Place;
  TypeDomaine Domaine;
};

// 30 classes of 50 courses each, spread over the 50 places of the week.
struct TBaseBench {
  TBaseBench() {
    classes.push_back(base->B.FClasseA);
    classes.push_back(base->B.FClasseB);
    while (classes.size() < kNombreClasses)
      classes.push_back(base->B.NouvelleClasse("C" + std::to_string(classes.size())));
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 30);
    for (uint32_t i = 0; i < kNombreCours; ++i) {
      const uint32_t classe = classes[i % kNombreClasses];
      const uint32_t place = (i / kNombreClasses) % 50;
      const uint32_t cours = base->Cours(place, semaines);
      base->Lien(cours, calvane::TypeGenreRessource::Classe, classe);
      simples.push_back({classe, place, semaines});
    }
  }
  std::unique_ptr<TRessourcesEssai> base = std::make_unique<TRessourcesEssai>();
  std::vector<uint32_t> classes;
  std::vector<TCoursSimple> simples;
};

const TDateTime kMercrediSemaine3 = TRessourcesEssai::Jour(3, 2);

// Both are timed in the same run: the counters give the vector filter's
// median time and the ratio of the medians (query / filter).
void BM_CoursDeRessourceALaDateContreVecteur(benchmark::State& AEtat) {
  TBaseBench bench;
  const calvane::TypeEnsembleStatut normaux{calvane::EnseignementNormal};
  const uint32_t classe = bench.classes[7];
  const uint32_t jour = 2;
  std::vector<uint32_t> requete;
  std::vector<uint32_t> trouves;
  calvane::banc::MesurerContreLimite(
      AEtat,
      [&] {
        requete = bench.base->FCoursDeRessource.CoursDeRessourceALaDate(
            calvane::TypeGenreRessource::Classe, classe, kMercrediSemaine3, normaux, {});
        benchmark::DoNotOptimize(requete);
      },
      [&] {
        trouves.clear();
        for (uint32_t i = 0; i < bench.simples.size(); ++i) {
          const TCoursSimple& cours = bench.simples[i];
          if (cours.Classe == classe && cours.Place / 10 == jour && cours.Domaine.Contient(3))
            trouves.push_back(i + 1);
        }
        benchmark::DoNotOptimize(trouves);
      });
  // Both must find the same courses, or the comparison means nothing.
  if (requete.size() != trouves.size()) AEtat.SkipWithError("the two searches disagree");
}
BENCHMARK(BM_CoursDeRessourceALaDateContreVecteur)->UseManualTime();

}  // namespace
