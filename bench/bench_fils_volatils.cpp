// The best arrangement of a volatile father's children on a generated school of 1,500 pupils
// (50 classes of 30, some 30 courses a week each): a father of four places with five children
// of one place, each with a teacher of its own, has 4^5 arrangements of which the limit of 240
// keeps 241; every one is applied through the course facade and evaluated by the base's
// constraint set. Beside it, the limit: 241 evaluations of the father as it stands, the work
// the search cannot do without. Counters: arrangements per second ("agencements_par_s"), the
// limit's median time ("limite_us") and the ratio of the medians ("ratio").
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/cours/MrvCoursVolatils.h"
#include "storage/tests/EcoleDemoEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace {

using namespace calvane;

// The smoke run weighs a tenth of the arrangements: the same search, cut off sooner.
const uint32_t kLimite = banc::TailleBanc<uint32_t>(240, 24);

struct TEcoleVolatile {
  TEcoleVolatile() : demo(banc::TailleBanc(50, 4), 30) {
    demo.Enrichir(1);
    image = std::make_unique<essai::TBaseEtImageDemo>(*demo.FBase, TypeVersion{24, 0, 0, 0});
    CreerCompteursVerrouillagesMorvex(*demo.FBase);
    semaines = essai::SemainesBaseXiMrv(1, 40);
    auto& ruz = *image->Ruz;
    auto& base = *demo.FBase;
    Placement = TServiceInvocable::CreerService<TServicePlacementCoursDirect>(Liste, ruz, base);
    TServiceInvocable::CreerService<TServiceCoursDirect>(Liste, ruz, base);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(Liste, ruz, base);
    TServiceInvocable::CreerService<TAPICoursNormal>(Liste, 0u, ruz, base);
    auto& cours = demo.Table<TXiCours>();
    Pere = Cours(CoursPere, 0, 4);
    for (int32_t rang = 0; rang < 5; ++rang) {
      const uint32_t professeur = Professeur("VOLATIL" + std::to_string(rang));
      Lien(Pere, professeur);
      Lien(Cours(CoursFils, Pere, 1), professeur);
    }
    TypeCours pere = cours.Donnees(Pere);
    pere.CoursFilsVolatiles = true;
    // The weeks it is wanted on, as the search sets them: the engine measures a course on the
    // weeks of its row, and the limit must measure the same.
    pere.DomaineCours = semaines;
    cours.Modifier(Pere, pere);
    TMrvCachesCalcul& caches = TMrvCachesCalcul::Installer(base, ruz, false);
    caches.SurEvenementRuzBase(ruz, TypeEvenementRuzBase::evt_FinLectureDonnees);
    caches.SurEvenementRuzBase(ruz, TypeEvenementRuzBase::evt_FinLectureBase);
    Jeu = caches.JeuDeContraintesCours();
    Annuel.InitAnnuel(true);
  }
  ~TEcoleVolatile() { Liste.Vider(); }

  uint32_t Professeur(const std::string& ANom) {
    auto& professeurs = demo.Table<TXiProfesseur>();
    TypeProfesseur ligne = professeurs.NouvelArticle();
    ligne.Ident = professeurs.NouvelIdent();
    ligne.Nom = ANom;
    ligne.NombreDOccurences = 1;
    return professeurs.TCustomXi::Creer(&ligne);
  }
  // Unplaced, on weeks 1 to 40.
  uint32_t Cours(TypeParenteCours AParente, uint32_t APere, uint32_t ADuree) {
    auto& cours = demo.Table<TXiCours>();
    TypeCours ligne = cours.NouvelArticle();
    ligne.Parente = AParente;
    ligne.Duree = ADuree;
    ligne.Periode = SemaineAB;
    ligne.DomainePotentiel = semaines;
    ligne.Etat = APoser;
    ligne.Place = 0;
    const uint32_t numero = cours.Creer(ligne);
    ligne = cours.Donnees(numero);
    ligne.NumeroCoursPere = AParente == CoursFils ? APere : numero;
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

  essai::TEcoleDemoEssai demo;
  std::unique_ptr<essai::TBaseEtImageDemo> image;
  TListeProxiesServicesInvocables Liste;
  TRef<TServicePlacementCoursDirect> Placement;
  TJeuDeContraintesCours* Jeu = nullptr;
  TypeDomaine semaines;
  TypeDateEffet Annuel;
  uint32_t Pere = 0;
};

void BM_MeilleuresDispositionsFilsVolatils(benchmark::State& AEtat) {
  TEcoleVolatile ecole;
  if (!ecole.Jeu) {
    AEtat.SkipWithError("no constraint set");
    return;
  }
  const TypeInfoGrilleCalcul info =
      ParametresDeBase<TParametresGrille>(*ecole.demo.FBase).GetInfoGrilleCalcul();
  const size_t agencements =
      AgencementsValidesDuPere(*ecole.demo.FBase, ecole.Annuel, ecole.Pere, kLimite).size();
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        TValeursPlaces valeurs(info);
        TypeMeilleureDispositionsFilsVolatiles dispositions;
        MeilleuresDispositionsFilsVolatils(*ecole.Placement, ecole.Annuel, ecole.Pere, dispositions,
                                           false, valeurs, {}, nullptr, nullptr, false,
                                           ecole.semaines, kLimite);
        benchmark::DoNotOptimize(dispositions);
      },
      [&] {
        TValeursPlaces valeurs(info);
        for (size_t rang = 0; rang < agencements; ++rang)
          ecole.Jeu->AppliquerContraintesCoursNumero(ecole.Annuel, ecole.Pere, ecole.semaines,
                                                     meEvaluerCoursPlacesPossibles, nullptr,
                                                     nullptr, {}, valeurs, cModeManuel);
        benchmark::DoNotOptimize(valeurs);
      });
  AEtat.counters["agencements"] = static_cast<double>(agencements);
  AEtat.counters["agencements_par_s"] =
      benchmark::Counter(static_cast<double>(agencements) * static_cast<double>(AEtat.iterations()),
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MeilleuresDispositionsFilsVolatils)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(5, 1));

}  // namespace
