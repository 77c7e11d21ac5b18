// The fictitious grading services of every teacher's courses in a generated school of 3,000
// pupils, as the report-card display asks for them at each change of selection: the first call
// (cold), the same call again (warm, answered from the cache) and a call after one course has
// changed (that course alone recomputed). The counters give the three medians and the ratios
// warm/cold and changed/cold; the cache is there to keep both well below 1 (aim: under 0.1).
// Then the creation of the teaching services of 200 courses of 100 classes, in a transaction
// rolled back each time, against its rival: the computation of the services those courses
// imply, which the creation cannot do without (ratio creation/computation).

#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "bench/EcoleEnseignantsBanc.h"
#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "services/relations/UtilitaireMrv_ServicesNotationsInactifs.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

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
    ->Iterations(calvane::banc::TailleBanc(5, 1))
    ->Unit(benchmark::kMillisecond);

// 100 classes, each with a maths and a French course of its own teacher.
struct TEcoleCreationBanc {
  TEcoleCreationBanc() {
    auto& essai = ecole.FEssai;
    for (int32_t c = 0; c < 100; ++c) {
      const uint32_t classe = essai.NouvelleClasse("C" + std::to_string(c + 1));
      const uint32_t professeur = essai.Professeur("P" + std::to_string(c + 1));
      for (const uint32_t matiere : {essai.FMaths, essai.FFrancais}) {
        const uint32_t numero =
            essai.NouveauCours(static_cast<uint32_t>(cours.size() % 40),
                               calvane::essai::SemainesBaseXiMrv(1, 40), matiere);
        essai.Lien(numero, calvane::Classe, classe);
        essai.Lien(numero, calvane::Professeur, professeur);
        cours.push_back(numero);
      }
    }
  }
  calvane::essai::TServicesEnseignementEssai ecole;
  std::vector<uint32_t> cours;
};

void BM_CreationServicesPourLesCoursContreCalcul(benchmark::State& AEtat) {
  TEcoleCreationBanc banc;
  calvane::TBaseXi& base = *banc.ecole.FEssai.FBase;
  size_t crees = 0;
  const auto creer = [&] {
    calvane::TRef<calvane::ITransactionBase> transaction;
    base.CreerTransaction(true, transaction);
    std::vector<uint32_t> services;
    banc.ecole.FService->CreerServicesPourLesCours(banc.cours, calvane::ProfesseurEx, {}, false,
                                                   false, services);
    crees = services.size();
    transaction->Rollback();
  };
  const auto calculer = [&] {
    TCacheCoursPourServicesInactifs cache(base, false, false, false, false);
    TDictionnaireInfosCours infos;
    cache.GetInfosCoursDeCours(banc.cours, infos);
    benchmark::DoNotOptimize(infos);
  };
  calvane::banc::MesurerContreLimite(AEtat, creer, calculer);
  AEtat.counters["services_crees"] = static_cast<double>(crees);
}
BENCHMARK(BM_CreationServicesPourLesCoursContreCalcul)
    ->UseManualTime()
    ->Iterations(calvane::banc::TailleBanc(5, 1))
    ->Unit(benchmark::kMillisecond);

}  // namespace
