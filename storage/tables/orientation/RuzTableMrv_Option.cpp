/*
 * Converts option rows between their stored and in-memory forms by copying the fields that bear
 * the same name, in either direction and whatever the mode.
 */
#include "storage/tables/orientation/RuzTableMrv_Option.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "storage/tables/CopieChampsHomonymes.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzOption::RuzVersArticle(const TypeRuzOption& ARuz, TypeOption& AArticle, uint8_t,
                                TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
}

void TRuzOption::ArticleVersRuz(const TypeOption& AArticle, TypeRuzOption& ARuz, uint8_t, uint32_t,
                                TRef<IErreur>&) {
  CopierChampsHomonymes(AArticle, ARuz);
}

}  // namespace calvane
