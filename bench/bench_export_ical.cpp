// Every teacher's timetable feed over 36 weeks in a school of 3,000 pupils (100 classes of
// 30, one teacher a class who gives its two lessons), beside the limit: a walk of the same
// teachers' course relations week by week that counts the courses and writes nothing. Both
// run in the same benchmark and the ratio of their medians is printed.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench/EcoleEnseignantsBanc.h"
#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "web/ical/ExportIcalEmploi.h"

namespace calvane {
namespace {

constexpr int32_t kSemaines = 36;

struct TEcoleBanc : banc::TEcoleEnseignantsBanc {
  TEcoleBanc() { semaines.AjouterIntervalle(1, kSemaines); }
  TypeDomaine semaines;
};

void BM_FluxIcalDesProfesseursContreParcoursDesCours(benchmark::State& AEtat) {
  TEcoleBanc ecole;
  TRenduCoursMRV rendu;
  const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                   EnseignementPermanence, EnseignementHistorique};
  size_t octets = 0;
  size_t evenements = 0;
  const auto flux = [&] {
    octets = 0;
    for (uint32_t professeur : ecole.enseignants) {
      TExportIcalEmploi exportIcal(*ecole.demo.FBase, ecole.semaines, rendu, rendu, "", false,
                                   false, true, false, nullptr, false);
      TypeRessourceImp ressource;
      ressource.Init(professeur, TypeGenreRessourceImp::ProfesseurImp);
      std::vector<std::string> textes;
      exportIcal.GenererFluxICAL(ressource, Filtre(impAvecClassePourClasse), textes);
      octets += textes.front().size();
    }
    benchmark::DoNotOptimize(octets);
  };
  auto& liens = ecole.demo.Table<TXiRelationCoursRessource>();
  const auto parcours = [&] {
    evenements = 0;
    for (uint32_t professeur : ecole.enseignants)
      for (int32_t semaine = 1; semaine <= kSemaines; ++semaine) {
        TypeDomaine une;
        une.AjouterSemaine(semaine);
        evenements += static_cast<size_t>(
            liens.CoursDeRessource(Professeur, professeur, statuts, une, {}, false).Count());
      }
    benchmark::DoNotOptimize(evenements);
  };
  banc::MesurerContreLimite(AEtat, flux, parcours);
  AEtat.counters["evenements"] = static_cast<double>(evenements);
  AEtat.counters["octets"] = static_cast<double>(octets);
}
BENCHMARK(BM_FluxIcalDesProfesseursContreParcoursDesCours)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(3, 1));

}  // namespace
}  // namespace calvane
