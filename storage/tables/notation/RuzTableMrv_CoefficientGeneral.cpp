/*
 * Converts a general coefficient between its stored record and its article, replacing idents by
 * numbers on reading and numbers by idents on writing. Subject and period are mandatory,
 * simulation and coefficient set optional, and the class depends on the simulation. Both
 * directions apply that same condition, so what is required of a row does not change between
 * reading and writing it.
 */
#include "storage/tables/notation/RuzTableMrv_CoefficientGeneral.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

// A coefficient of a simulation may hold no class; outside one the class is
// mandatory.
void TRuzCoefficientGeneral::RuzVersArticle(const TypeRuzCoefficientGeneral& ARuz,
                                            TypeCoefficientGeneral& AArticle, uint8_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroMatiere =
      IdentVersNumero(base.TableDeClasse<TXiMatiere>(), ARuz.IdentMatiere, true, AErreur);
  // Has to be converted before the class, whose mandatory flag is computed from this result.
  AArticle.NumeroSimulation =
      IdentVersNumero(base.TableDeClasse<TXiSimulation>(), ARuz.IdentSimulation, false, AErreur);
  AArticle.NumeroJeuCoefficient = IdentVersNumero(base.TableDeClasse<TXiJeuCoefficient>(),
                                                  ARuz.IdentJeuCoefficient, false, AErreur);
  // With NumeroSimulation at 0 the class is required; with 12, say, it may be missing. The test
  // looks at the converted number, not at the stored ident, so a simulation that converts to 0
  // makes the class mandatory too.
  AArticle.NumeroClasse = IdentVersNumero(base.TableDeClasse<TXiClasse>(), ARuz.IdentClasse,
                                          AArticle.NumeroSimulation == 0, AErreur);
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base.TableDeClasse<TXiPeriodeNotation>(), ARuz.IdentPeriode, true, AErreur);
  AArticle.Coefficient = ARuz.Coefficient;
}

void TRuzCoefficientGeneral::ArticleVersRuz(const TypeCoefficientGeneral& AArticle,
                                            TypeRuzCoefficientGeneral& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableDeClasse<TXiMatiere>(), AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentSimulation = NumeroVersIdent(base.TableDeClasse<TXiSimulation>(),
                                         AArticle.NumeroSimulation, false, AErreur);
  ARuz.IdentJeuCoefficient = NumeroVersIdent(base.TableDeClasse<TXiJeuCoefficient>(),
                                             AArticle.NumeroJeuCoefficient, false, AErreur);
  // Here the condition reads the article, which is complete from the start, so the order of the
  // conversions does not matter as it does on reading.
  ARuz.IdentClasse = NumeroVersIdent(base.TableDeClasse<TXiClasse>(), AArticle.NumeroClasse,
                                     AArticle.NumeroSimulation == 0, AErreur);
  ARuz.IdentPeriode = NumeroVersIdent(base.TableDeClasse<TXiPeriodeNotation>(),
                                      AArticle.NumeroPeriodeNotation, true, AErreur);
  // Copied without scaling or range check; the stored field holds 16 unsigned bits.
  ARuz.Coefficient = AArticle.Coefficient;
}

}  // namespace calvane
