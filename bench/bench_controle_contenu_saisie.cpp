// What the content check of a write costs in a school of 3,000 pupils (100 classes of 30, one
// teacher a class who gives its two lessons): a roll call of one class's 30 pupils beside its
// lesson, the same pupils named alone (compared with all that the teacher reaches), and a
// sheet of another class's pupils, refused at its first pupil. Each iteration makes the reach
// of one call, as the check does.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/EcoleEnseignantsBanc.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "sessions/securite/PorteeSaisie.h"

namespace calvane {
namespace {

using G = TypeLigneNommeeSaisie;

constexpr size_t kClasse = 50;

struct TAppelBanc {
  TAppelBanc() {
    auto& liens = ecole.demo.Table<TXiRelationCoursRessource>();
    professeur = ecole.enseignants[kClasse];
    cours = liens.Donnees(liens.NumerosDeRessource(Professeur, professeur).front()).NumeroCours;
    auto& inscriptions = ecole.demo.Table<TXiRelationRessourceEleve>();
    const uint32_t classe = ecole.demo.FPremiereClasse + kClasse;
    eleves = inscriptions.ElevesDeRessourceToutesDates(classe, Classe).Items();
    autres = inscriptions.ElevesDeRessourceToutesDates(classe + 1, Classe).Items();
  }
  banc::TEcoleEnseignantsBanc ecole;
  uint32_t professeur = 0;
  uint32_t cours = 0;
  std::vector<uint32_t> eleves;
  std::vector<uint32_t> autres;
};

TAppelBanc& Appel() {
  static TAppelBanc appel;
  return appel;
}

// How many of the pupils the teacher's reach holds, beside the lessons named.
size_t Atteints(const TAppelBanc& AAppel, const std::vector<uint32_t>& AEleves,
                const std::vector<uint32_t>& ACours) {
  TPorteeSaisie portee(AAppel.ecole.demo.FBase.get(), nullptr, Espace_Professeur, AAppel.professeur,
                       AAppel.professeur);
  size_t atteints = 0;
  for (uint32_t cours : ACours) atteints += portee.Atteint(G::Cours, cours, {}, ACours);
  for (uint32_t eleve : AEleves) {
    if (!portee.Atteint(G::Eleve, eleve, {}, ACours)) break;
    ++atteints;
  }
  return atteints;
}

void BM_AppelDUnCoursDeTrenteEleves(benchmark::State& AEtat) {
  TAppelBanc& appel = Appel();
  for (auto _ : AEtat) benchmark::DoNotOptimize(Atteints(appel, appel.eleves, {appel.cours}));
  AEtat.counters["eleves"] = static_cast<double>(appel.eleves.size());
}
BENCHMARK(BM_AppelDUnCoursDeTrenteEleves);

void BM_TrenteElevesSansCoursNiService(benchmark::State& AEtat) {
  TAppelBanc& appel = Appel();
  for (auto _ : AEtat) benchmark::DoNotOptimize(Atteints(appel, appel.eleves, {}));
}
BENCHMARK(BM_TrenteElevesSansCoursNiService);

void BM_ElevesDUneAutreClasseRefuses(benchmark::State& AEtat) {
  TAppelBanc& appel = Appel();
  size_t atteints = 0;
  for (auto _ : AEtat)
    benchmark::DoNotOptimize(atteints = Atteints(appel, appel.autres, {appel.cours}));
  AEtat.counters["atteints"] = static_cast<double>(atteints - 1);
}
BENCHMARK(BM_ElevesDUneAutreClasseRefuses);

}  // namespace
}  // namespace calvane
