// Tables of a million rows with three indexes (besides the identifier index):
// creation, modification, deletion and lookups, each measured at 10k, 100k
// and 1M rows. The time per operation ("par_op") must grow with log n only:
// each operation makes O(log n) comparisons. Indexes hold numbers, each with a
// 64-bit prefix of its leading key fields (integers, or the first bytes of a
// text's collation sort key), and compare prefixes first: a record (a memory
// miss beyond what fits in the caches) is read only on a prefix tie, as among
// the names here that share "Nom" and their first digits.

#include <benchmark/benchmark.h>

#include <boost/describe.hpp>
#include <map>
#include <random>
#include <set>
#include <tuple>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/xi/XiGenerique.h"
#include "platform/texte/ComparaisonLocale.h"

#if CALVANE_BANC_BTREE
#include <absl/container/btree_map.h>
#include <absl/container/btree_set.h>
#endif

namespace calvane {
namespace {

struct TypeLigneBanc {
  uint32_t Ident;
  uint32_t Code;
  int32_t Groupe;
  std::string Nom;
  bool Archive;
};
BOOST_DESCRIBE_STRUCT(TypeLigneBanc, (), (Ident, Code, Groupe, Nom, Archive))

class TXiBanc : public TXiClientServeur<TypeLigneBanc> {
  CALVANE_CLASSE(TXiBanc, TXiClientServeur<TypeLigneBanc>)

 public:
  TXiBanc() {
    FParCode = CreerIndex(true, {"Code"});
    FParGroupe = CreerIndex(false, {"Groupe", "!Code"});
    FParNom = CreerIndex(false, {"Nom"}, "!Archive");
  }
  // Places the entries that wait in the non-unique indexes.
  void Lire() {
    benchmark::DoNotOptimize(FParGroupe->Nombre());
    benchmark::DoNotOptimize(FParNom->Nombre());
  }
  TIndex* FParCode;
  TIndex* FParGroupe;
  TIndex* FParNom;
};

constexpr int32_t kLot = 1000;  // operations per timed batch

TypeLigneBanc Ligne(uint32_t ACode) {
  return {0, ACode, static_cast<int32_t>(ACode % 1000),
          "Nom" + std::to_string(ACode * 7919u % 100003u), ACode % 5 == 0};
}

// Codes 0..ATaille-1 in a random order.
std::vector<uint32_t> Codes(int64_t ATaille) {
  std::vector<uint32_t> codes(static_cast<size_t>(ATaille));
  for (size_t i = 0; i < codes.size(); ++i) codes[i] = static_cast<uint32_t>(i);
  std::shuffle(codes.begin(), codes.end(), std::mt19937(1));
  return codes;
}

std::unique_ptr<TXiBanc> Construire(int64_t ATaille) {
  auto xi = CreerPossede<TXiBanc>();
  for (uint32_t code : Codes(ATaille)) xi->Creer(Ligne(code));
  xi->Lire();
  return xi;
}

// One table per size, built once and kept at that size by every benchmark.
TXiBanc& Table(int64_t ATaille) {
  static std::map<int64_t, std::unique_ptr<TXiBanc>> tables;
  auto& xi = tables[ATaille];
  if (!xi) xi = Construire(ATaille);
  return *xi;
}

void ParOp(benchmark::State& AEtat, int64_t AOperations) {
  AEtat.counters["par_op"] = benchmark::Counter(
      static_cast<double>(AOperations), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ConstruireTable(benchmark::State& AEtat) {
  for (auto _ : AEtat) benchmark::DoNotOptimize(Construire(AEtat.range(0)));
  ParOp(AEtat, AEtat.iterations() * AEtat.range(0));
}

void BM_Creer(benchmark::State& AEtat) {
  TXiBanc& xi = Table(AEtat.range(0));
  uint32_t prochain = 1u << 30;
  std::vector<uint32_t> crees(kLot);
  for (auto _ : AEtat) {
    for (auto& n : crees) n = xi.Creer(Ligne(prochain++));
    xi.Lire();
    AEtat.PauseTiming();
    for (uint32_t n : crees) xi.Supprimer(n);
    AEtat.ResumeTiming();
  }
  ParOp(AEtat, AEtat.iterations() * kLot);
}

void BM_Supprimer(benchmark::State& AEtat) {
  TXiBanc& xi = Table(AEtat.range(0));
  std::mt19937 alea(2);
  std::vector<TypeLigneBanc> supprimees(kLot);
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    std::vector<uint32_t> numeros;
    while (numeros.size() < kLot) {
      uint32_t n = 1 + alea() % xi.NumeroProchainArticle();
      if (xi.ArticleExiste(n) && std::find(numeros.begin(), numeros.end(), n) == numeros.end())
        numeros.push_back(n);
    }
    for (size_t i = 0; i < numeros.size(); ++i) supprimees[i] = xi.Donnees(numeros[i]);
    AEtat.ResumeTiming();
    for (uint32_t n : numeros) xi.Supprimer(n);
    xi.Lire();
    AEtat.PauseTiming();
    for (auto& ligne : supprimees) xi.Creer(ligne);
    xi.Lire();
    AEtat.ResumeTiming();
  }
  ParOp(AEtat, AEtat.iterations() * kLot);
}

// Changes the unique key, the grouping and the name of random rows.
void BM_Modifier(benchmark::State& AEtat) {
  TXiBanc& xi = Table(AEtat.range(0));
  std::mt19937 alea(3);
  uint32_t prochain = 1u << 31;
  for (auto _ : AEtat) {
    for (int32_t i = 0; i < kLot; ++i) {
      uint32_t n =
          xi.IndexCreation().NumeroParRang(1 + static_cast<int32_t>(alea() % xi.NombreArticles()));
      TypeLigneBanc ligne = Ligne(prochain++);
      ligne.Ident = xi.Donnees(n).Ident;
      xi.Modifier(n, ligne);
    }
    xi.Lire();
  }
  ParOp(AEtat, AEtat.iterations() * kLot);
}

void BM_ChercherParCode(benchmark::State& AEtat) {
  TXiBanc& xi = Table(AEtat.range(0));
  std::mt19937 alea(4);
  TypeLigneBanc cle{};
  for (auto _ : AEtat) {
    for (int32_t i = 0; i < kLot; ++i) {
      uint32_t n =
          xi.IndexCreation().NumeroParRang(1 + static_cast<int32_t>(alea() % xi.NombreArticles()));
      cle.Code = xi.Donnees(n).Code;
      benchmark::DoNotOptimize(xi.FParCode->ChercherNumero(cle));
    }
  }
  ParOp(AEtat, AEtat.iterations() * kLot);
}

void BM_ChercherParIdent(benchmark::State& AEtat) {
  TXiBanc& xi = Table(AEtat.range(0));
  std::mt19937 alea(5);
  for (auto _ : AEtat) {
    for (int32_t i = 0; i < kLot; ++i)
      benchmark::DoNotOptimize(xi.NumeroDIdent(1 + alea() % xi.DernierIdent()));
  }
  ParOp(AEtat, AEtat.iterations() * kLot);
}

// ---- Against a vector of rows with B-tree indexes, in the same run ------------------

#if CALVANE_BANC_BTREE
template <class K, class V>
using TArbreLimite = absl::btree_map<K, V>;
template <class K>
using TEnsembleLimite = absl::btree_set<K>;
#else
template <class K, class V>
using TArbreLimite = std::map<K, V>;
template <class K>
using TEnsembleLimite = std::set<K>;
#endif

// The same rows in a vector, with the same indexes as B-trees: by ident, by
// code (unique), by group then descending code, by the name's sort-key prefix
// for the rows that are not archived.
struct TLimiteTable {
  std::vector<TypeLigneBanc> Lignes;
  TArbreLimite<uint32_t, uint32_t> ParIdent;
  TArbreLimite<uint32_t, uint32_t> ParCode;
  TEnsembleLimite<std::tuple<int32_t, uint32_t, uint32_t>> ParGroupe;
  TEnsembleLimite<std::pair<uint64_t, uint32_t>> ParNom;

  explicit TLimiteTable(TXiBanc& AXi) {
    Lignes.reserve(AXi.NombreArticles());
    for (int32_t rang = 1; rang <= static_cast<int32_t>(AXi.NombreArticles()); ++rang) {
      Lignes.push_back(AXi.Donnees(AXi.IndexCreation().NumeroParRang(rang)));
      Placer(static_cast<uint32_t>(Lignes.size() - 1));
    }
  }
  void Placer(uint32_t ARang) {
    const TypeLigneBanc& l = Lignes[ARang];
    ParIdent.emplace(l.Ident, ARang);
    ParCode.emplace(l.Code, ARang);
    ParGroupe.emplace(l.Groupe, ~l.Code, ARang);
    if (!l.Archive) ParNom.emplace(ClePrefixeTri(l.Nom, 0), ARang);
  }
  void Modifier(uint32_t ARang, const TypeLigneBanc& ANouvelle) {
    const TypeLigneBanc& l = Lignes[ARang];
    if (ParCode.contains(ANouvelle.Code)) return;  // unique
    ParCode.erase(l.Code);
    ParGroupe.erase({l.Groupe, ~l.Code, ARang});
    if (!l.Archive) ParNom.erase({ClePrefixeTri(l.Nom, 0), ARang});
    Lignes[ARang] = ANouvelle;
    ParCode.emplace(ANouvelle.Code, ARang);
    ParGroupe.emplace(ANouvelle.Groupe, ~ANouvelle.Code, ARang);
    if (!ANouvelle.Archive) ParNom.emplace(ClePrefixeTri(ANouvelle.Nom, 0), ARang);
  }
};

void BM_ChercherParIdentContreBTree(benchmark::State& AEtat) {
  TXiBanc& xi = Table(AEtat.range(0));
  TLimiteTable limite(xi);
  std::mt19937 alea(5);
  std::vector<uint32_t> idents(1 << 16);
  for (auto& ident : idents) ident = 1 + alea() % xi.DernierIdent();
  size_t k = 0, kLimite = 0;
  uint64_t somme = 0;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        for (int32_t i = 0; i < kLot; ++i)
          somme += xi.NumeroDIdent(idents[k++ & (idents.size() - 1)]);
        benchmark::DoNotOptimize(somme);
      },
      [&] {
        for (int32_t i = 0; i < kLot; ++i) {
          auto trouve = limite.ParIdent.find(idents[kLimite++ & (idents.size() - 1)]);
          somme += trouve == limite.ParIdent.end() ? 0 : trouve->second + 1;
        }
        benchmark::DoNotOptimize(somme);
      });
  ParOp(AEtat, AEtat.iterations() * kLot);
}

void BM_ModifierContreBTree(benchmark::State& AEtat) {
  TXiBanc& xi = Table(AEtat.range(0));
  TLimiteTable limite(xi);
  std::mt19937 alea(3), aleaLimite(3);
  uint32_t prochain = 3u << 30, prochainLimite = 3u << 30;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        for (int32_t i = 0; i < kLot; ++i) {
          uint32_t n = xi.IndexCreation().NumeroParRang(
              1 + static_cast<int32_t>(alea() % xi.NombreArticles()));
          TypeLigneBanc ligne = Ligne(prochain++);
          ligne.Ident = xi.Donnees(n).Ident;
          xi.Modifier(n, ligne);
        }
        xi.Lire();
      },
      [&] {
        for (int32_t i = 0; i < kLot; ++i) {
          auto rang = static_cast<uint32_t>(aleaLimite() % limite.Lignes.size());
          TypeLigneBanc ligne = Ligne(prochainLimite++);
          ligne.Ident = limite.Lignes[rang].Ident;
          limite.Modifier(rang, ligne);
        }
      });
  ParOp(AEtat, AEtat.iterations() * kLot);
}

// The smoke run takes the smallest table only: the larger ones run the same code.
void Tailles(benchmark::internal::Benchmark* ABanc) {
  ABanc->Arg(10000);
  if (!banc::EnFumee()) ABanc->Arg(100000)->Arg(1000000);
  ABanc->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ConstruireTable)->Apply(Tailles)->Iterations(1);
BENCHMARK(BM_Creer)->Apply(Tailles);
BENCHMARK(BM_Supprimer)->Apply(Tailles);
BENCHMARK(BM_Modifier)->Apply(Tailles);
BENCHMARK(BM_ChercherParCode)->Apply(Tailles);
BENCHMARK(BM_ChercherParIdent)->Apply(Tailles);
BENCHMARK(BM_ChercherParIdentContreBTree)->Apply(Tailles)->UseManualTime();
BENCHMARK(BM_ModifierContreBTree)->Apply(Tailles)->UseManualTime();

}  // namespace
}  // namespace calvane
