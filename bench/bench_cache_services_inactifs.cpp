// The fictitious grading services of every teacher's courses in a generated school of 3,000
// pupils, as the report-card display asks for them at each change of selection: the first call
// (cold), the same call again (warm, answered from the cache) and a call after one course has
// changed (that course alone recomputed). The counters give the three medians and the ratios
// warm/cold and changed/cold; the cache is there to keep both well below 1 (aim: under 0.1).

#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "bench/EcoleEnseignantsBanc.h"
#include "bench/MesureLimite.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "services/relations/UtilitaireMrv_ServicesNotationsInactifs.h"

namespace {

using calvane::TCacheCoursPourServicesInactifs;
using calvane::TDictionnaireInfosCours;

void BM_ServicesInactifsFroidChaudApresModification(benchmark::State& AEtat) {
  calvane::banc::TEcoleEnseignantsBanc ecole;
  calvane::TBaseXi& base = *ecole.demo.FBase;
  auto& cours = ecole.demo.Table<calvane::TXiCours>();
  const uint32_t change = *cours.begin();
  std::vector<double> froids, chauds, changes;
  size_t services = 0;
  for (auto _ : AEtat) {
    TCacheCoursPourServicesInactifs cache(base, true, true, false, true);
    TDictionnaireInfosCours infos;
    const auto demander = [&] {
      cache.GetInfosCoursDeSelection(calvane::ProfesseurEx, ecole.enseignants, infos);
    };
    froids.push_back(calvane::banc::Chronometrer(demander));
    chauds.push_back(calvane::banc::Chronometrer(demander));
    // What the stored base announces after a change of the course row.
    std::any rien;
    base.Publisher().NotifierTable(&cours, calvane::cNotifApresModification, rien, change);
    changes.push_back(calvane::banc::Chronometrer(demander));
    services = infos.size();
    AEtat.SetIterationTime(froids.back());
  }
  const double froid = calvane::banc::Mediane(froids);
  const double chaud = calvane::banc::Mediane(chauds);
  const double apres = calvane::banc::Mediane(changes);
  AEtat.counters["cours_avec_services"] = static_cast<double>(services);
  AEtat.counters["froid_s"] = froid;
  AEtat.counters["chaud_s"] = chaud;
  AEtat.counters["apres_modification_s"] = apres;
  AEtat.counters["chaud_sur_froid"] = froid > 0 ? chaud / froid : 0;
  AEtat.counters["modifie_sur_froid"] = froid > 0 ? apres / froid : 0;
}
BENCHMARK(BM_ServicesInactifsFroidChaudApresModification)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
