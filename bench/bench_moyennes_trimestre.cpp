// Every service, class and general average of a term for a generated school
// of 3,000 pupils (100 classes of 30, six subjects each, four assessments a
// subject), computed by the averages over the base, beside a straightforward
// recomputation over plain vectors of the same grades. One run; the counters
// give the ratio. The base side computes each class as a report does, its
// look-ups shared by its pupils (TGardeIndexCalculMoyennes). The base's index of grades by
// assessment is sorted by its first reader, as a freshly loaded base's is: the measured pass
// pays it, and its own time is printed beside (tri_index_us, with the ratio without it), a
// share that belongs to the base's load. A pupil's page alone (his services and general
// averages, the first of his class asked about) is measured apart: it must not pay for his class.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/EcoleMoyennesBanc.h"
#include "bench/MesureLimite.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/moyennes/IndexCalculMoyennes.h"
#include "schooldata/moyennes/MoyenneEleveService.h"
#include "schooldata/moyennes/MoyennesGenerales.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"

namespace {

using calvane::TypeNote;
using calvane::banc::ClassesBanc;
using calvane::banc::kDevoirsParService;
using calvane::banc::kElevesParClasse;
using calvane::banc::kMatieresBanc;
using calvane::banc::TClasseBanc;
using calvane::banc::TEcoleBanc;

// Every pupil's service and general averages and every class average of the
// base; the sum keeps the work from being thrown away.
uint64_t MoyennesParLaBase(TEcoleBanc& AEcole) {
  auto& eleves = AEcole.Table<calvane::TXiEleve>();
  auto& classes = AEcole.Table<calvane::TXiClasse>();
  uint64_t somme = 0;
  for (const TClasseBanc& classe : AEcole.Classes) {
    const calvane::TGardeIndexCalculMoyennes index(*AEcole.FBase);
    for (const uint32_t eleve : classe.Eleves) {
      eleves.Courant().Acceder(eleve);
      for (const uint32_t service : classe.Services) {
        TypeNote hyper = 0, nette = 0, brute = 0;
        calvane::CalculerMoyennesEleveService(*AEcole.FBase, service, 0, classe.Classe, true,
                                              nullptr, hyper, nette, brute, 0);
        somme += nette;
      }
      TypeNote hyper = 0, nette = 0, brute = 0;
      calvane::CalculerMoyennesGeneralesEleve(*AEcole.FBase, 0, classe.Classe, brute, hyper, nette,
                                              0);
      somme += nette;
    }
    classes.Courant().Acceder(classe.Classe);
    for (const uint32_t service : classe.Services) {
      TypeNote hyper = 0, nette = 0, brute = 0;
      int32_t rang = 0;
      calvane::CalculerMoyennesClasseService(*AEcole.FBase, service, 0, true, nullptr, rang, hyper,
                                             nette, brute, 0);
      somme += nette;
    }
  }
  return somme;
}

// The same averages as plain means in hundredths.
uint64_t MoyennesParVecteurs(const TEcoleBanc& AEcole) {
  uint64_t somme = 0;
  for (const TClasseBanc& classe : AEcole.Classes) {
    std::vector<uint64_t> sommesClasse(kMatieresBanc, 0);
    for (uint32_t rang = 0; rang < kElevesParClasse; ++rang) {
      uint64_t generale = 0;
      for (uint32_t matiere = 0; matiere < kMatieresBanc; ++matiere) {
        uint64_t total = 0;
        for (const uint32_t note : classe.Notes[matiere][rang]) total += note;
        const uint64_t moyenne = total / kDevoirsParService;
        somme += moyenne;
        generale += moyenne;
        sommesClasse[matiere] += moyenne;
      }
      somme += generale / kMatieresBanc;
    }
    for (const uint64_t total : sommesClasse) somme += total / kElevesParClasse;
  }
  return somme;
}

void BM_MoyennesDUnTrimestreContreVecteurs(benchmark::State& AEtat) {
  TEcoleBanc ecole;
  AEtat.counters["eleves"] = static_cast<double>(ClassesBanc() * kElevesParClasse);
  double tri = 0, total = 0;
  calvane::banc::MesurerContreLimite(
      AEtat,
      [&] {
        const double debut = calvane::banc::TempsProcesseur();
        // Any read of the grades by assessment sorts the index first.
        benchmark::DoNotOptimize(ecole.Table<calvane::TXiNoteDEleve>().ListerNotesDuDevoir(0));
        tri = calvane::banc::TempsProcesseur() - debut;
        benchmark::DoNotOptimize(MoyennesParLaBase(ecole));
        total = calvane::banc::TempsProcesseur() - debut;
      },
      [&] { benchmark::DoNotOptimize(MoyennesParVecteurs(ecole)); });
  AEtat.counters["tri_index_us"] = tri * 1e6;
  AEtat.counters["ratio_sans_tri"] =
      total > 0 ? AEtat.counters["ratio"] * (total - tri) / total : 0;
}
BENCHMARK(BM_MoyennesDUnTrimestreContreVecteurs)->UseManualTime()->Iterations(1);

// The first pupil of each class, his service and general averages alone, as his page asks them
// with the look-ups open: what he pays must stay his own, not his class's.
uint64_t MoyennesDUnEleveParLaBase(TEcoleBanc& AEcole) {
  auto& eleves = AEcole.Table<calvane::TXiEleve>();
  uint64_t somme = 0;
  for (const TClasseBanc& classe : AEcole.Classes) {
    const calvane::TGardeIndexCalculMoyennes index(*AEcole.FBase);
    eleves.Courant().Acceder(classe.Eleves.front());
    for (const uint32_t service : classe.Services) {
      TypeNote hyper = 0, nette = 0, brute = 0;
      calvane::CalculerMoyennesEleveService(*AEcole.FBase, service, 0, classe.Classe, true, nullptr,
                                            hyper, nette, brute, 0);
      somme += nette;
    }
    TypeNote hyper = 0, nette = 0, brute = 0;
    calvane::CalculerMoyennesGeneralesEleve(*AEcole.FBase, 0, classe.Classe, brute, hyper, nette,
                                            0);
    somme += nette;
  }
  return somme;
}

uint64_t MoyennesDUnEleveParVecteurs(const TEcoleBanc& AEcole) {
  uint64_t somme = 0;
  for (const TClasseBanc& classe : AEcole.Classes) {
    uint64_t generale = 0;
    for (uint32_t matiere = 0; matiere < kMatieresBanc; ++matiere) {
      uint64_t total = 0;
      for (const uint32_t note : classe.Notes[matiere][0]) total += note;
      somme += total / kDevoirsParService;
      generale += total / kDevoirsParService;
    }
    somme += generale / kMatieresBanc;
  }
  return somme;
}

void BM_MoyennesDuPremierEleveDeChaqueClasse(benchmark::State& AEtat) {
  TEcoleBanc ecole;
  // Sorted before: this measures the pupils' averages, not the load's share.
  benchmark::DoNotOptimize(ecole.Table<calvane::TXiNoteDEleve>().ListerNotesDuDevoir(0));
  AEtat.counters["eleves"] = static_cast<double>(ClassesBanc());
  calvane::banc::MesurerContreLimite(
      AEtat, [&] { benchmark::DoNotOptimize(MoyennesDUnEleveParLaBase(ecole)); },
      [&] { benchmark::DoNotOptimize(MoyennesDUnEleveParVecteurs(ecole)); });
}
BENCHMARK(BM_MoyennesDuPremierEleveDeChaqueClasse)->UseManualTime();

}  // namespace
