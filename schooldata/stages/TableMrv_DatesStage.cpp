/*
 * Stores the dated periods of internships and serves them in several orders, each backed by its
 * own index. Most lookups start from DatesDeStage, whose latest-ending-first order lets the others
 * take the first entry or stop early. IntervallesDeStage is the exception that has to sort again,
 * by first day.
 */
#include "schooldata/stages/TableMrv_DatesStage.h"

#include <algorithm>
#include <cmath>

#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDatesStage::TXiDatesStage(TXiStage& AStages) : FStages(AStages) {
  FIndexDebut = CreerIndex(false, {"DateDebut"});
  FIndexStage = CreerIndex(false, {"NumeroStage", "DateDebut"});
  FIndexFin = CreerIndex(false, {"NumeroStage", "!DateFin"});
}

std::vector<uint32_t> TXiDatesStage::DatesDeStage(uint32_t AStage) {
  TypeDatesStage cle;
  cle.NumeroStage = AStage;
  return FIndexFin->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDatesStage::DatesParDebut() {
  return FIndexDebut->ListeNumeros().Items();
}

uint32_t TXiDatesStage::DerniereDateDeStage(uint32_t AStage) {
  const std::vector<uint32_t> dates = DatesDeStage(AStage);
  return dates.empty() ? 0 : dates.front();
}

std::vector<uint32_t> TXiDatesStage::DatesDeStageFinissantApres(uint32_t AStage, TDateTime ADate) {
  std::vector<uint32_t> dates;
  // Both sides are cut to whole days, so the time of day has no effect: with ADate 100.25, a
  // period ending at 100.75 is left out and one ending at 101.0 is kept.
  const TDateTime jour = std::floor(ADate);
  for (uint32_t numero : DatesDeStage(AStage)) {
    // Stopping here is correct only because last days decrease; with another index order, later
    // matches would be lost.
    if (std::floor(Donnees(numero).DateFin) <= jour) break;
    dates.push_back(numero);
  }
  return dates;
}

TTableauIntervalDateTime TXiDatesStage::IntervallesDeStage(uint32_t AStage) {
  TTableauIntervalDateTime intervalles;
  for (uint32_t numero : DatesDeStage(AStage))
    intervalles.push_back({Donnees(numero).DateDebut, Donnees(numero).DateFin});
  // The periods arrive by last day, hence this sort; being stable, it keeps the later-ending first
  // among equal first days.
  std::stable_sort(intervalles.begin(), intervalles.end(),
                   [](const TypeIntervalDateTime& AGauche, const TypeIntervalDateTime& ADroite) {
                     return AGauche.DateDebut < ADroite.DateDebut;
                   });
  return intervalles;
}

void TXiDatesStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroStage", &FStages, false);
}

std::unique_ptr<TXiDatesStage> TXiDatesStage::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDatesStage>(TableDeBase<TXiStage>(ABase));
}

}  // namespace calvane
