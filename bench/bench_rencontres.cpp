// Parent-teacher meetings: one meeting evaluated over a 3-hour session whose teacher and two
// guardians each have 8 placed meetings, beside a plain scan of the session's, teacher's and
// guardians' 45 words of minutes and of the placed meetings' intervals (the ratio is printed
// as a counter); a session of 30 pupils and 10 teachers placed meeting by meeting at the best
// start, in meetings per second. The allocations of the measured passes (after a warm-up) and
// the heap the evaluator's 1440-place grid holds are reported.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "bench/TailleBanc.h"
#include "services/rencontres/ImplServiceMrv_Rencontre_Direct.h"
#include "timetable/rencontres/MrvEvalRencontre.h"
#include "timetable/tests/rencontres/RencontresEssai.h"

namespace {

using namespace calvane;

constexpr uint32_t kDebut = 1020;
constexpr uint32_t kDuree = 180;

// A meeting of the teacher and both guardians, each with 8 meetings placed elsewhere.
struct TSessionChargee {
  TSessionChargee() {
    Session = Base.Session(kDebut, kDuree, 5, 5);
    Rencontre = Base.Rencontre(10, {Base.Mere, Base.Pere}, APoser, 1440, 0, Session);
    const uint32_t autreProf = Base.Professeur("Durand");
    for (uint32_t i = 0; i < 8; ++i) {
      Cousins.push_back(Base.Rencontre(5, {}, Pose, kDebut + 20 * i, 0, Session));
      Cousins.push_back(
          Base.Rencontre(5, {Base.Mere}, Pose, kDebut + 20 * i + 7, autreProf, Session));
      Cousins.push_back(
          Base.Rencontre(5, {Base.Pere}, Pose, kDebut + 20 * i + 12, autreProf, Session));
    }
    Base.Indisponible(GR_Professeur, Base.Prof, {1100, 1101}, Session);
    Base.Indisponible(GR_Responsable, Base.Mere, {1150}, Session);
    Base.Indisponible(GR_Session, Session, {1190}, Session);
  }

  essai::TRencontresEssai Base;
  uint32_t Session = 0;
  uint32_t Rencontre = 0;
  std::vector<uint32_t> Cousins;
};

// Every start whose minutes are free of the three rows and of the placed meetings.
uint32_t ScanSimple(TSessionChargee& AEssai) {
  auto& disponibilites = AEssai.Base.Table<TXiDisponibiliteRencontre>();
  auto& rencontres = AEssai.Base.Table<TXiRencontre>();
  TypeIndisponibiliteRencontre mots{};
  const struct {
    TypeGenreRencontre Genre;
    uint32_t Element;
  } lignes[] = {{GR_Session, AEssai.Session},
                {GR_Professeur, AEssai.Base.Prof},
                {GR_Responsable, AEssai.Base.Mere},
                {GR_Responsable, AEssai.Base.Pere}};
  for (const auto& ligne : lignes) {
    TypeIndisponibiliteRencontre une{};
    disponibilites.LireIndisponibilites(AEssai.Session, ligne.Genre, ligne.Element, une);
    for (size_t k = 0; k < mots.size(); ++k) mots[k] |= une[k];
  }
  const uint32_t duree = rencontres.Donnees(AEssai.Rencontre).Duree;
  uint32_t possibles = 0;
  for (uint32_t debut = kDebut; debut + duree <= kDebut + kDuree; ++debut) {
    bool libre = (debut / 60 + 1) * 60 >= debut + duree;
    for (uint32_t m = debut; libre && m < debut + duree; ++m)
      libre = !EstMinuteIndisponible(mots, m);
    for (size_t i = 0; libre && i < AEssai.Cousins.size(); ++i) {
      const TypeRencontre& cousin = rencontres.Donnees(AEssai.Cousins[i]);
      libre = !EstEtatPlace(cousin.Etat) || cousin.Place + cousin.Duree <= debut ||
              debut + duree <= cousin.Place;
    }
    possibles += libre ? 1 : 0;
  }
  return possibles;
}

void BM_EvaluerUneRencontre(benchmark::State& AEtat) {
  TSessionChargee essai;
  const size_t tasAvant = mallinfo2().uordblks;
  TEvaluateurRencontre evaluateur(*essai.Base.Base);
  const size_t tasGrille = mallinfo2().uordblks - tasAvant;
  evaluateur.Evaluer(essai.Rencontre, 0, 1439, TypeDiagnostics(), false);

  constexpr int kTours = 200;
  const auto debutScan = std::chrono::steady_clock::now();
  for (int i = 0; i < kTours; ++i) benchmark::DoNotOptimize(ScanSimple(essai));
  const double scan =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debutScan).count() / kTours;
  const auto debutEval = std::chrono::steady_clock::now();
  for (int i = 0; i < kTours; ++i)
    benchmark::DoNotOptimize(
        evaluateur.Evaluer(essai.Rencontre, 0, 1439, TypeDiagnostics(), false));
  const double evaluation =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debutEval).count() / kTours;

  const int64_t avant = banc::GAllocations;
  int64_t passes = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(
        evaluateur.Evaluer(essai.Rencontre, 0, 1439, TypeDiagnostics(), false));
    ++passes;
  }
  AEtat.counters["allocations_par_evaluation"] =
      static_cast<double>(banc::GAllocations - avant) / static_cast<double>(passes);
  AEtat.counters["octets_evaluateur"] = static_cast<double>(tasGrille);
  AEtat.counters["evaluation_sur_scan"] = scan > 0 ? evaluation / scan : 0;
}
BENCHMARK(BM_EvaluerUneRencontre)->Unit(benchmark::kMicrosecond);

void BM_ScanSimpleDesMots(benchmark::State& AEtat) {
  TSessionChargee essai;
  for (auto _ : AEtat) benchmark::DoNotOptimize(ScanSimple(essai));
}
BENCHMARK(BM_ScanSimpleDesMots)->Unit(benchmark::kMicrosecond);

// 30 pupils with two guardians each and 10 teachers: every meeting placed at its best start.
void BM_PlacerUneSession(benchmark::State& AEtat) {
  int64_t placees = 0;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    auto essai = std::make_unique<essai::TRencontresEssai>();
    const uint32_t session = essai->Session(1020, 240, 0, 5);
    std::vector<uint32_t> professeurs;
    for (uint32_t p = 0; p < 10; ++p)
      professeurs.push_back(essai->Professeur("P" + std::to_string(p)));
    std::vector<uint32_t> rencontres;
    for (uint32_t e = 0; e < 30; ++e) {
      essai->Eleve = essai->NouvelEleve("E" + std::to_string(e));
      const uint32_t mere = essai->Responsable("M" + std::to_string(e));
      const uint32_t pere = essai->Responsable("R" + std::to_string(e));
      for (uint32_t professeur : professeurs)
        rencontres.push_back(essai->Rencontre(5, {mere, pere}, APoser, 1440, professeur, session));
    }
    TListeProxiesServicesInvocables liste;
    const TRef<TServiceRencontreDirect> service =
        TServiceInvocable::CreerService<TServiceRencontreDirect>(liste, *essai->Image,
                                                                 *essai->Base);
    AEtat.ResumeTiming();
    for (uint32_t rencontre : rencontres) {
      const uint32_t place =
          service->Evaluateur().Evaluer(rencontre, 0, 1439, TypeDiagnostics(), false);
      if (place < 1440 && service->Placer(rencontre, Pose, place, 0, {})) ++placees;
    }
    AEtat.PauseTiming();
    liste.Vider();
    AEtat.ResumeTiming();
  }
  AEtat.counters["rencontres_placees"] =
      benchmark::Counter(static_cast<double>(placees), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlacerUneSession)->Unit(benchmark::kMillisecond)->Iterations(banc::TailleBanc(2, 1));

}  // namespace
