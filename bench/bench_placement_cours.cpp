// Placing on a generated school of 1,500 pupils (50 classes of 30, some 30 courses a week
// each) whose base has its calculation objects open and a relaxation on.
// - One course evaluated over every place and week on the relaxed grid, beside the plain grid
//   ("ratio", expected at most 1.5) and beside a linear scan of its resources' courses
//   ("ratio_balayage").
// - A course of two places placed by the placement service where two courses of its teachers
//   stand in the way, which it pushes out, undone after each run: p50 and p99 of the
//   placement beside one evaluation of the course at that place ("ratio_p50", expected at
//   most 3).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "timetable/violations/MrvValeursPlacesAssouplies.h"

namespace {

using namespace calvane;

// The course to place covers two places from here, 42 and 43; the constructor sets one blocking
// course on each.
constexpr uint32_t kPlace = 42;

// One school serves both benchmarks. The member order matters: the image and the services are
// built on demo's base, so demo is declared first and destroyed last.
struct TEcolePlacement {
  TEcolePlacement() : demo(50, 30) {
    demo.Enrichir(1);
    image = std::make_unique<essai::TBaseEtImageDemo>(*demo.FBase, TypeVersion{24, 0, 0, 0});
    CreerCompteursVerrouillagesMorvex(*demo.FBase);
    semaines = essai::SemainesBaseXiMrv(1, 40);
    auto& base = *demo.FBase;
    auto& ruz = *image->Ruz;
    // The relaxation is switched on before the caches are installed further down;
    // BM_EvaluationAssouplie gives up when they offer no relaxation object.
    auto& calculateur = ParametresDeBase<TParametresCalculateur>(base);
    calculateur.SetAssouplissementActif(aspMaxHoraireProf, true);
    calculateur.SetAssouplissementNbViolations(aspMaxHoraireProf, 1);
    calculateur.SetAssouplissementSeuil1(aspMaxHoraireProf, 1);
    Placement = TServiceInvocable::CreerService<TServicePlacementCoursDirect>(Liste, ruz, base);
    TServiceInvocable::CreerService<TServiceCoursDirect>(Liste, ruz, base);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(Liste, ruz, base);
    TServiceInvocable::CreerService<TAPICoursNormal>(Liste, 0u, ruz, base);
    // The course to place and, at its place, one course of each of its two teachers.
    const uint32_t premier = Professeur("BANC1");
    const uint32_t second = Professeur("BANC2");
    // Left unplaced: its row carries place 50, not the target 42, and its set of weeks is empty
    // until Placer runs.
    APlacer = Cours(2, APoser, 5 * 10);
    Lien(APlacer, premier);
    Lien(APlacer, second);
    // Each blocker lasts one place and belongs to a different teacher, so a placement at 42 meets
    // the first through one teacher at 42 and the second through the other at 43.
    Lien(Cours(1, Pose, kPlace), premier);
    Lien(Cours(1, Pose, kPlace + 1), second);
    auto& cours = demo.Table<TXiCours>();
    // Takes the first placed simple course in the table's order. Evalue would stay 0 if none
    // qualified.
    for (uint32_t numero : cours.ListeNumeros().Items()) {
      const TypeCours& ligne = cours.Donnees(numero);
      if (ligne.Etat == Pose && ligne.Parente == CoursSimple && numero != APlacer) {
        Evalue = numero;
        break;
      }
    }
    TMrvCachesCalcul& caches = TMrvCachesCalcul::Installer(base, ruz, false);
    // The school is generated in memory, so the two end-of-load events are sent by hand, once all
    // courses and links exist.
    caches.SurEvenementRuzBase(ruz, TypeEvenementRuzBase::evt_FinLectureDonnees);
    caches.SurEvenementRuzBase(ruz, TypeEvenementRuzBase::evt_FinLectureBase);
    Caches = &caches;
    Annuel.InitAnnuel(true);
    Info = ParametresDeBase<TParametresGrille>(base).GetInfoGrilleCalcul();
  }
  // Runs before any member is destroyed, so the list is emptied while the base and the image its
  // services were created on still stand.
  ~TEcolePlacement() { Liste.Vider(); }

  uint32_t Professeur(const std::string& ANom) {
    auto& professeurs = demo.Table<TXiProfesseur>();
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Ident = professeurs.NouvelIdent();
    ligne.Nom = ANom;
    ligne.NombreDOccurences = 1;
    return professeurs.TCustomXi::Creer(&ligne);
  }
  // A placed course occupies all of semaines at once; any other state gets the same potential
  // weeks but an empty set of occupied ones, which keeps it out of the count in Balayage.
  uint32_t Cours(uint32_t ADuree, TypeEtatCours AEtat, uint32_t APlace) {
    auto& cours = demo.Table<TXiCours>();
    TypeCours ligne = cours.NouvelArticle();
    ligne.Duree = ADuree;
    ligne.Periode = AEtat == Pose ? SemaineAB : SemaineQ;
    ligne.DomainePotentiel = semaines;
    ligne.DomaineCours = AEtat == Pose ? semaines : TypeDomaine();
    if (AEtat == Pose) ligne.ChoixSemaine = {S1, S2};
    ligne.Etat = AEtat;
    ligne.Place = APlace;
    ligne.IdentifiantCours = cours.NouvelIdentifiantCours();
    const uint32_t numero = cours.Creer(ligne);
    // The course is its own father, and its number is known only after Creer. The row is read back
    // first so that Modifier starts from what the table stored.
    ligne = cours.Donnees(numero);
    ligne.NumeroCoursPere = numero;
    cours.Modifier(numero, ligne);
    return numero;
  }
  void Lien(uint32_t ACours, uint32_t AProfesseur) {
    auto& liens = demo.Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.NumeroCours = ACours;
    lien.GenreRessource = TypeGenreRessource::Professeur;
    lien.NumeroRessource = AProfesseur;
    lien.DomaineRelation = semaines;
    liens.Creer(lien);
  }
  // For every start and week, whether a course of one of the course's resources is there:
  // each such course read again.
  size_t Balayage(uint32_t ANumero) {
    auto& cours = demo.Table<TXiCours>();
    auto& relations = demo.Table<TXiRelationCoursRessource>();
    // A zero duration counts as 1; otherwise the overlap test below would miss a course that
    // begins exactly at debut.
    const uint32_t duree = std::max<uint32_t>(cours.Donnees(ANumero).Duree, 1);
    size_t occupes = 0;
    for (uint32_t relation : relations.NumerosDeCours(ANumero)) {
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      // The list of links is fetched once per resource; what the inner loops repeat is the reading
      // of the link and course rows.
      const std::vector<uint32_t> autres =
          relations.NumerosDeRessource(lien.GenreRessource, lien.NumeroRessource);
      for (uint32_t debut = 0; debut < Info.PlacesParSemaine; ++debut)
        for (int32_t semaine = 1; semaine <= 52; ++semaine) {
          if (!semaines.Contient(semaine)) continue;
          for (uint32_t autre : autres) {
            const TypeRelationCoursRessource& sien = relations.Donnees(autre);
            if (sien.NumeroCours == ANumero || !sien.DomaineRelation.Contient(semaine)) continue;
            const TypeCours& ligne = cours.Donnees(sien.NumeroCours);
            if (!ligne.DomaineCours.Contient(semaine)) continue;
            // Two half-open spans overlap. With duree 2 and a one-place course at 43, starts 42
            // and 43 count, while 41 (43 < 43) and 44 (44 < 44) do not. A course sharing two
            // resources is counted once for each.
            if (ligne.Place < debut + duree && debut < ligne.Place + ligne.Duree) ++occupes;
          }
        }
    }
    return occupes;
  }

  essai::TEcoleDemoEssai demo;
  std::unique_ptr<essai::TBaseEtImageDemo> image;
  TListeProxiesServicesInvocables Liste;
  TRef<TServicePlacementCoursDirect> Placement;
  TMrvCachesCalcul* Caches = nullptr;
  TypeDomaine semaines;
  TypeDateEffet Annuel;
  TypeInfoGrilleCalcul Info;
  uint32_t APlacer = 0;
  uint32_t Evalue = 0;
};

// Built on the first call, outside the timed sections, then shared: a benchmark that changes the
// base has to undo it for the next one.
TEcolePlacement& Ecole() {
  static TEcolePlacement ecole;
  return ecole;
}

void BM_EvaluationAssouplie(benchmark::State& AEtat) {
  TEcolePlacement& ecole = Ecole();
  TJeuDeContraintesCours* jeu = ecole.Caches->JeuDeContraintesCours();
  if (!jeu || !ecole.Caches->Assouplissements()) {
    AEtat.SkipWithError("calculation objects closed");
    return;
  }
  // Both grids go through this same call, so the ratio reflects only the kind of TValeursPlaces
  // passed in.
  auto evaluer = [&](TValeursPlaces& AValeurs) {
    jeu->AppliquerContraintesCoursNumero(ecole.Annuel, ecole.Evalue, ecole.semaines,
                                         meEvaluerCoursPlacesPossibles, nullptr, nullptr, {},
                                         AValeurs, cModeManuel);
  };
  std::vector<double> assouplies;
  std::vector<double> simples;
  std::vector<double> balayages;
  for (auto _ : AEtat) {
    // The grid is built inside the timed lambda, here and in simple, so its construction is part
    // of the cost compared.
    auto assouplie = [&] {
      TValeursPlacesAssouplies valeurs(*ecole.demo.FBase, ecole.Caches->Assouplissements());
      evaluer(valeurs);
    };
    auto simple = [&] {
      TValeursPlaces valeurs(ecole.Info);
      evaluer(valeurs);
    };
    auto balayage = [&] { benchmark::DoNotOptimize(ecole.Balayage(ecole.Evalue)); };
    // The three measures follow each other within one iteration, so a slow spell of the machine
    // tends to touch them all. Only the relaxed one is reported as the benchmark's time.
    const double temps = banc::Chronometrer(assouplie);
    AEtat.SetIterationTime(temps);
    assouplies.push_back(temps);
    simples.push_back(banc::Chronometrer(simple));
    balayages.push_back(banc::Chronometrer(balayage));
  }
  // Medians keep one disturbed run from shifting the ratios.
  const double assouplie = banc::Mediane(assouplies);
  const double simple = banc::Mediane(simples);
  const double balayage = banc::Mediane(balayages);
  AEtat.counters["simple_us"] = simple * 1e6;
  AEtat.counters["balayage_us"] = balayage * 1e6;
  // A relaxed median of 3 ms over a plain one of 2 ms gives 1.5; 0 means the divisor measured
  // nothing.
  AEtat.counters["ratio"] = simple > 0 ? assouplie / simple : 0;
  AEtat.counters["ratio_balayage"] = balayage > 0 ? assouplie / balayage : 0;
}
BENCHMARK(BM_EvaluationAssouplie)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(20, 1));

void BM_PlacerAvecDeuxGenants(benchmark::State& AEtat) {
  TEcolePlacement& ecole = Ecole();
  TJeuDeContraintesCours* jeu = ecole.Caches->JeuDeContraintesCours();
  if (!jeu) {
    AEtat.SkipWithError("calculation objects closed");
    return;
  }
  std::vector<double> placements;
  std::vector<double> evaluations;
  size_t genants = 0;
  for (auto _ : AEtat) {
    TRef<ITransactionBase> essai;
    // Opened before the clock starts and rolled back after it stops, so neither is timed. Without
    // the rollback the next iteration would find the course already placed and its blockers gone.
    ecole.demo.FBase->CreerTransaction(false, essai);
    auto placer = [&] {
      std::vector<uint32_t> cousins;
      uint32_t fractionne = 0;
      TypeRefus refus;
      ecole.Placement->Placer(ecole.Annuel, ecole.APlacer, kPlace, SemaineAB, 0, ecole.semaines,
                              TypeDomaine(), {}, cousins, fractionne, refus);
      // Overwritten at each run, so the counter shows the last one.
      genants = cousins.size();
    };
    const double temps = banc::Chronometrer(placer);
    if (essai) essai->Rollback();
    AEtat.SetIterationTime(temps);
    placements.push_back(temps);
    // Timed after the rollback, so the evaluation sees the same blocked place that Placer started
    // from.
    auto evaluer = [&] {
      TValeursPlaces valeurs(ecole.Info);
      jeu->DiagnosticCoursAPlaceUnique(ecole.Annuel, ecole.APlacer, ecole.semaines, kPlace, valeurs,
                                       {}, nullptr, nullptr, cModeManuel, nullptr);
    };
    evaluations.push_back(banc::Chronometrer(evaluer));
  }
  std::vector<double> tries = placements;
  std::sort(tries.begin(), tries.end());
  // With 30 runs this is index 15, the sixteenth fastest.
  const double p50 = tries[tries.size() / 2];
  // 30 * 99 / 100 gives index 29, the slowest run; up to 100 runs the p99 is simply the maximum.
  const double p99 = tries[std::min(tries.size() - 1, tries.size() * 99 / 100)];
  const double evaluation = banc::Mediane(evaluations);
  AEtat.counters["genants"] = static_cast<double>(genants);
  AEtat.counters["p50_us"] = p50 * 1e6;
  AEtat.counters["p99_us"] = p99 * 1e6;
  AEtat.counters["evaluation_us"] = evaluation * 1e6;
  AEtat.counters["ratio_p50"] = evaluation > 0 ? p50 / evaluation : 0;
  AEtat.counters["ratio_p99"] = evaluation > 0 ? p99 / evaluation : 0;
}
BENCHMARK(BM_PlacerAvecDeuxGenants)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(30, 1));

}  // namespace
