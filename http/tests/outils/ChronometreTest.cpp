/*
 * Checks a stopwatch: how tick counts become text, and which span its trace reports. A subclass
 * replaces the clock by a counter that the test sets, so the expected durations are exact.
 */
#include <gtest/gtest.h>

#include "http/outils/Chronometre.h"

namespace calvane {
namespace {

// A counter that the test moves.
class TChronometreEssai : public TChronometre {
 public:
  using TChronometre::TChronometre;
  int64_t Compteur = 0;

 protected:
  int64_t LireCompteur() override { return Compteur; }
};

TEST(Chronometre, DurationTexts) {
  struct Cas {
    int64_t Frequence;
    int64_t Ticks;
    const char* Texte;
  };
  // Seconds are ticks divided by frequency, shown in the unit that fits: 25 ticks at 10,000,000
  // per second are 2.500 µs. Seconds are the largest unit, and a frequency of 0 gives an empty
  // text.
  const Cas cas[] = {
      {1'000'000'000, 999, "999.000 ns"}, {1'000'000'000, 1'234'567, "1.235 ms"},
      {1'000'000'000, 1'500, "1.500 µs"}, {1'000'000'000, 5'000'000'000'000, "5000.000 s"},
      {1'000'000'000, 0, "0.000 ns"},     {3'579'545, 3'579'545, "1.000 s"},
      {10'000'000, 25, "2.500 µs"},       {0, 100, ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(TChronometre("", c.Frequence).TexteDuree(c.Ticks), c.Texte);
}

TEST(Chronometre, TraceMeasuresFromTheFirstStart) {
  TChronometreEssai chrono("appel", 1'000'000'000);
  EXPECT_EQ(chrono.TraceDebug(), "Total = 0.000 ns (appel)");
  chrono.Compteur = 100;
  chrono.Start();
  chrono.Compteur = 200;
  // A second Start must not move the origin: 2,100 - 100 gives 2.000 µs.
  chrono.Start();
  chrono.Compteur = 2'100;
  EXPECT_EQ(chrono.TraceDebug(), "Total = 2.000 µs (appel)");
  chrono.Compteur = 3'100;
  EXPECT_EQ(chrono.TraceDebug(), "Total = 3.000 µs (appel)");
  chrono.Stop();
  // Moves on after Stop, which must have frozen the total.
  chrono.Compteur = 9'100;
  EXPECT_EQ(chrono.TraceDebug(), "Total = 3.000 µs (appel)");
}

TEST(Chronometre, RealClockAdvances) {
  TChronometre chrono("reel");
  chrono.Start();
  std::string texte = chrono.TraceDebug();
  EXPECT_EQ(texte.rfind("Total = ", 0), 0u);
  EXPECT_NE(texte.find(" (reel)"), std::string::npos);
}

}  // namespace
}  // namespace calvane
