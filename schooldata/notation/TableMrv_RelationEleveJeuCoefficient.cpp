/*
 * Stores which coefficient set a pupil follows in a grading period. JeuCoefficientDeLEleve is the
 * full path: it brings the period to its reference period, finds the assignment of the pair with
 * ChercherRelation and reads its set with GetJeuCoefficient. The other lookups list assignment row
 * numbers by pupil, by set or by period, each through an index that starts with that field.
 */
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationEleveJeuCoefficient::TXiRelationEleveJeuCoefficient(TXiPeriodeNotation& APeriodes,
                                                               TXiEleve& AEleves,
                                                               TXiJeuCoefficient& AJeux)
    : FPeriodes(APeriodes), FEleves(AEleves), FJeux(AJeux) {
  // Unique on the pupil and period, which keeps a pupil to one set per period and lets
  // ChercherRelation return a single number.
  FIndexElevePeriode = CreerIndex(true, {"NumeroEleve", "NumeroPeriodeNotation"});
  FIndexPeriodeEleve = CreerIndex(false, {"NumeroPeriodeNotation", "NumeroEleve"});
  FIndexJeuEleve = CreerIndex(false, {"NumeroJeuCoefficient", "NumeroEleve"});
}

// Searches the period exactly as given. An official period other than the first term must be
// converted beforehand, as JeuCoefficientDeLEleve does, or its assignment is not found.
uint32_t TXiRelationEleveJeuCoefficient::ChercherRelation(uint32_t AEleve, uint32_t APeriode) {
  TypeRelationEleveJeuCoefficient cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroPeriodeNotation = APeriode;
  return FIndexElevePeriode->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationEleveJeuCoefficient::ListerRelationsDeLEleve(uint32_t AEleve) {
  TypeRelationEleveJeuCoefficient cle;
  cle.NumeroEleve = AEleve;
  return FIndexElevePeriode->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEleveJeuCoefficient::ListerRelationsDuJeu(uint32_t AJeu) {
  TypeRelationEleveJeuCoefficient cle;
  cle.NumeroJeuCoefficient = AJeu;
  return FIndexJeuEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationEleveJeuCoefficient::ListerRelationsDeLaPeriode(
    uint32_t APeriode) {
  TypeRelationEleveJeuCoefficient cle;
  cle.NumeroPeriodeNotation = APeriode;
  return FIndexPeriodeEleve->NumerosPourCle(cle, 1);
}

// The existence test comes before the read, so the 0 of a failed ChercherRelation can be passed in
// directly and gives 0.
uint32_t TXiRelationEleveJeuCoefficient::GetJeuCoefficient(uint32_t ARelation) const {
  return ArticleExiste(ARelation) ? Donnees(ARelation).NumeroJeuCoefficient : 0;
}

uint32_t TXiRelationEleveJeuCoefficient::JeuCoefficientDeLEleve(uint32_t AEleve,
                                                                uint32_t APeriode) {
  // Most schools give no pupil a coefficient set of his own: asked for every pupil's general
  // average, the answer is then known without a descent of the index.
  if (NombreArticles() == 0) return 0;
  uint32_t periode = APeriode;
  // PeriodeDeReference changes its argument in place, hence the local variable. Period 0 skips it
  // and is searched as 0; a second term becomes the first term, under which its set is assigned.
  if (periode != 0) FPeriodes.PeriodeDeReference(periode);
  return GetJeuCoefficient(ChercherRelation(AEleve, periode));
}

void TXiRelationEleveJeuCoefficient::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroJeuCoefficient", &FJeux, false);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, false);
}

std::unique_ptr<TXiRelationEleveJeuCoefficient> TXiRelationEleveJeuCoefficient::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationEleveJeuCoefficient>(TableDeBase<TXiPeriodeNotation>(ABase),
                                                      TableDeBase<TXiEleve>(ABase),
                                                      TableDeBase<TXiJeuCoefficient>(ABase));
}

}  // namespace calvane
