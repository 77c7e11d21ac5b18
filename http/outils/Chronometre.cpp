/*
 * Measures a span between two readings of a counter and writes it as text in the largest unit that
 * fits. Start and Stop take the readings, TexteDuree turns their difference into nanoseconds, and
 * TraceDebug joins these for a trace.
 */
#include "http/outils/Chronometre.h"

#include <chrono>
#include <cstdio>

namespace calvane {

TChronometre::TChronometre(std::string AName, int64_t AFrequence)
    : FName(std::move(AName)), FFrequence(AFrequence) {
  // Dividing out common tens keeps ATicks * FMultiplicateur small, which delays overflow:
  // 10,000,000 ticks per second leaves 1 and 100.
  while (FFrequence > 0 && FFrequence % 10 == 0 && FMultiplicateur % 10 == 0) {
    FFrequence /= 10;
    FMultiplicateur /= 10;
  }
}

int64_t TChronometre::FrequenceCompteur() {
  using Periode = std::chrono::steady_clock::period;
  return Periode::den / Periode::num;
}

int64_t TChronometre::LireCompteur() {
  return std::chrono::steady_clock::now().time_since_epoch().count();
}

void TChronometre::Start() {
  if (FStarted) return;
  FStarted = true;
  FPerfCountOnStart = LireCompteur();
}

void TChronometre::Stop() {
  if (!FStarted) return;
  FStarted = false;
  FPerfCountOnStop = LireCompteur();
}

std::string TChronometre::TexteDuree(int64_t ATicks) const {
  if (FFrequence == 0) return {};
  int64_t reste = ATicks * FMultiplicateur / FFrequence;
  int unite = 0;
  double valeur = 0;
  // Each turn moves three digits behind the decimal point: 1,234,567 ns gives 567, then 234.567,
  // then 1.234567, written "1.235 ms".
  while (true) {
    valeur = valeur / 1000 + static_cast<double>(reste % 1000);
    reste /= 1000;
    if (reste == 0 || unite == 3) break;
    ++unite;
  }
  // Seconds are the last unit, so the thousands left over go back in.
  if (unite == 3 && reste != 0) valeur += static_cast<double>(reste) * 1000;
  static constexpr const char* KUnites[] = {" ns", " µs", " ms", " s"};
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.3f", valeur);
  return texte + std::string(KUnites[unite]);
}

std::string TChronometre::TraceDebug() {
  bool demarre = FStarted;
  Stop();
  std::string texte =
      "Total = " + TexteDuree(FPerfCountOnStop - FPerfCountOnStart) + " (" + FName + ")";
  // FPerfCountOnStart is untouched, so a later trace still counts from the same start.
  FStarted = demarre;
  return texte;
}

}  // namespace calvane
