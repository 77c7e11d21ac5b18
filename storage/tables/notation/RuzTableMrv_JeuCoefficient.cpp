#include "storage/tables/notation/RuzTableMrv_JeuCoefficient.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzJeuCoefficient::RuzVersArticle(const TypeRuzJeuCoefficient& ARuz,
                                        TypeJeuCoefficient& AArticle, uint8_t,
                                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroClasse =
      IdentVersNumero(base.TableParNomClasse("TXiClasse"), ARuz.IdentClasse, true, AErreur);
  AArticle.NumeroPeriodeNotation = IdentVersNumero(base.TableParNomClasse("TXiPeriodeNotation"),
                                                   ARuz.IdentPeriode, true, AErreur);
  AArticle.Libelle = ARuz.Libelle;
}

void TRuzJeuCoefficient::ArticleVersRuz(const TypeJeuCoefficient& AArticle,
                                        TypeRuzJeuCoefficient& ARuz, uint8_t, uint32_t,
                                        TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentClasse =
      NumeroVersIdent(base.TableParNomClasse("TXiClasse"), AArticle.NumeroClasse, true, AErreur);
  ARuz.IdentPeriode = NumeroVersIdent(base.TableParNomClasse("TXiPeriodeNotation"),
                                      AArticle.NumeroPeriodeNotation, true, AErreur);
  ARuz.Libelle = AArticle.Libelle;
}

}  // namespace calvane
