#include "storage/tables/orientation/RuzTableMrv_Metier.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

void TRuzMetier::RuzVersArticle(const TypeRuzMetier& ARuz, TypeMetier& AArticle, uint8_t,
                                TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
}

void TRuzMetier::ArticleVersRuz(const TypeMetier& AArticle, TypeRuzMetier& ARuz, uint8_t, uint32_t,
                                TRef<IErreur>&) {
  CopierChampsHomonymes(AArticle, ARuz);
}

TRuzXi* TInstanciateurMetier::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzMetier, TXiMetier>(TypeVersion{20, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
