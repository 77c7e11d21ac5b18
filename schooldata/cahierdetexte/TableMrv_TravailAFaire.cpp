/*
 * Reads homework by due date and gives default values for missing rows.
 */
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"

#include <cmath>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

std::vector<uint32_t> TXiTravailAFaire::TravauxEntreDates(TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> travaux;
  TypeTravailAFaire cle;
  cle.Date = ADebut;
  bool trouve = false;
  const double premierJour = std::floor(ADebut);
  // Dates count days, with the time as the fraction. An AFin of 100.25 becomes 100, so homework at
  // 100.75 is included and homework at 101 is not.
  const double dernierJour = std::floor(AFin);
  // Ranks run up to Nombre() inclusive. The found flag is ignored, as the walk need not start on
  // an exact match.
  for (int32_t rang = FIndexDate->RangPourCle(cle, 1, trouve); rang <= FIndexDate->Nombre();
       ++rang) {
    const uint32_t travail = FIndexDate->NumeroParRang(rang);
    const double jour = std::floor(Donnees(travail).Date);
    // Rows are sorted by date, so the first one past the last day ends the search.
    if (jour > dernierJour || jour < premierJour) break;
    travaux.push_back(travail);
  }
  return travaux;
}

TDateTime TXiTravailAFaire::Date(uint32_t ATravail) const {
  // Row 0 means no homework and is answered without a lookup.
  const TypeTravailAFaire* ligne = ATravail == 0 ? nullptr : Article(ATravail, 0);
  return ligne ? ligne->Date : 0;
}

TypeGenreTravailAFaire TXiTravailAFaire::GenreTAF(uint32_t ATravail) const {
  const TypeTravailAFaire* ligne = ATravail == 0 ? nullptr : Article(ATravail, 0);
  return ligne ? ligne->GenreTAF : G0_Tous;
}

TXiTravailAFaire::TXiTravailAFaire() {
  FIndexDate = CreerIndex(false, {"Date"});
}

}  // namespace calvane
