#include "schooldata/viescolaire/TableMrv_Dispense.h"

#include <chrono>
#include <cmath>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

bool DispenseChevauche(const TypeDispense& ADispense, TDateTime ADebut, TDateTime AFin) {
  return ADispense.DateDebut <= AFin && ADispense.DateFin >= ADebut;
}

// The day a year and a day before AAujourdhui (the same day of the month a
// year earlier, the month's last day when it has no such day).
double JourUnAnEtUnJourAvant(TDateTime AAujourdhui) {
  using namespace std::chrono;
  constexpr sys_days origine{year_month_day{year{1899}, December, day{30}}};
  const sys_days jour = origine + days{static_cast<int64_t>(std::floor(AAujourdhui))};
  year_month_day date{jour};
  date = year_month_day{date.year() - years{1}, date.month(), date.day()};
  if (!date.ok())
    date = year_month_day{year_month_day_last{date.year(), month_day_last{date.month()}}};
  return static_cast<double>((sys_days{date} - origine).count() - 1);
}

}  // namespace

TXiDispense::TXiDispense(TXiEleve& AEleves, TXiMatiere& AMatieres)
    : FEleves(AEleves), FMatieres(AMatieres) {
  FIndexCle = CreerIndex(true, {"NumeroEleve", "NumeroMatiere", "DateDebut", "DateFin"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
  CreerIndex(false, {"DateDebut", "DateFin"});
}

void TXiDispense::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

uint32_t TXiDispense::ChercherDispense(uint32_t AEleve, uint32_t AMatiere, TDateTime ADebut,
                                       TDateTime AFin) {
  TypeDispense cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroMatiere = AMatiere;
  cle.DateDebut = ADebut;
  cle.DateFin = AFin;
  return FIndexCle->ChercherNumero(cle, 4);
}

std::vector<uint32_t> TXiDispense::DispensesDEleve(uint32_t AEleve) {
  TypeDispense cle;
  cle.NumeroEleve = AEleve;
  return FIndexCle->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDispense::DispensesDeMatiere(uint32_t AMatiere) {
  TypeDispense cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

uint32_t TXiDispense::NumeroMatiere(uint32_t ADispense) const {
  return ArticleExiste(ADispense) ? Donnees(ADispense).NumeroMatiere : 0;
}

std::vector<uint32_t> TXiDispense::DispensesDEleveSurPeriode(uint32_t AEleve, TDateTime ADebut,
                                                             TDateTime AFin) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : DispensesDEleve(AEleve))
    if (DispenseChevauche(Donnees(numero), ADebut, AFin)) resultat.push_back(numero);
  return resultat;
}

std::vector<uint32_t> TXiDispense::DispensesSurPeriode(TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : ListeNumeros())
    if (DispenseChevauche(Donnees(numero), ADebut, AFin)) resultat.push_back(numero);
  return resultat;
}

std::vector<uint32_t> TXiDispense::DispensesDePlusDUnAn(TDateTime AAujourdhui) {
  return DispensesSurPeriode(0, JourUnAnEtUnJourAvant(AAujourdhui));
}

std::vector<uint32_t> TXiDispense::DispensesAvecBorneDansPeriode(TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> resultat;
  for (uint32_t numero : ListeNumeros()) {
    const TypeDispense& dispense = Donnees(numero);
    if ((dispense.DateFin >= ADebut && dispense.DateFin <= AFin) ||
        (dispense.DateDebut >= ADebut && dispense.DateDebut <= AFin))
      resultat.push_back(numero);
  }
  return resultat;
}

void EnregistrerTableMrv_Dispense(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDispense>([](TBaseXi& ABase) {
    return CreerPossede<TXiDispense>(TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMatiere>(ABase));
  });
}

}  // namespace calvane
