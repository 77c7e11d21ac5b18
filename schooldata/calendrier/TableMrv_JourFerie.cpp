#include "schooldata/calendrier/TableMrv_JourFerie.h"

#include <cmath>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiJourFerie::TXiJourFerie() {
  FIndexDateDebut = CreerIndex(true, {"DateDebut"});
  FIndexDateFin = CreerIndex(true, {"DateFin"});
}

bool TXiJourFerie::EstJourFerie(TDateTime ADate) {
  return JourFerieDeDate(ADate) != 0;
}

uint32_t TXiJourFerie::JourFerieDeDate(TDateTime ADate) {
  // Periods are whole days: a time on the last day is still inside.
  const TDateTime jour = std::floor(ADate);
  TypeJourFerie cle;
  cle.DateFin = jour;
  bool trouve = false;
  const int32_t nombre = FIndexDateFin->Nombre();
  // Every period ending on or after the date is a candidate: one that ends
  // first may start after the date while a longer one holds it.
  for (int32_t rang = FIndexDateFin->RangPourCle(cle, 1, trouve); rang >= 1 && rang <= nombre;
       ++rang) {
    const uint32_t numero = FIndexDateFin->NumeroParRang(rang);
    if (numero == 0) break;
    const TypeJourFerie& ferie = Donnees(numero);
    if (ferie.DateDebut <= ADate && jour <= ferie.DateFin) return numero;
  }
  return 0;
}

uint32_t TXiJourFerie::JourFerieDeDateDebut(TDateTime ADate) {
  TypeJourFerie cle;
  cle.DateDebut = ADate;
  return FIndexDateDebut->ChercherNumero(cle, 1);
}

uint32_t TXiJourFerie::JourFerieDeDateFin(TDateTime ADate) {
  TypeJourFerie cle;
  cle.DateFin = ADate;
  return FIndexDateFin->ChercherNumero(cle, 1);
}

std::vector<uint32_t> TXiJourFerie::JoursFeriesSurPeriode(TDateTime APremiereDate,
                                                          TDateTime ADerniereDate) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : ListeNumeros()) {
    const TypeJourFerie& jour = Donnees(numero);
    if (jour.DateDebut <= ADerniereDate && jour.DateFin >= APremiereDate)
      resultat.push_back(numero);
  }
  return resultat;
}

TTableauIntervalDateTime TXiJourFerie::IntervallesDeJoursFeries(
    const std::vector<uint32_t>& ANumeros) const {
  TTableauIntervalDateTime intervalles;
  for (uint32_t numero : ANumeros) {
    if (!ArticleExiste(numero)) continue;
    const TypeJourFerie& jour = Donnees(numero);
    intervalles.push_back(CreerIntervalle(jour.DateDebut, jour.DateFin));
  }
  return NormaliserIntervalles(intervalles);
}

}  // namespace calvane
