/*
 * Converts one row linking a medical act to an infirmary visit between its stored record and its
 * in-memory article, in both directions. The row's own ident is copied, while the two references
 * are translated through the referenced tables, which are looked up in the base on each call.
 */
#include "storage/tables/eleves/RuzTableMrv_RelationActeMedicalPassageInfirmerie.h"

#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"

namespace calvane {

void TRuzRelationActeMedicalPassageInfirmerie::RuzVersArticle(
    const TypeRuzRelationActeMedicalPassageInfirmerie& ARuz,
    TypeRelationActeMedicalPassageInfirmerie& AArticle, uint8_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  AArticle.Ident = ARuz.Ident;
  // The stored field holds an ident, so a plain copy would leave an ident where the article
  // expects a row number.
  AArticle.NumeroPassageInfirmerie = IdentVersNumero(base.TableDeClasse<TXiPassageInfirmerie>(),
                                                     ARuz.NumeroPassageInfirmerie, true, AErreur);
  AArticle.NumeroActeMedical =
      IdentVersNumero(base.TableDeClasse<TXiActeMedical>(), ARuz.NumeroActeMedical, true, AErreur);
}

void TRuzRelationActeMedicalPassageInfirmerie::ArticleVersRuz(
    const TypeRelationActeMedicalPassageInfirmerie& AArticle,
    TypeRuzRelationActeMedicalPassageInfirmerie& ARuz, uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  const TRuzBaseMrv& base = RuzBaseMrv();
  ARuz.Ident = AArticle.Ident;
  ARuz.NumeroPassageInfirmerie = NumeroVersIdent(base.TableDeClasse<TXiPassageInfirmerie>(),
                                                 AArticle.NumeroPassageInfirmerie, true, AErreur);
  ARuz.NumeroActeMedical = NumeroVersIdent(base.TableDeClasse<TXiActeMedical>(),
                                           AArticle.NumeroActeMedical, true, AErreur);
}

}  // namespace calvane
