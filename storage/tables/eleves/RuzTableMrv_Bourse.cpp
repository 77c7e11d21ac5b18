#include "storage/tables/eleves/RuzTableMrv_Bourse.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

void TRuzBourse::RuzVersArticle(const TypeRuzBourse& ARuz, TypeBourse& AArticle, uint8_t,
                                TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
}

void TRuzBourse::ArticleVersRuz(const TypeBourse& AArticle, TypeRuzBourse& ARuz, uint8_t, uint32_t,
                                TRef<IErreur>&) {
  CopierChampsHomonymes(AArticle, ARuz);
}

TRuzXi* TInstanciateurBourse::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzBourse, TXiBourse>(TypeVersion{24, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
