/*
 * Looks up closed half-days through one index on date then half-day, either for an exact pair or
 * over a range of dates.
 */
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"

#include <algorithm>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDemiJourneeFermeeDEP::TXiDemiJourneeFermeeDEP() {
  FIndexDate = CreerIndex(true, {"Date", "DemiJournee"});
}

uint32_t TXiDemiJourneeFermeeDEP::DemiJourneeFermee(TypeDemiJournee ADemiJournee, TDateTime ADate) {
  TypeDemiJourneeFermeeDEP cle;
  cle.Date = ADate;
  cle.DemiJournee = ADemiJournee;
  // Both key fields are compared, so ADate must carry no time part to match a stored day.
  return FIndexDate->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiDemiJourneeFermeeDEP::DemiJourneesFermeesEntre(TDateTime ADebut,
                                                                        TDateTime AFin) {
  std::vector<uint32_t> resultat;
  TypeDemiJourneeFermeeDEP cle;
  cle.Date = ADebut;
  bool trouve = false;
  const int32_t nombre = FIndexDate->Nombre();
  // Ranks start at 1. Only the date is used for the search, so both halves of ADebut are covered;
  // trouve is not consulted.
  for (int32_t rang = FIndexDate->RangPourCle(cle, 1, trouve); rang >= 1 && rang <= nombre;
       ++rang) {
    const uint32_t numero = FIndexDate->NumeroParRang(rang);
    // The index is in date order, so the first later date ends the walk.
    if (numero == 0 || Donnees(numero).Date > AFin) break;
    resultat.push_back(numero);
  }
  // The walk yields date order: rows 7 then 3 come out as 3, 7.
  std::sort(resultat.begin(), resultat.end());
  return resultat;
}

void TypeEnsembleDateEtDemiJournee::Assign(const std::vector<TypeDateEtDemiJournee>& AItems) {
  Clear();
  for (const TypeDateEtDemiJournee& item : AItems) Add(item);
}

}  // namespace calvane
