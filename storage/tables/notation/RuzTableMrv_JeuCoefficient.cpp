/*
 * Converts a coefficient set between its stored record and its article. The class and the grading
 * period are both mandatory, in either direction, and are translated through their tables, while
 * the row's ident and label are copied unchanged.
 */
#include "storage/tables/notation/RuzTableMrv_JeuCoefficient.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzJeuCoefficient::RuzVersArticle(const TypeRuzJeuCoefficient& ARuz,
                                        TypeJeuCoefficient& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableDeClasse<TXiClasse>(), ARuz.IdentClasse, true, AErreur);
  // The period is IdentPeriode in the record and NumeroPeriodeNotation in the article, so the two
  // are paired explicitly here and again when writing.
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base.TableDeClasse<TXiPeriodeNotation>(), ARuz.IdentPeriode, true, AErreur);
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzJeuCoefficient::ArticleVersRuz(const TypeJeuCoefficient& AArticle,
                                        TypeRuzJeuCoefficient& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  // Same table and same mandatory flag as on reading, which lets a written set be read back with
  // the same class.
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableDeClasse<TXiClasse>(), AArticle.NumeroClasse, true, AErreur);
  ARuz.IdentPeriode = NumeroVersIdent(base.TableDeClasse<TXiPeriodeNotation>(),
                                      AArticle.NumeroPeriodeNotation, true, AErreur);
  ARuz.Libelle = AArticle.Libelle;
}

}  // namespace calvane
