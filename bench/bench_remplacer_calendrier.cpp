// The calendar of every normal course of a generated school of 1,500 pupils (50 classes of 30,
// some 30 courses a week each) replaced through the direct course service, which writes each
// row with its side effects, beside the table's plain write of the same field on the same rows.
// Counters: the plain write's median time ("limite_us") and the ratio of the medians ("ratio",
// expected at most 5).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"

namespace {

using namespace calvane;

struct TEcoleCalendriers {
  TEcoleCalendriers() : demo(50, 30) {
    demo.Enrichir(1);
    image = std::make_unique<essai::TBaseEtImageDemo>(*demo.FBase, TypeVersion{24, 0, 0, 0});
    CreerCompteursVerrouillagesMorvex(*demo.FBase);
    auto& calendriers = demo.Table<TXiCalendrier>();
    uint32_t rang = 0;
    for (uint32_t numero : calendriers.ListeNumeros().Items())
      rang = std::max(rang, calendriers.Donnees(numero).Rang);
    for (uint32_t& calendrier : Calendriers) {
      TypeCalendrier ligne = calendriers.NouvelArticle();
      ligne.Ident = calendriers.NouvelIdent();
      ligne.Rang = ++rang;
      ligne.Libelle = "Banc " + std::to_string(ligne.Rang);
      calendrier = calendriers.TCustomXi::Creer(&ligne);
    }
    auto& ruz = *image->Ruz;
    auto& base = *demo.FBase;
    Direct = TServiceInvocable::CreerService<TServiceCoursDirect>(Liste, ruz, base);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(Liste, ruz, base);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(Liste, ruz, base);
    TServiceInvocable::CreerService<TAPICoursNormal>(Liste, 0u, ruz, base);
    auto& cours = demo.Table<TXiCours>();
    for (uint32_t numero : cours.ListeNumeros().Items()) {
      if (cours.Donnees(numero).StatutCours != EnseignementNormal) continue;
      Concernes.push_back(numero);
      TypeCours ligne = cours.Donnees(numero);
      ligne.NumeroCalendrier = Calendriers[0];
      cours.Modifier(numero, ligne);
    }
  }
  ~TEcoleCalendriers() { Liste.Vider(); }

  essai::TEcoleDemoEssai demo;
  std::unique_ptr<essai::TBaseEtImageDemo> image;
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceCoursDirect> Direct;
  uint32_t Calendriers[2] = {};
  std::vector<uint32_t> Concernes;
};

void BM_RemplacerCalendrier(benchmark::State& AEtat) {
  TEcoleCalendriers ecole;
  auto& cours = ecole.demo.Table<TXiCours>();
  size_t tour = 0;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        const uint32_t de = ecole.Calendriers[tour % 2];
        const uint32_t vers = ecole.Calendriers[(tour + 1) % 2];
        ++tour;
        benchmark::DoNotOptimize(ecole.Direct->RemplacerCalendrier(de, vers));
      },
      [&] {
        // The same field on the same rows, written bare, with the calendar they hold, so that
        // the subject's next turn finds them where it left them.
        const uint32_t vers = ecole.Calendriers[tour % 2];
        for (uint32_t numero : ecole.Concernes) {
          TypeCours ligne = cours.Donnees(numero);
          ligne.NumeroCalendrier = vers;
          cours.Modifier(numero, ligne);
        }
      });
  AEtat.counters["cours"] = static_cast<double>(ecole.Concernes.size());
}
BENCHMARK(BM_RemplacerCalendrier)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(10, 1));

}  // namespace
