// How long the main loop goes without turning while a load test's server answers calls: a timer
// of the loop due every millisecond notes, at each firing, how late it fired (the time the loop was
// held by something else), and the work that held it when it names what it does; the p99 and
// the longest, with what held the loop then, are printed when the server stops, and for each
// named work how often, how long at the longest and at the median it held the loop itself. On a
// busy machine the system also keeps the thread off its core: the same figures counted in the main
// thread's processor time alone say how long the loop held itself.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane::banc {

class TSondeBoucleBanc {
 public:
  using THorloge = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds KPas{1};

  explicit TSondeBoucleBanc(TBouclePrincipale& ABoucle) {
    FPrecedent = THorloge::now();
    FPrecedentProcesseur = TempsProcesseur();
    ABoucle.DemarrerMinuterie(KPas, true, [this] { Noter(THorloge::now()); });
  }

  // Main thread. A call answered now: only the turns that end within KFenetreAppels of a call
  // count, so that a load's quiet phases (its static file) leave the figures alone.
  void NoterAppel() { FDernierAppel = THorloge::now(); }
  static constexpr std::chrono::milliseconds KFenetreAppels{50};
  // Main thread. The load's sessions are logged in, its calls begin: the turns before count
  // apart, as the logins'.
  void CommencerAppels() { FAppelsCommences = true; }

  // Main thread. AQuoi holds the loop from now until Liberer: the gaps that end meanwhile or
  // just after are its.
  void Tenir(std::string AQuoi) {
    FTenue = std::move(AQuoi);
    FDebutTenue = THorloge::now();
  }
  void Liberer() {
    const double duree =
        std::chrono::duration<double, std::milli>(THorloge::now() - FDebutTenue).count();
    auto trouve = std::find_if(FTenues.begin(), FTenues.end(),
                               [this](const TTenue& ATenue) { return ATenue.Quoi == FTenue; });
    if (trouve == FTenues.end()) trouve = FTenues.insert(FTenues.end(), TTenue{FTenue, {}});
    trouve->Durees.push_back(duree);
    FTenueFinie = FTenue;
    FTenue.clear();
  }

  void Imprimer() const {
    std::printf(
        "main loop without turning while the sessions logged in: max %.2f ms, its own "
        "processor time max %.2f ms\n",
        FMaxConnexions, FMaxConnexionsProcesseur);
    if (FRetards.empty()) return;
    std::printf(
        "main loop without turning, its own processor time (%zu turns): p99 %.2f ms, max %.2f ms\n",
        FRetardsProcesseur.size(), Centile99(FRetardsProcesseur),
        *std::max_element(FRetardsProcesseur.begin(), FRetardsProcesseur.end()));
    std::printf("main loop without turning (%zu turns of %lld ms): p99 %.2f ms, max %.2f ms (%s)\n",
                FRetards.size(), static_cast<long long>(KPas.count()), Centile99(FRetards), FMax,
                FMaxPar.c_str());
    for (const TTenue& tenue : FTenues)
      std::printf("main loop held by %s: %zu times, the longest %.2f ms, the median %.2f ms\n",
                  tenue.Quoi.c_str(), tenue.Durees.size(),
                  *std::max_element(tenue.Durees.begin(), tenue.Durees.end()),
                  Centile(tenue.Durees, 50));
    std::fflush(stdout);
  }

 private:
  static double Centile99(std::vector<double> AValeurs) { return Centile(std::move(AValeurs), 99); }
  static double Centile(std::vector<double> AValeurs, size_t ACentile) {
    const size_t rang = AValeurs.size() * ACentile / 100;
    std::nth_element(AValeurs.begin(), AValeurs.begin() + static_cast<long>(rang), AValeurs.end());
    return AValeurs[rang];
  }

  void Noter(THorloge::time_point AMaintenant) {
    const double retard = std::max(
        0.0, std::chrono::duration<double, std::milli>(AMaintenant - FPrecedent - KPas).count());
    FPrecedent = AMaintenant;
    const double processeur = TempsProcesseur();
    const double retardProcesseur =
        std::max(0.0, (processeur - FPrecedentProcesseur) * 1e3 -
                          std::chrono::duration<double, std::milli>(KPas).count());
    FPrecedentProcesseur = processeur;
    if (AMaintenant - FDernierAppel > KFenetreAppels) {
      FTenueFinie.clear();
      return;
    }
    if (!FAppelsCommences) {
      FMaxConnexions = std::max(FMaxConnexions, retard);
      FMaxConnexionsProcesseur = std::max(FMaxConnexionsProcesseur, retardProcesseur);
      FTenueFinie.clear();
      return;
    }
    FRetards.push_back(retard);
    FRetardsProcesseur.push_back(retardProcesseur);
    if (retard > FMax) {
      FMax = retard;
      FMaxPar = !FTenue.empty() ? FTenue : !FTenueFinie.empty() ? FTenueFinie : "the calls";
    }
    FTenueFinie.clear();
  }

  struct TTenue {
    std::string Quoi;
    std::vector<double> Durees;  // ms, one a hold
  };

  THorloge::time_point FPrecedent;
  THorloge::time_point FDebutTenue;
  THorloge::time_point FDernierAppel;
  std::vector<TTenue> FTenues;
  std::vector<double> FRetards;
  double FPrecedentProcesseur = 0;  // seconds
  std::vector<double> FRetardsProcesseur;
  double FMax = 0;
  std::string FMaxPar;
  bool FAppelsCommences = false;
  double FMaxConnexions = 0;
  double FMaxConnexionsProcesseur = 0;
  std::string FTenue;
  std::string FTenueFinie;
};

}  // namespace calvane::banc
