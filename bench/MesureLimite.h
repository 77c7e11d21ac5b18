// A benchmark measured against its limit in the same run: each iteration
// times the subject (reported as the benchmark's time) and then the limit,
// the simplest code that does the same work. The counters give the limit's
// median time per iteration and the ratio of the medians. Times are the
// thread's CPU time, so that a loaded machine's preemption counts for neither.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <vector>

#include "bench/TailleBanc.h"

namespace calvane::banc {

inline double TempsProcesseur() {
  timespec temps{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &temps);
  return static_cast<double>(temps.tv_sec) + static_cast<double>(temps.tv_nsec) * 1e-9;
}

template <class Travail>
double Chronometrer(Travail& ATravail) {
  const double debut = TempsProcesseur();
  ATravail();
  return TempsProcesseur() - debut;
}

inline double Mediane(std::vector<double>& AValeurs) {
  if (AValeurs.empty()) return 0;
  auto milieu = AValeurs.begin() + static_cast<std::ptrdiff_t>(AValeurs.size() / 2);
  std::nth_element(AValeurs.begin(), milieu, AValeurs.end());
  return *milieu;
}

// A limit is often far shorter than its subject: one run of a tenth of a millisecond moves by
// half from run to run, so its median is taken over runs that last two milliseconds at least in
// all (three runs at least, a thousand at most). The subject's iterations each give one run;
// the rest are made after them, so that a short subject does not pay two milliseconds of its
// limit on every iteration. The smoke run only checks that the limit runs: once.
template <class Limite>
void CompleterLimite(Limite& ALimite, std::vector<double>& ATemps) {
  double total = 0;
  for (const double temps : ATemps) total += temps;
  const size_t auMoins = EnFumee() ? 1 : 3;
  while (ATemps.size() < auMoins || (!EnFumee() && total < 0.002 && ATemps.size() < 1000)) {
    ATemps.push_back(Chronometrer(ALimite));
    total += ATemps.back();
  }
}

// Register with ->UseManualTime().
template <class Sujet, class Limite>
void MesurerContreLimite(benchmark::State& AEtat, Sujet ASujet, Limite ALimite) {
  std::vector<double> sujet, limite;
  ALimite();  // warms the limit's memory as the subject's is warmed by its setup
  for (auto _ : AEtat) {
    const double temps = Chronometrer(ASujet);
    AEtat.SetIterationTime(temps);
    sujet.push_back(temps);
    limite.push_back(Chronometrer(ALimite));
  }
  CompleterLimite(ALimite, limite);
  const double medianeLimite = Mediane(limite);
  AEtat.counters["limite_us"] = medianeLimite * 1e6;
  AEtat.counters["ratio"] = medianeLimite > 0 ? Mediane(sujet) / medianeLimite : 0;
}

}  // namespace calvane::banc
