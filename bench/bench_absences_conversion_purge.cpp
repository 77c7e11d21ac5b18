// The upkeep of the pupils' absences of a school of 1,500 pupils and 40,000 absences: moving
// them to working days and bank holidays (nothing to move: each absence read, checked and
// written back, its pupil's absences regrouped), and the purge of those started more than a year
// ago (a quarter of them, deleted in a transaction rolled back), each beside a plain rewrite of
// every absence row.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "foundation/transactions/Transaction.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "services/viescolaire/ImplServiceMrv_AbsenceEleve.h"
#include "services/viescolaire/ImplServiceMrv_SuiviAbsenceRetard.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace {

using namespace calvane;

// Thirty pupils and 800 absences in the smoke run.
const uint32_t kElevesBanc = banc::TailleBanc<uint32_t>(1500, 30);
const uint32_t kAbsencesBanc = banc::TailleBanc<uint32_t>(40000, 800);
constexpr uint32_t kPlacesParJourBanc = 10;

struct TEcoleAbsencesBanc {
  TEcoleAbsencesBanc() {
    EnregistrerServiceAbsenceEleve();
    EnregistrerServiceSuiviAbsenceRetard();
    auto& motifs = Essai.Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Maladie";
    const uint32_t maladie = motifs.Creer(motif);
    std::vector<uint32_t> eleves;
    for (uint32_t e = 0; e < kElevesBanc; ++e)
      eleves.push_back(Essai.NouvelEleve("E" + std::to_string(e)));
    auto& absences = Essai.Table<TXiAbsenceEleve>();
    // About 27 absences a pupil, one to three places each on a working day, a week apart: none
    // continues another.
    const uint32_t parEleve = kAbsencesBanc / kElevesBanc + 1;
    uint32_t faites = 0;
    for (uint32_t rang = 0; rang < parEleve && faites < kAbsencesBanc; ++rang)
      for (uint32_t e = 0; e < kElevesBanc && faites < kAbsencesBanc; ++e, ++faites) {
        const uint32_t jour = rang * 7 + e % 5;
        TypeAbsenceEleve absence = absences.NouvelArticle();
        absence.NumeroEleve = eleves[e];
        absence.NumeroMotif = maladie;
        absence.NumeroMotifParent = maladie;
        absence.PlaceDebut = jour * kPlacesParJourBanc + 1 + e % 4;
        absence.PlaceFin = absence.PlaceDebut + e % 3;
        absences.Creer(absence);
      }
    Essai.Requetes<TRequetesAbsenceEleve>().SetMaintenant(
        [] { return essai::LundiBaseXiMrv(1) + 365 + 7 * 10; });
    Service =
        TServiceInvocable::CreerService<TServiceAbsenceEleve>(Liste, *Image.Ruz, *Essai.FBase);
    TServiceInvocable::CreerService<TServiceSuiviAbsenceRetard>(Liste, *Image.Ruz, *Essai.FBase);
    TSetupBaseXi::SetServices(*Essai.FBase, &Liste);
  }

  // Every absence row written back as it is.
  void Reecrire() {
    auto& absences = Essai.Table<TXiAbsenceEleve>();
    for (const uint32_t numero : absences.ListeNumeros()) {
      TypeAbsenceEleve absence = absences.Donnees(numero);
      absences.Modifier(numero, absence);
    }
  }

  essai::TBaseXiMrvEssai Essai;
  essai::TBaseEtImageDemo Image{*Essai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables Liste;
  TRef<TServiceAbsenceEleve> Service;
};

TEcoleAbsencesBanc& Ecole() {
  static TEcoleAbsencesBanc* ecole = new TEcoleAbsencesBanc();
  return *ecole;
}

void BM_ConversionJoursOuvresContreReecriture(benchmark::State& AEtat) {
  TEcoleAbsencesBanc& ecole = Ecole();
  banc::MesurerContreLimite(
      AEtat, [&] { ecole.Service->ConvertirSuivantJoursOuvresEtFeries(false); },
      [&] { ecole.Reecrire(); });
  AEtat.counters["absences"] =
      static_cast<double>(ecole.Essai.Table<TXiAbsenceEleve>().NombreArticles());
}
BENCHMARK(BM_ConversionJoursOuvresContreReecriture)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PurgeContreReecriture(benchmark::State& AEtat) {
  TEcoleAbsencesBanc& ecole = Ecole();
  // Each run in a transaction rolled back, so that every run meets the same absences.
  auto annulee = [&](auto AOperation) {
    TRef<ITransactionBase> transaction;
    ecole.Essai.FBase->CreerTransaction(false, transaction);
    AOperation();
    if (transaction) transaction->Rollback();
  };
  uint32_t restantes = 0;
  banc::MesurerContreLimite(
      AEtat,
      [&] {
        annulee([&] {
          ecole.Service->SupprimerToutesLesAbsencesEleveDePlusDUnAn();
          restantes = ecole.Essai.Table<TXiAbsenceEleve>().NombreArticles();
        });
      },
      [&] { annulee([&] { ecole.Reecrire(); }); });
  AEtat.counters["restantes"] = static_cast<double>(restantes);
}
BENCHMARK(BM_PurgeContreReecriture)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(banc::TailleBanc(3, 1));

}  // namespace
