/*
 * Copies the whole row by assignment in both directions, with no lookup in another table and no
 * error reported. This compiles only while the stored type and the article type can be assigned to
 * each other.
 */
#include "storage/tables/viescolaire/RuzTableMrv_ControleDemiPension.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzControleDemiPension::RuzVersArticle(const TypeRuzControleDemiPension& ARuz,
                                             TypeControleDemiPension& AArticle, uint8_t,
                                             TRef<IErreur>&) {
  AArticle = ARuz;
}

void TRuzControleDemiPension::ArticleVersRuz(const TypeControleDemiPension& AArticle,
                                             TypeRuzControleDemiPension& ARuz, uint8_t, uint32_t,
                                             TRef<IErreur>&) {
  ARuz = AArticle;
}

}  // namespace calvane
