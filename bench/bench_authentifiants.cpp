// Finding a login account among 100,000 (case and accents ignored): the table
// deciphers the login it is given and finds its account by sort key, beside a
// std::map of the clear logins as the bound of what a look-up could cost
// (ratio: the table's time over the map's).

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"

namespace calvane {
namespace {

// A thousand accounts in the smoke run.
const int32_t kNombreComptes = banc::TailleBanc(100000, 1000);
constexpr int32_t kNombreCherches = 1024;

std::string LoginDe(int32_t ARang) {
  return "eleve." + std::to_string(ARang * 7919 % kNombreComptes);
}

TXiAuthentifiant& Comptes() {
  static std::unique_ptr<TXiAuthentifiant> comptes = [] {
    auto table = CreerPossede<TXiAuthentifiant>();
    TypeAuthentifiant compte = table->NouvelArticle();
    for (int32_t rang = 0; rang < kNombreComptes; ++rang) {
      compte.Login.Creer(LoginDe(rang));
      table->Creer(compte);
    }
    return table;
  }();
  return *comptes;
}

// Each iteration looks up the 1024 logins (each enciphered afresh as a browser
// sends it, once before the run), then finds the same clear logins in the map.
void AuthentifiantDeLoginContreMap(benchmark::State& AEtat, int32_t ADecalage) {
  TXiAuthentifiant& comptes = Comptes();
  std::map<std::string, uint32_t> logins;
  for (int32_t rang = 0; rang < kNombreComptes; ++rang)
    logins.emplace(LoginDe(rang), static_cast<uint32_t>(rang + 1));
  std::vector<TypeLoginChiffre> cherches(kNombreCherches);
  std::vector<std::string> clairs(kNombreCherches);
  for (int32_t i = 0; i < kNombreCherches; ++i) {
    // An offset past the accounts makes logins that no account holds.
    clairs[i] = "eleve." + std::to_string(i * 97 * 7919 % kNombreComptes + ADecalage);
    cherches[i].Creer(clairs[i]);
  }
  // Every login of the accounts must be found, and none of the others: a look-up that
  // answers wrong measures nothing.
  for (const TypeLoginChiffre& login : cherches)
    if ((comptes.AuthentifiantDeLogin(login, GAut_Morvex, GConnex_PersonnelProfs) != 0) !=
        (ADecalage == 0))
      return AEtat.SkipWithError("look-up answered wrong");
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        for (const TypeLoginChiffre& login : cherches)
          benchmark::DoNotOptimize(
              comptes.AuthentifiantDeLogin(login, GAut_Morvex, GConnex_PersonnelProfs));
      },
      [&] {
        for (const std::string& clair : clairs) benchmark::DoNotOptimize(logins.find(clair));
      });
}
BENCHMARK_CAPTURE(AuthentifiantDeLoginContreMap, Trouve, 0)->UseManualTime();
// A login that no account holds goes on through the index of enciphered logins.
BENCHMARK_CAPTURE(AuthentifiantDeLoginContreMap, Inconnu, kNombreComptes)->UseManualTime();

}  // namespace
}  // namespace calvane
