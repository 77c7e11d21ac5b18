/*
 * Keeps one row per tab, space and day, and looks rows up by that triple.
 */
#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"

namespace calvane {

TXiStatsPageInternet::TXiStatsPageInternet() {
  FIndexCle = CreerIndex(true, {"Onglet", "Espace", "Date"});
  CreerIndex(false, {"Espace", "Date"});
}

uint32_t TXiStatsPageInternet::ChercherRelation(TypeStatsPageInternet& AStats) {
  const uint32_t numero = FIndexCle->ChercherNumero(AStats, 3);
  // The whole row is overwritten, counters included; without a match AStats stays as it was.
  if (numero != 0) AStats = Donnees(numero);
  return numero;
}

}  // namespace calvane
