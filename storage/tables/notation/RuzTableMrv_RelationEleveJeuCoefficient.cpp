#include "storage/tables/notation/RuzTableMrv_RelationEleveJeuCoefficient.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationEleveJeuCoefficient::RuzVersArticle(const TypeRuzRelationEleveJeuCoefficient& ARuz,
                                                     TypeRelationEleveJeuCoefficient& AArticle,
                                                     uint8_t AMode, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroEleve =
      IdentVersNumero(base.TableDeClasse<TXiEleve>(), ARuz.IdentEleve, true, AErreur);
  AArticle.NumeroJeuCoefficient = IdentVersNumero(base.TableDeClasse<TXiJeuCoefficient>(),
                                                  ARuz.IdentJeuCoefficient, true, AErreur);
  AArticle.NumeroPeriodeNotation =
      IdentVersNumero(base.TableDeClasse<TXiPeriodeNotation>(), ARuz.IdentPeriode, true, AErreur);
}

void TRuzRelationEleveJeuCoefficient::ArticleVersRuz(
    const TypeRelationEleveJeuCoefficient& AArticle, TypeRuzRelationEleveJeuCoefficient& ARuz,
    uint8_t AMode, uint32_t, TRef<IErreur>& AErreur) {
  if (AMode == kModeSuppression) return;
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentEleve =
      NumeroVersIdent(base.TableDeClasse<TXiEleve>(), AArticle.NumeroEleve, true, AErreur);
  ARuz.IdentJeuCoefficient = NumeroVersIdent(base.TableDeClasse<TXiJeuCoefficient>(),
                                             AArticle.NumeroJeuCoefficient, true, AErreur);
  ARuz.IdentPeriode = NumeroVersIdent(base.TableDeClasse<TXiPeriodeNotation>(),
                                      AArticle.NumeroPeriodeNotation, true, AErreur);
}

}  // namespace calvane
