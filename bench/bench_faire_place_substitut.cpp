// On a generated 1,500-pupil school (50 classes of 30, some 30 courses a week each, over 40
// weeks): room made, forced, for a one-week substitute of three classes at a place where
// each of the three has a course, every run rolled back; the median and 99th percentile of
// one making room over the repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"

namespace {

using namespace calvane;

// Times one forced making of room per iteration on a demo school that is built once and shared
// through a function static. The constructor wires the services to the base and its image, scans
// the tables for a place where three courses of one class each meet, and creates there a
// substitute linked to these classes. The benchmark opens a transaction, calls the direct
// substitute service and rolls back, so that the next iteration meets the same occupied place. A
// substitute number left at 0 means that the scan found no such place, and the benchmark then
// stops with an error.
struct TEcoleFairePlace {
  TEcoleFairePlace() {
    demo.Enrichir(1);
    CreerCompteursVerrouillagesMorvex(*demo.FBase);
    TServiceInvocable::CreerService<TServiceCoursDirect>(liste, *image.Ruz, *demo.FBase);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(liste, *image.Ruz, *demo.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(liste, *image.Ruz, *demo.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCours>(liste, *image.Ruz, *demo.FBase);
    TServiceInvocable::CreerService<TServiceCoursLocal>(liste, *image.Ruz, *demo.FBase);
    TServiceInvocable::CreerService<TAPICoursNormal>(liste, 0u, *image.Ruz, *demo.FBase);
    TServiceInvocable::CreerService<TAPISubstitut>(liste, 0u, *image.Ruz, *demo.FBase);
    direct =
        TServiceInvocable::CreerService<TServiceSubstitutDirect>(liste, *image.Ruz, *demo.FBase);
    // This one week filters the courses below, dates the substitute and is handed to the measured
    // call, so it has to be set before the scan.
    semaine.AjouterSemaine(5);
    // A place where three classes each have a simple placed course of one class.
    auto& cours = demo.Table<TXiCours>();
    auto& relations = demo.Table<TXiRelationCoursRessource>();
    std::map<uint32_t, std::vector<uint32_t>> classesParPlace;
    for (uint32_t numero : cours.ListeNumeros().Items()) {
      const TypeCours& ligne = cours.Donnees(numero);
      if (!ligne.EstPlace() || ligne.Parente != CoursSimple || !ligne.DomaineCours.Contient(5))
        continue;
      // A course with several classes, or with none, is left out, so each entry under a place
      // stands for one course and its single class.
      const auto classes = relations.RessourcesDeCoursDeGenre(numero, Classe, semaine).Items();
      if (classes.size() == 1) classesParPlace[ligne.Place].push_back(classes.front());
    }
    // The map is ordered by place, so the lowest place that qualifies wins, and the break leaves
    // after creating one substitute.
    for (const auto& [place, classes] : classesParPlace)
      if (classes.size() >= 3) {
        lieu = place;
        TypeCours substitut = cours.NouvelArticle();
        substitut.StatutCours = EnseignementRemplacement;
        substitut.Place = place;
        substitut.Duree = 1;
        substitut.Etat = Pose;
        substitut.Periode = SemaineAB;
        substitut.ChoixSemaine = {S1, S2};
        substitut.DomaineCours = semaine;
        substitut.DomainePotentiel = semaine;
        numeroSubstitut = cours.Creer(substitut);
        // Only the first three entries are linked: at a place with five, indexes 3 and 4 stay out
        // of the substitute.
        for (size_t i = 0; i < 3; ++i) demo.Lien(numeroSubstitut, Classe, classes[i]);
        break;
      }
  }
  ~TEcoleFairePlace() { liste.Vider(); }
  // The image is initialised from this member's base, so the demo must stay declared before it;
  // destruction then runs the other way round.
  essai::TEcoleDemoEssai demo{50, 30};
  essai::TBaseEtImageDemo image{*demo.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables liste;
  TRef<TServiceSubstitutDirect> direct;
  TypeDomaine semaine;
  uint32_t lieu = 0;
  uint32_t numeroSubstitut = 0;
};

TEcoleFairePlace& EcoleFairePlace() {
  static TEcoleFairePlace ecole;
  return ecole;
}

void BM_FairePlaceTroisGenants(benchmark::State& AEtat) {
  TEcoleFairePlace& ecole = EcoleFairePlace();
  if (ecole.numeroSubstitut == 0) {
    AEtat.SkipWithError("pas de place à trois classes");
    return;
  }
  std::vector<double> durees;
  for (auto _ : AEtat) {
    TRef<ITransactionBase> transaction;
    ecole.demo.FBase->CreerTransaction(false, transaction);
    // The clock starts once the transaction is open and stops before the rollback, so the
    // percentiles leave both out, while the library's own time for an iteration includes them.
    const auto debut = std::chrono::steady_clock::now();
    ecole.direct->FairePlace(ecole.numeroSubstitut, ecole.semaine, ecole.lieu, 1,
                             cForcerSemainesSaufVerrouillees, {}, false, false);
    durees.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut)
            .count());
    if (transaction) transaction->Rollback();
  }
  std::sort(durees.begin(), durees.end());
  if (!durees.empty()) {
    // For an even number of runs this is the upper of the two middle values: with 10 runs, index
    // 5, the sixth smallest.
    AEtat.counters["p50_us"] = durees[durees.size() / 2];
    // With 200 runs the index is 198; up to 100 runs it falls on the last one, so the figure is
    // then the slowest run.
    AEtat.counters["p99_us"] = durees[std::min(durees.size() - 1, durees.size() * 99 / 100)];
  }
}
BENCHMARK(BM_FairePlaceTroisGenants)->Unit(benchmark::kMicrosecond);

}  // namespace
