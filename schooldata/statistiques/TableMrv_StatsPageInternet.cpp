#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiStatsPageInternet::TXiStatsPageInternet() {
  FIndexCle = CreerIndex(false, {"Onglet", "Espace", "Date"});
}

uint32_t TXiStatsPageInternet::StatsDe(uint8_t AOnglet, uint8_t AEspace, TDateTime ADate) {
  TypeStatsPageInternet cle;
  cle.Onglet = AOnglet;
  cle.Espace = AEspace;
  cle.Date = ADate;
  const std::vector<uint32_t> numeros = FIndexCle->NumerosPourCle(cle, 3);
  return numeros.empty() ? 0 : numeros.front();
}

void EnregistrerTableMrv_StatsPageInternet(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiStatsPageInternet>();
}

}  // namespace calvane
