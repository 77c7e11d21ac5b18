/*
 * Indexes the coefficient sets by class, period and label, and by period alone, and answers the
 * list queries from these indexes. Each query fills a blank row as key and says how many leading
 * columns count. Only the query by class and period first converts the period to the one the sets
 * are kept under.
 */
#include "schooldata/notation/TableMrv_JeuCoefficient.h"

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiJeuCoefficient::TXiJeuCoefficient(TXiPeriodeNotation& APeriodes, TXiClasse& AClasses)
    : FPeriodes(APeriodes), FClasses(AClasses) {
  FIndexClassePeriodeLibelle =
      CreerIndex(true, {"NumeroClasse", "NumeroPeriodeNotation", "Libelle"});
  FIndexPeriode = CreerIndex(false, {"NumeroPeriodeNotation"});
}

std::vector<uint32_t> TXiJeuCoefficient::ListerJeuxDeLaClasse(uint32_t AClasse) {
  TypeJeuCoefficient cle;
  cle.NumeroClasse = AClasse;
  return FIndexClassePeriodeLibelle->NumerosPourCle(cle, 1);
}

// The period is matched as given, without the conversion made in the query by class and period.
std::vector<uint32_t> TXiJeuCoefficient::ListerJeuxDeLaPeriode(uint32_t APeriode) {
  TypeJeuCoefficient cle;
  cle.NumeroPeriodeNotation = APeriode;
  return FIndexPeriode->NumerosPourCle(cle, 1);
}

uint32_t TXiJeuCoefficient::GetPeriode(uint32_t AJeu) const {
  return ArticleExiste(AJeu) ? Donnees(AJeu).NumeroPeriodeNotation : 0;
}

std::vector<uint32_t> TXiJeuCoefficient::ListerJeuxDeLaClasseEtPeriode(uint32_t AClasse,
                                                                       uint32_t APeriode) {
  // Worked on a copy because PeriodeDeReference changes its argument in place; the key must carry
  // the converted number, or the sets of a later official period would be missed.
  uint32_t periode = APeriode;
  FPeriodes.PeriodeDeReference(periode);
  TypeJeuCoefficient cle;
  cle.NumeroClasse = AClasse;
  cle.NumeroPeriodeNotation = periode;
  return FIndexClassePeriodeLibelle->NumerosPourCle(cle, 2);
}

void TXiJeuCoefficient::DeclarerReferencements() {
  DeclarerReferencement("NumeroClasse", &FClasses, false);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, false);
}

std::unique_ptr<TXiJeuCoefficient> TXiJeuCoefficient::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiJeuCoefficient>(TableDeBase<TXiPeriodeNotation>(ABase),
                                         TableDeBase<TXiClasse>(ABase));
}

}  // namespace calvane
