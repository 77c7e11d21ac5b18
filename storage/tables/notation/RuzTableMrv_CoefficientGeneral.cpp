#include "storage/tables/notation/RuzTableMrv_CoefficientGeneral.h"

#include "foundation/objet/ProduitsQuelm.h"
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
      IdentVersNumero(base.TableParNomClasse("TXiMatiere"), ARuz.IdentMatiere, true, AErreur);
  AArticle.NumeroSimulation = IdentVersNumero(base.TableParNomClasse("TXiSimulation"),
                                              ARuz.IdentSimulation, false, AErreur);
  AArticle.NumeroJeuCoefficient = IdentVersNumero(base.TableParNomClasse("TXiJeuCoefficient"),
                                                  ARuz.IdentJeuCoefficient, false, AErreur);
  AArticle.NumeroClasse = IdentVersNumero(base.TableParNomClasse("TXiClasse"), ARuz.IdentClasse,
                                          AArticle.NumeroSimulation == 0, AErreur);
  AArticle.NumeroPeriodeNotation = IdentVersNumero(base.TableParNomClasse("TXiPeriodeNotation"),
                                                   ARuz.IdentPeriode, true, AErreur);
  AArticle.Coefficient = ARuz.Coefficient;
}

void TRuzCoefficientGeneral::ArticleVersRuz(const TypeCoefficientGeneral& AArticle,
                                            TypeRuzCoefficientGeneral& ARuz, uint8_t, uint32_t,
                                            TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentMatiere =
      NumeroVersIdent(base.TableParNomClasse("TXiMatiere"), AArticle.NumeroMatiere, true, AErreur);
  ARuz.IdentSimulation = NumeroVersIdent(base.TableParNomClasse("TXiSimulation"),
                                         AArticle.NumeroSimulation, false, AErreur);
  ARuz.IdentJeuCoefficient = NumeroVersIdent(base.TableParNomClasse("TXiJeuCoefficient"),
                                             AArticle.NumeroJeuCoefficient, false, AErreur);
  ARuz.IdentClasse = NumeroVersIdent(base.TableParNomClasse("TXiClasse"), AArticle.NumeroClasse,
                                     AArticle.NumeroSimulation == 0, AErreur);
  ARuz.IdentPeriode = NumeroVersIdent(base.TableParNomClasse("TXiPeriodeNotation"),
                                      AArticle.NumeroPeriodeNotation, true, AErreur);
  ARuz.Coefficient = AArticle.Coefficient;
}

}  // namespace calvane
