// Finding a login account among 100,000: the index on enciphered logins
// deciphers the logins it compares (case and accents ignored), beside a
// std::map of the clear logins as the bound of what a lookup could cost.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "schooldata/contacts/TableMrv_Authentifiant.h"

namespace calvane {
namespace {

constexpr int32_t kNombreComptes = 100000;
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

void AuthentifiantDeLogin(benchmark::State& AEtat) {
  TXiAuthentifiant& comptes = Comptes();
  std::vector<TypeLoginChiffre> cherches(kNombreCherches);
  for (int32_t i = 0; i < kNombreCherches; ++i) cherches[i].Creer(LoginDe(i * 97));
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(
        comptes.AuthentifiantDeLogin(cherches[i], GAut_Morvex, GConnex_PersonnelProfs));
    i = (i + 1) % cherches.size();
  }
}
BENCHMARK(AuthentifiantDeLogin);

void MapDeLoginsEnClair(benchmark::State& AEtat) {
  std::map<std::string, uint32_t> logins;
  for (int32_t rang = 0; rang < kNombreComptes; ++rang)
    logins.emplace(LoginDe(rang), static_cast<uint32_t>(rang + 1));
  std::vector<std::string> cherches(kNombreCherches);
  for (int32_t i = 0; i < kNombreCherches; ++i) cherches[i] = LoginDe(i * 97);
  size_t i = 0;
  for (auto _ : AEtat) {
    benchmark::DoNotOptimize(logins.find(cherches[i]));
    i = (i + 1) % cherches.size();
  }
}
BENCHMARK(MapDeLoginsEnClair);

}  // namespace
}  // namespace calvane
