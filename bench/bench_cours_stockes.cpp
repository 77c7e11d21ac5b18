// One million stored course rows read by the table's record serialiser and by
// a reader written by hand for the same layout; week-set unions per course in
// the timetable's map beside std::unordered_map.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <unordered_map>
#include <vector>

#include "foundation/serialisation/BinaryFormatter.h"
#include "schooldata/collections/DomaineParHache.h"
#include "storage/tables/cours/RuzTableMrv_Cours.h"

namespace {

using namespace calvane;

constexpr int32_t KNombreLignes = 1000000;

// The rows are made once, at the first call, and both readers get the same bytes. Each benchmark
// calls this before its loop, so the making is not timed.
const std::string& Lignes() {
  static const std::string octets = [] {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    TypeRuzCours ruz;
    ruz.DomaineCours = TypeDomaine::Plein();
    for (int32_t i = 0; i < KNombreLignes; ++i) {
      ruz.Ident = static_cast<uint32_t>(i + 1);
      // Places run from 0 to 39, which add up to 780. Over 25,000 such rounds, a full read of the
      // million rows sums to 19,500,000.
      ruz.Place = static_cast<uint32_t>(i % 40);
      TSerialiseurArticle::De<TypeRuzCours>().Ecrire(formateur, &ruz);
    }
    // The bytes are copied into a string of their own because the stream ends with this lambda.
    return std::string(flux.Octets());
  }();
  return octets;
}

void BM_LectureParSerialiseur(benchmark::State& AEtat) {
  const std::string& octets = Lignes();
  const TSerialiseurArticle& serialiseur = TSerialiseurArticle::De<TypeRuzCours>();
  for (auto _ : AEtat) {
    // A new stream for each iteration, so that reading starts again at the first row.
    TMemoryStream flux(octets);
    TBinaryFormatter formateur(flux);
    TypeRuzCours ruz;
    uint64_t somme = 0;
    for (int32_t i = 0; i < KNombreLignes; ++i) {
      serialiseur.Lire(formateur, &ruz);
      // Summing one field and handing the sum to DoNotOptimize keeps the compiler from dropping
      // the reads as unused.
      somme += ruz.Place;
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_LectureParSerialiseur)->Unit(benchmark::kMillisecond)->Iterations(1);

// Takes as many raw bytes as T occupies in memory. It therefore suits only types stored exactly as
// they lie in memory, with no length or pointer inside.
template <class T>
void Lire(IFormatter& AFormateur, T& AValeur) {
  AFormateur.LireOctets(&AValeur, sizeof(T));
}

void BM_LectureALaMain(benchmark::State& AEtat) {
  const std::string& octets = Lignes();
  for (auto _ : AEtat) {
    TMemoryStream flux(octets);
    TBinaryFormatter formateur(flux);
    TypeRuzCours r;
    uint64_t somme = 0;
    for (int32_t i = 0; i < KNombreLignes; ++i) {
      // These reads must follow the serialiser's order and widths, since nothing here marks where
      // a field starts. One field left out, or changed in size, would shift those after it, and
      // Place, the tenth read, would give a wrong sum.
      Lire(formateur, r.Ident);
      Lire(formateur, r.IdentificateurBaseZav);
      Lire(formateur, r.IdentZAV);
      Lire(formateur, r.StatutCours);
      Lire(formateur, r.ChoixSemaine);
      Lire(formateur, r.DomaineCours);
      Lire(formateur, r.DomainePotentiel);
      Lire(formateur, r.DomaineAppel);
      Lire(formateur, r.DomaineAppelSaisieProf);
      Lire(formateur, r.Place);
      Lire(formateur, r.Duree);
      Lire(formateur, r.IdentLibelle);
      Lire(formateur, r.Etat);
      Lire(formateur, r.Periode);
      Lire(formateur, r.RaisonEchec);
      Lire(formateur, r.ModeRepartition);
      Lire(formateur, r.ModeRepartitionReel);
      Lire(formateur, r.Parente);
      Lire(formateur, r.IdentifiantCours);
      Lire(formateur, r.ModaliteDElection);
      Lire(formateur, r.AvecInterClasse);
      Lire(formateur, r.InfosCours);
      Lire(formateur, r.DerniereModif);
      Lire(formateur, r.Fractionnable);
      Lire(formateur, r.IdentMatiere);
      Lire(formateur, r.IdentSite);
      Lire(formateur, r.IdentPonderation);
      Lire(formateur, r.IdentAlternance);
      Lire(formateur, r.IdentModalite);
      Lire(formateur, r.IdentCalendrier);
      Lire(formateur, r.CoursFilsVolatiles);
      Lire(formateur, r.StatusExportationCalVane);
      Lire(formateur, r.StatutExportationSTSWEB);
      Lire(formateur, r.CoEnseignement);
      Lire(formateur, r.PersonnaliseForce);
      Lire(formateur, r.ImpressionMonoBloc);
      Lire(formateur, r.ImpressionSeancesProfs);
      Lire(formateur, r.VerrouJaune);
      somme += r.Place;
    }
    benchmark::DoNotOptimize(somme);
  }
}
BENCHMARK(BM_LectureALaMain)->Unit(benchmark::kMillisecond)->Iterations(1);

std::vector<std::pair<uint32_t, TypeDomaine>> Ajouts() {
  std::vector<std::pair<uint32_t, TypeDomaine>> ajouts(1000000);
  // The fixed seed gives both union benchmarks the same million additions in the same order.
  std::mt19937 hasard(5);
  for (auto& [cle, domaine] : ajouts) {
    // Keys range from 0 to 19,999, so each gets about 50 additions: most of the work is merging
    // into a key already there.
    cle = hasard() % 20000;
    // The remainder plus one gives weeks 1 to 52: a draw of 51 gives week 52, a draw of 52 gives
    // week 1.
    domaine.AjouterSemaine(static_cast<int32_t>(hasard() % 52 + 1));
  }
  return ajouts;
}

void BM_UnionsDomainePar(benchmark::State& AEtat) {
  const auto ajouts = Ajouts();
  for (auto _ : AEtat) {
    // Made inside the loop so that each iteration starts empty. The starting size of 300 is the
    // one given to the standard map below, far under the 20,000 keys to come.
    TDomaineParHache<uint32_t> domaines(300);
    for (const auto& [cle, domaine] : ajouts) domaines.AddDomaine(cle, domaine);
    benchmark::DoNotOptimize(domaines.Count());
  }
}
BENCHMARK(BM_UnionsDomainePar)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_UnionsUnorderedMap(benchmark::State& AEtat) {
  const auto ajouts = Ajouts();
  for (auto _ : AEtat) {
    std::unordered_map<uint32_t, TypeDomaine> domaines(300);
    // The brackets insert a default week set for a key not yet seen, so first and later additions
    // take the same path. Growing past the 300 starting buckets is part of the measured time.
    for (const auto& [cle, domaine] : ajouts) domaines[cle].AjouterDomaine(domaine);
    benchmark::DoNotOptimize(domaines.size());
  }
}
BENCHMARK(BM_UnionsUnorderedMap)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
