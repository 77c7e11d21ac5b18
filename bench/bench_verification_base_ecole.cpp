// The complete verification of a school base, testing and correcting, at
// 1,500 and at 3,000 pupils (30 a class, a row in every table that can hold
// one), beside loading the same base from its image and a plain walk that
// reads every row of every table once, in the same run. Each iteration loads
// a fresh copy of the school, plants its faults (one membership in ten ends
// past the year, one account in ten holds an unknown password state), walks
// it, then verifies it. The counters give the three
// times and both ratios of the verification: the ratios at 3,000 pupils are
// to stay within 1.25 times those at 1,500.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/demarrage/DemarrageStockageScolaire.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verificateurs/VerificationBaseMrv.h"

namespace calvane {
namespace {

const TypeVersion kVersionBancVerification{24, 0, 5, 17};
constexpr int32_t kElevesParClasseVerification = 30;

// The faults planted in a loaded school.
void PlanterFautes(TBaseXiMrv& ABase) {
  auto& relations = TableDeBase<TXiRelationRessourceEleve>(ABase);
  int32_t rang = 0;
  for (uint32_t numero : relations.ListeNumeros()) {
    if (rang++ % 10 != 0) continue;
    TypeRelationRessourceEleve ligne = relations.Donnees(numero);
    ligne.DateFin += 20;
    relations.TCustomXi::Modifier(numero, &ligne);
  }
  auto& comptes = TableDeBase<TXiAuthentifiant>(ABase);
  rang = 0;
  for (uint32_t numero : comptes.ListeNumeros()) {
    if (rang++ % 10 != 0) continue;
    TypeAuthentifiant ligne = comptes.Donnees(numero);
    ligne.GenreModifMDP = static_cast<TypeModificationMotDePasse>(7);
    comptes.TCustomXi::Modifier(numero, &ligne);
  }
}

// Every byte of every row of every table read once.
uint64_t ParcourirBase(TBaseXiMrv& ABase) {
  uint64_t somme = 0;
  for (int32_t position = 0; position < ABase.NombreTables(); ++position) {
    TXiClientServeur_* table = ABase.GetTableFromIndex(position);
    if (!table) continue;
    const size_t taille = table->Description().TailleEnregistrement;
    for (uint32_t numero : table->ListeNumeros()) {
      const auto* octets = static_cast<const uint8_t*>(table->DonneesArticle(numero));
      for (size_t rang = 0; rang < taille; ++rang) somme += octets[rang];
    }
  }
  return somme;
}

// The argument: the number of classes.
void VerifierBaseEcole(benchmark::State& AEtat) {
  EnregistrerStockageScolaire();
  const int32_t classes = static_cast<int32_t>(AEtat.range(0));
  const essai::TEcoleDemoComplete ecole(kVersionBancVerification, classes,
                                        kElevesParClasseVerification);
  std::vector<double> chargements, parcours, verifications;
  std::string echec;
  for (auto _ : AEtat) {
    std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
    essai::TBaseEtImageDemo copie(*base, kVersionBancVerification);
    const double debut = banc::TempsProcesseur();
    copie.Lire(ecole.Image());
    const double charge = banc::TempsProcesseur();
    AEtat.PauseTiming();
    PlanterFautes(*base);
    AEtat.ResumeTiming();
    const double plante = banc::TempsProcesseur();
    benchmark::DoNotOptimize(ParcourirBase(*base));
    const double parcouru = banc::TempsProcesseur();
    const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
    TRef<IErreur> erreur;
    VerifierBaseMrv(*base, *options, erreur);
    const double verifie = banc::TempsProcesseur();
    if (!erreur) echec = "aucune faute trouvée";
    chargements.push_back(charge - debut);
    parcours.push_back(parcouru - plante);
    verifications.push_back(verifie - parcouru);
  }
  if (!echec.empty()) AEtat.SkipWithError(echec.c_str());
  const double chargement = banc::Mediane(chargements);
  const double parcoursMedian = banc::Mediane(parcours);
  const double verification = banc::Mediane(verifications);
  AEtat.counters["Eleves"] = classes * kElevesParClasseVerification;
  AEtat.counters["ChargementMs"] = chargement * 1e3;
  AEtat.counters["ParcoursMs"] = parcoursMedian * 1e3;
  AEtat.counters["VerificationMs"] = verification * 1e3;
  AEtat.counters["VerificationSurChargement"] = verification / chargement;
  AEtat.counters["VerificationSurParcours"] = verification / parcoursMedian;
}

BENCHMARK(VerifierBaseEcole)
    ->Arg(banc::TailleBanc(50, 2))
    ->Arg(banc::TailleBanc(100, 4))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(3, 1));

}  // namespace
}  // namespace calvane
