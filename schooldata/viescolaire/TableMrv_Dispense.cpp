/*
 * Keeps the exemption rows and finds them by pupil, by subject or by period. Key searches fill a
 * blank row with the fields sought and pass it to an index with the number of leading fields to
 * compare. Period searches compare dates row by row: the pupil's one narrows the rows through the
 * index first, the others walk the whole table. Results are row numbers, to be read back through
 * Donnees.
 */
#include "schooldata/viescolaire/TableMrv_Dispense.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"

namespace calvane {

namespace {

// Both ranges include their ends, so a shared day counts: 10 to 12 overlaps 12 to 15, but not 13
// to 15.
bool DispenseChevauche(const TypeDispense& ADispense, TDateTime ADebut, TDateTime AFin) {
  return ADispense.DateDebut <= AFin && ADispense.DateFin >= ADebut;
}

}  // namespace

TXiDispense::TXiDispense(TXiEleve& AEleves, TXiMatiere& AMatieres)
    : FEleves(AEleves), FMatieres(AMatieres) {
  // NumeroEleve has to stay first, because DispensesDEleve searches this index on its first field
  // alone.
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

// Starting the period at 0 leaves the first date as the deciding test, so an exemption begun long
// ago is returned even if it is still running.
std::vector<uint32_t> TXiDispense::DispensesDePlusDUnAn(TDateTime AAujourdhui) {
  return DispensesSurPeriode(0, JourUnAnEtUnJourAvant(AAujourdhui));
}

// Narrower than an overlap: for the period 10 to 20, an exemption from 5 to 12 is returned, but
// one from 5 to 25 is not, since neither of its dates falls inside.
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

std::unique_ptr<TXiDispense> TXiDispense::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDispense>(TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
