// The lunch-service counts of 60 classes over 52 weeks kept up to date after
// one course change (the cache recounts the touched day and weeks), measured
// against the simplest form: every map rebuilt and every class counted again.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/MesureLimite.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace {

using namespace calvane;

// With two courses a day over five days, 60 classes give 600 courses, each with one resource link,
// and 120 parts.
constexpr uint32_t kNombreClassesBench = 60;

// Ten slots a day, lunch from slot 4 to 8, service s on slot 4 + s. Each
// class has two parts and, each day, courses on two lunch slots over
// different week ranges, some for a part only.
struct TBaseCacheOccupationBench {
  TBaseCacheOccupationBench() {
    FGrille.FGrille->SetDebutDemiPension(4);
    FGrille.FGrille->SetFinDemiPension(8);
    // The four services split lunch without gap or overlap: service 0 runs from 4 to 5, service 3
    // from 7 to 8.
    for (int32_t service = 0; service < 4; ++service) {
      FGrille.FGrille->SetDebutServiceDemiPension(service, 4 + static_cast<uint32_t>(service));
      FGrille.FGrille->SetFinServiceDemiPension(service, 5 + static_cast<uint32_t>(service));
      FGrille.FGrille->SetServiceDemiPensionActif(service, true);
    }
    for (uint32_t indice = 0; indice < kNombreClassesBench; ++indice) {
      const uint32_t classe = Ligne(FClasses, FClasses.NouvelArticle());
      std::array<uint32_t, 2> parties{};
      for (uint32_t& partie : parties) {
        TypePartieDeClasse ligne = FParties.NouvelArticle();
        ligne.NumeroClasse = classe;
        partie = Ligne(FParties, ligne);
      }
      for (uint32_t jour = 0; jour < 5; ++jour)
        for (uint32_t creneau = 0; creneau < 2; ++creneau) {
          // The start falls between 1 and 26, so a course lasts 27 weeks and ends by week 52 at
          // the latest, inside the year that is counted.
          const int32_t premiere = static_cast<int32_t>((indice + jour * 3 + creneau * 7) % 26 + 1);
          // True for at most one of a day's two courses, since their sums differ by 1; the other
          // is linked to the whole class.
          const bool dePartie = (indice + jour + creneau) % 3 == 0;
          // The two courses of a day are 2 apart modulo 4, so they never share a slot. The last
          // one made, which the benchmark toggles, has indice 59, jour 4 and creneau 1: place 40 +
          // 4 + 65 % 4 = 45, weeks 1 to 27, linked to the whole class.
          FDernierCours =
              Cours(jour * 10 + 4 + (indice + jour + creneau * 2) % 4, premiere, premiere + 26,
                    dePartie ? PartieDivision : TypeGenreRessource::Classe,
                    dePartie ? parties[creneau] : classe);
        }
    }
  }

  // Takes the row by value, so the caller's copy keeps its old Ident and name. One counter serves
  // all the tables, the first row getting 1001, and the generated name reuses that number. The
  // result is the row number that links refer to, not the Ident.
  template <class X, class T>
  uint32_t Ligne(X& ATable, T AArticle) {
    AArticle.Ident = ++FDernierIdent;
    // Names are unique in their tables.
    if constexpr (requires { AArticle.Nom = std::string(); })
      if (AArticle.Nom.empty()) AArticle.Nom = "L" + std::to_string(FDernierIdent);
    return ATable.TCustomXi::Creer(&AArticle);
  }
  uint32_t Cours(uint32_t APlace, int32_t APremiere, int32_t ADerniere, TypeGenreRessource AGenre,
                 uint32_t ARessource) {
    TypeCours cours = FCours.NouvelArticle();
    cours.Place = APlace;
    cours.Duree = 1;
    cours.Etat = Pose;
    cours.DomaineCours.AjouterIntervalle(APremiere, ADerniere);
    cours.DomainePotentiel = cours.DomaineCours;
    const uint32_t numero = Ligne(FCours, cours);
    TypeRelationCoursRessource lien = FLiens.NouvelArticle();
    lien.NumeroCours = numero;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    // The link carries a full domain, so the variation in weeks comes from the course row alone.
    lien.DomaineRelation = TypeDomaine::Plein();
    Ligne(FLiens, lien);
    return numero;
  }

  essai::TGrilleEssai FGrille;
  // Must stay declared before the four references below: members are initialised in declaration
  // order, and those references are bound through this pointer.
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiClasse& FClasses = FBase->Table<TXiClasse>();
  TXiPartieDeClasse& FParties = FBase->Table<TXiPartieDeClasse>();
  TXiCours& FCours = FBase->Table<TXiCours>();
  TXiRelationCoursRessource& FLiens = FBase->Table<TXiRelationCoursRessource>();
  uint32_t FDernierIdent = 1000;
  uint32_t FDernierCours = 0;
};

void BM_ComptesDemiPensionApresUnCours(benchmark::State& AEtat) {
  TBaseCacheOccupationBench base;
  TypeDomaine annee;
  annee.AjouterIntervalle(1, 52);
  TRequetesCacheOccupation cache{*base.FGrille.FGrille, base.FLiens, base.FCours, base.FClasses,
                                 base.FParties};
  // A second object over the same tables, so that resetting it before each full count leaves the
  // first one's state intact.
  TRequetesCacheOccupation complet{*base.FGrille.FGrille, base.FLiens, base.FCours, base.FClasses,
                                   base.FParties};
  TypeComptesServicesDemiPension comptes{};
  TypeComptesServicesDemiPension comptesComplets{};
  // Fills the cache before timing starts, so the first measured run is already an update and not a
  // first count.
  cache.CompterServicesDemiPension(annee, 0, comptes);
  bool present = true;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        // The course leaves and comes back in turn.
        if (present)
          cache.CoursEnleve(base.FDernierCours, annee);
        else
          cache.CoursAjoute(base.FDernierCours, annee);
        // Flipped on each run, so removals and additions strictly alternate, starting with a
        // removal; the course is never announced twice the same way in a row.
        present = !present;
        cache.CompterServicesDemiPension(annee, 0, comptes);
        benchmark::DoNotOptimize(comptes);
      },
      [&] {
        complet.Reinitialiser();
        complet.CompterServicesDemiPension(annee, 0, comptesComplets);
        benchmark::DoNotOptimize(comptesComplets);
      });
}
BENCHMARK(BM_ComptesDemiPensionApresUnCours)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
