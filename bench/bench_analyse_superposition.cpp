// On generated schools of 500, 1,500 and 3,000 pupils (classes of 30, some 30
// courses a week each, over 40 weeks): the overlap analysis of every placed
// course at its own place, beside a plain scan of every course-resource
// relation for the courses sharing a resource and meeting it in time; a
// free-slot search for 1 to 6 teachers (median and 99th percentile over
// repetitions), beside reading again, for every place, week and teacher, each
// of the teacher's courses; and the teachers that could join one placed
// course, beside a direct reading of every teacher's courses (with a fingerprint of
// their reasons), on the bare school and on one whose calculation caches follow
// its tables, as the server's do. Each prints the allocations of one run after
// the warm-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "bench/CompteurAllocations.h"
#include "bench/TailleBanc.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/candidats/MrvDiagnosticRessourcesDeCours.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/creneaux/MrvCreneauLibre.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"

namespace {

using namespace calvane;

struct TEcole {
  explicit TEcole(int32_t AClasses) : demo(AClasses, 30) {
    demo.Enrichir(1);
    semaines = essai::SemainesBaseXiMrv(1, 40);
    auto& cours = demo.Table<TXiCours>();
    for (uint32_t numero : cours.ListeNumeros().Items()) {
      const TypeCours& ligne = cours.Donnees(numero);
      if ((ligne.Etat == Pose || ligne.Etat == Impose) && ligne.Parente == CoursSimple)
        places.push_back(numero);
    }
  }
  essai::TEcoleDemoEssai demo;
  TypeDomaine semaines;
  std::vector<uint32_t> places;
  // The queries the searches read, made once for the school.
  std::unique_ptr<essai::TBaseEtImageDemo> image;
};

void AvecImage(TEcole& AEcole) {
  if (!AEcole.image)
    AEcole.image =
        std::make_unique<essai::TBaseEtImageDemo>(*AEcole.demo.FBase, TypeVersion{24, 0, 0, 0});
}

TEcole& Ecole(int32_t AClasses) {
  static std::map<int32_t, std::unique_ptr<TEcole>> ecoles;
  auto& ecole = ecoles[AClasses];
  if (!ecole) ecole = std::make_unique<TEcole>(AClasses);
  return *ecole;
}

// A school of its own whose calculation caches are open and follow the
// tables, as the server installs them on the base it serves: every change of
// a course or a relation, a trial's included, reaches them.
TEcole& EcoleAvecCaches(int32_t AClasses) {
  static std::map<int32_t, std::unique_ptr<TEcole>> ecoles;
  auto& ecole = ecoles[AClasses];
  if (!ecole) {
    ecole = std::make_unique<TEcole>(AClasses);
    AvecImage(*ecole);
    TRuzBase& image = *ecole->image->Ruz;
    TMrvCachesCalcul& caches = TMrvCachesCalcul::Installer(*ecole->demo.FBase, image, true);
    caches.SurEvenementRuzBase(image, TypeEvenementRuzBase::evt_FinLectureDonnees);
    caches.SurEvenementRuzBase(image, TypeEvenementRuzBase::evt_FinLectureBase);
  }
  return *ecole;
}

void BM_AnalyseDeChaqueCoursPose(benchmark::State& AEtat) {
  TEcole& ecole = Ecole(static_cast<int32_t>(AEtat.range(0)));
  auto& cours = ecole.demo.Table<TXiCours>();
  TAnalyseurSuperposition analyseur(*ecole.demo.FBase, TypeDateEffet{}, cAnalyseNormauxZavAnnuel,
                                    cAnnulationsModeNormal);
  auto analyser = [&] {
    size_t genants = 0;
    for (uint32_t numero : ecole.places) {
      const TypeCours& ligne = cours.Donnees(numero);
      analyseur.ChercherGenants(
          numero, CreerPlaceEtDuree(ligne.Place, ligne.Duree, ligne.Periode, ecole.semaines), {});
      genants += analyseur.GetListeGenantsSimples().size();
    }
    benchmark::DoNotOptimize(genants);
  };
  analyser();
  const int64_t avant = banc::GAllocations;
  analyser();
  const int64_t allocations = banc::GAllocations - avant;
  for (auto _ : AEtat) analyser();
  AEtat.counters["cours"] = static_cast<double>(ecole.places.size());
  AEtat.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_AnalyseDeChaqueCoursPose)
    ->Arg(banc::TailleBanc(17, 2))
    ->Arg(banc::TailleBanc(50, 2))
    ->Arg(banc::TailleBanc(100, 2))
    ->Unit(benchmark::kMillisecond);

// Every relation read for every placed course: what the analyser avoids.
void BM_BalayageDeToutesLesRelations(benchmark::State& AEtat) {
  TEcole& ecole = Ecole(static_cast<int32_t>(AEtat.range(0)));
  auto& cours = ecole.demo.Table<TXiCours>();
  auto& relations = ecole.demo.Table<TXiRelationCoursRessource>();
  const std::vector<uint32_t> toutes = relations.ListeNumeros().Items();
  for (auto _ : AEtat) {
    size_t genants = 0;
    for (uint32_t numero : ecole.places) {
      const TypeCours& etudie = cours.Donnees(numero);
      std::vector<TypeGenreRessourceEtNumero> siennes;
      for (uint32_t relation : relations.NumerosDeCours(numero))
        siennes.push_back({relations.Donnees(relation).GenreRessource,
                           relations.Donnees(relation).NumeroRessource});
      for (uint32_t relation : toutes) {
        const TypeRelationCoursRessource& ligne = relations.Donnees(relation);
        if (ligne.NumeroCours == numero) continue;
        if (std::find(siennes.begin(), siennes.end(),
                      TypeGenreRessourceEtNumero{ligne.GenreRessource, ligne.NumeroRessource}) ==
            siennes.end())
          continue;
        const TypeCours& autre = cours.Donnees(ligne.NumeroCours);
        if (autre.Place < etudie.Place + etudie.Duree && etudie.Place < autre.Place + autre.Duree)
          ++genants;
      }
    }
    benchmark::DoNotOptimize(genants);
  }
  AEtat.counters["relations"] = static_cast<double>(toutes.size());
}
BENCHMARK(BM_BalayageDeToutesLesRelations)
    ->Arg(banc::TailleBanc(17, 2))
    ->Arg(banc::TailleBanc(50, 2))
    ->Arg(banc::TailleBanc(100, 2))
    ->Unit(benchmark::kMillisecond);

// The teachers of the free-slot searches: the first ones of the school.
TypeEnsembleGenreRessourceEtNumero Professeurs(TEcole& AEcole, int64_t ANombre) {
  TypeEnsembleGenreRessourceEtNumero ressources;
  auto& professeurs = AEcole.demo.Table<TXiProfesseur>();
  for (uint32_t numero : professeurs.ListeNumeros().Items()) {
    if (ressources.Count() == ANombre) break;
    if (professeurs.Donnees(numero).Nom.rfind("Prof ", 0) == 0)
      ressources.Ajouter({Professeur, numero});
  }
  return ressources;
}

// The places of the week at which every teacher is free on every week:
// each teacher's courses read again for each place and week.
size_t PlacesLibresDirectes(TEcole& AEcole, const TypeEnsembleGenreRessourceEtNumero& ARessources) {
  auto& cours = AEcole.demo.Table<TXiCours>();
  auto& relations = AEcole.demo.Table<TXiRelationCoursRessource>();
  const uint32_t places = ParametresDeBase<TParametresGrille>(*AEcole.demo.FBase)
                              .GetInfoGrilleCalcul()
                              .PlacesParSemaine;
  size_t libres = 0;
  for (uint32_t place = 0; place < places; ++place) {
    bool libre = true;
    for (int32_t semaine = 1; libre && semaine <= 40; ++semaine)
      for (int32_t i = 0; libre && i < ARessources.Count(); ++i)
        for (uint32_t relation : relations.NumerosDeRessource(Professeur, ARessources[i].Numero)) {
          const TypeRelationCoursRessource& lien = relations.Donnees(relation);
          const TypeCours& autre = cours.Donnees(lien.NumeroCours);
          if ((autre.Etat == Pose || autre.Etat == Impose) &&
              lien.DomaineRelation.Contient(semaine) && autre.DomaineCours.Contient(semaine) &&
              autre.Place <= place && place < autre.Place + std::max<uint32_t>(autre.Duree, 1)) {
            libre = false;
            break;
          }
        }
    if (libre) ++libres;
  }
  return libres;
}

void BM_CreneauxLibresDeProfesseurs(benchmark::State& AEtat) {
  TEcole& ecole = Ecole(static_cast<int32_t>(AEtat.range(0)));
  AvecImage(ecole);
  auto contexte = std::make_unique<TContexteContraintesCours>(*ecole.demo.FBase, true);
  contexte->InfoBase = ParametresDeBase<TParametresGrille>(*ecole.demo.FBase).GetInfoGrilleCalcul();
  TJeuDeContraintesSubstitut jeu(*ecole.demo.FBase, nullptr, std::move(contexte), {});
  const TypeEnsembleGenreRessourceEtNumero ressources = Professeurs(ecole, AEtat.range(1));
  TypeDiagnostics nonLibres{DiagOccupe, DiagOccupeVerrouilleDure, DiagAbsenceRessource};
  TCreneauxLibres recherche(*ecole.demo.FBase);
  TypeEnsembleGenreRessourceEtNumero incompatibles;
  auto chercher = [&] {
    recherche.Chercher(&jeu, ecole.semaines, ressources, 1, nonLibres, 0, {}, false, incompatibles);
    benchmark::DoNotOptimize(recherche.GetInfosPlaces(12).NombreRessourcesLibres);
  };
  chercher();
  const int64_t avant = banc::GAllocations;
  chercher();
  const int64_t allocations = banc::GAllocations - avant;
  const auto debut = std::chrono::steady_clock::now();
  for (auto _ : AEtat) chercher();
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  const auto debutDirect = std::chrono::steady_clock::now();
  benchmark::DoNotOptimize(PlacesLibresDirectes(ecole, ressources));
  const double secondesDirect =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debutDirect).count();
  AEtat.counters["allocations"] = static_cast<double>(allocations);
  AEtat.counters["ratio_direct"] =
      secondes > 0 ? secondesDirect / (secondes / static_cast<double>(AEtat.iterations())) : 0;
}
BENCHMARK(BM_CreneauxLibresDeProfesseurs)
    ->ArgsProduct({{banc::TailleBanc(17, 2), banc::TailleBanc(50, 2), banc::TailleBanc(100, 2)},
                   {1, 2, 3, 4, 5, 6}})
    ->Repetitions(banc::TailleBanc(9, 1))
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("p99",
                        [](const std::vector<double>& AValeurs) {
                          std::vector<double> triees = AValeurs;
                          std::sort(triees.begin(), triees.end());
                          return triees[(triees.size() * 99) / 100];
                        })
    ->Unit(benchmark::kMillisecond);

// Every candidate with each of his reasons, folded into 32 bits (FNV-1a): a change that
// speeds the candidates up must print the same figure.
uint32_t EmpreinteCandidats(const TDiagnosticsParCandidat& ACandidats) {
  uint32_t empreinte = 2166136261u;
  auto melanger = [&](uint32_t AValeur) {
    for (int32_t octet = 0; octet < 4; ++octet) {
      empreinte ^= (AValeur >> (8 * octet)) & 0xFFu;
      empreinte *= 16777619u;
    }
  };
  for (const auto& [candidat, raisons] : ACandidats) {
    melanger(candidat);
    for (int32_t raison = TypeDiagnostics::kMin; raison <= TypeDiagnostics::kMax; ++raison)
      if (raisons.Contient(static_cast<TypeDiagnostic>(raison)))
        melanger(static_cast<uint32_t>(raison));
    melanger(0xFFFFFFFFu);
  }
  return empreinte;
}

// The teachers that could join a placed course, each evaluated at its place
// with the substitutes' set, beside reading again, for every teacher, each
// of its courses against the course's place and week.
void MesurerCandidats(benchmark::State& AEtat, TEcole& AEcole, TJeuDeContraintesCours* AJeu) {
  const TypeDomaine semaine = essai::SemainesBaseXiMrv(3, 3);
  const uint32_t etudie = AEcole.places.front();
  size_t candidats = 0;
  uint32_t empreinte = 0;
  auto essayer = [&] {
    TDiagnosticRessourcesDeCoursParSemaine diagnostic(*AEcole.demo.FBase, ProfesseurEx, semaine,
                                                      TypeDateEffet{});
    const auto resultat = diagnostic.GetDiagsToutesCandidates(AJeu, etudie, 0);
    candidats = resultat ? resultat->size() : 0;
    benchmark::DoNotOptimize(candidats);
    if (resultat) empreinte = EmpreinteCandidats(*resultat);
  };
  essayer();
  const int64_t avant = banc::GAllocations;
  essayer();
  const int64_t allocations = banc::GAllocations - avant;
  const auto debut = std::chrono::steady_clock::now();
  for (auto _ : AEtat) essayer();
  const double secondes =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
  auto& cours = AEcole.demo.Table<TXiCours>();
  auto& relations = AEcole.demo.Table<TXiRelationCoursRessource>();
  const TypeCours& ligne = cours.Donnees(etudie);
  const auto debutDirect = std::chrono::steady_clock::now();
  size_t occupes = 0;
  for (uint32_t professeur : AEcole.demo.Table<TXiProfesseur>().ListeNumeros().Items())
    for (uint32_t relation : relations.NumerosDeRessource(Professeur, professeur)) {
      const TypeRelationCoursRessource& lien = relations.Donnees(relation);
      const TypeCours& autre = cours.Donnees(lien.NumeroCours);
      if ((autre.Etat == Pose || autre.Etat == Impose) && lien.DomaineRelation.Contient(3) &&
          autre.DomaineCours.Contient(3) && autre.Place < ligne.Place + ligne.Duree &&
          ligne.Place < autre.Place + std::max<uint32_t>(autre.Duree, 1))
        ++occupes;
    }
  benchmark::DoNotOptimize(occupes);
  const double secondesDirect =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - debutDirect).count();
  AEtat.counters["candidats"] = static_cast<double>(candidats);
  AEtat.counters["empreinte"] = static_cast<double>(empreinte);
  AEtat.counters["allocations"] = static_cast<double>(allocations);
  AEtat.counters["ratio_direct"] =
      secondes > 0 ? secondesDirect / (secondes / static_cast<double>(AEtat.iterations())) : 0;
}

void BM_ProfesseursCandidatsDUnCours(benchmark::State& AEtat) {
  TEcole& ecole = Ecole(static_cast<int32_t>(AEtat.range(0)));
  AvecImage(ecole);
  const auto jeu = CreerJeuDeContraintesCours(*ecole.demo.FBase, nullptr, true);
  MesurerCandidats(AEtat, ecole, jeu.get());
}
BENCHMARK(BM_ProfesseursCandidatsDUnCours)
    ->Arg(banc::TailleBanc(17, 2))
    ->Arg(banc::TailleBanc(50, 2))
    ->Arg(banc::TailleBanc(100, 2))
    ->Unit(benchmark::kMillisecond);

// The same, as the server asks it: its caches follow the tables, and the
// substitutes' set is theirs.
void BM_ProfesseursCandidatsDUnCoursCachesALEcoute(benchmark::State& AEtat) {
  TEcole& ecole = EcoleAvecCaches(static_cast<int32_t>(AEtat.range(0)));
  TMrvCachesCalcul* caches = TMrvCachesCalcul::De(*ecole.demo.FBase);
  MesurerCandidats(AEtat, ecole, caches ? caches->JeuDeContraintesSubstitut() : nullptr);
}
BENCHMARK(BM_ProfesseursCandidatsDUnCoursCachesALEcoute)
    ->Arg(banc::TailleBanc(17, 2))
    ->Arg(banc::TailleBanc(50, 2))
    ->Arg(banc::TailleBanc(100, 2))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
