// The six-pass search for overlapping courses, test only, on the generated
// school at 1,500 and at 3,000 pupils (30 a class), beside loading the same
// base from its image, in the same run. Each iteration loads a fresh copy and
// searches it with the timetable's analyser. The counters give both times and
// their ratio: the ratio at 3,000 pupils is to stay within 1.25 times that at
// 1,500.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verificateurs/VerificateurMrv_SuperpositionCours.h"
#include "timetable/superposition/AnalyseSuperpositionCoursMrv.h"

namespace calvane {
namespace {

const TypeVersion kVersionBancSuperposition{24, 0, 5, 17};
constexpr int32_t kElevesParClasseSuperposition = 30;

// The argument: the number of classes.
void ChercherSuperpositions(benchmark::State& AEtat) {
  EnregistrerStockageScolaire();
  TSingletonDictionnaireExtensions::Ajouter<IAnalyseSuperpositionCours>(
      CreerAnalyseSuperpositionCoursMrv());
  const int32_t classes = static_cast<int32_t>(AEtat.range(0));
  const essai::TEcoleDemoComplete ecole(kVersionBancSuperposition, classes,
                                        kElevesParClasseSuperposition);
  std::vector<double> chargements, recherches;
  std::string echec;
  int64_t cours = 0;
  for (auto _ : AEtat) {
    std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
    essai::TBaseEtImageDemo copie(*base, kVersionBancSuperposition);
    const double debut = banc::TempsProcesseur();
    copie.Lire(ecole.Image());
    const double charge = banc::TempsProcesseur();
    TypeSuperpositionsTrouvees trouvees;
    uint32_t compte = 0;
    TRef<IErreur> erreur;
    TVerificateurSuperpositionCours::TrouverSuperpositionCours(
        *base, TVerificateurSuperpositionCours::kNombreErreursMax, false, compte, erreur, trouvees);
    const double cherche = banc::TempsProcesseur();
    cours = TableDeBase<TXiCours>(*base).NombreArticles();
    if (cours == 0) echec = "aucun cours chargé";
    chargements.push_back(charge - debut);
    recherches.push_back(cherche - charge);
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IAnalyseSuperpositionCours::IID);
  if (!echec.empty()) AEtat.SkipWithError(echec.c_str());
  const double chargement = banc::Mediane(chargements);
  const double recherche = banc::Mediane(recherches);
  AEtat.counters["Eleves"] = classes * kElevesParClasseSuperposition;
  AEtat.counters["Cours"] = static_cast<double>(cours);
  AEtat.counters["ChargementMs"] = chargement * 1e3;
  AEtat.counters["RechercheMs"] = recherche * 1e3;
  AEtat.counters["RechercheSurChargement"] = recherche / chargement;
}

BENCHMARK(ChercherSuperpositions)
    ->Arg(banc::TailleBanc(50, 2))
    ->Arg(banc::TailleBanc(100, 4))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(3, 1));

}  // namespace
}  // namespace calvane
