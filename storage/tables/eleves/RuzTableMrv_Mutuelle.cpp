#include "storage/tables/eleves/RuzTableMrv_Mutuelle.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

void TRuzMutuelle::RuzVersArticle(const TypeRuzMutuelle& ARuz, TypeMutuelle& AArticle, uint8_t,
                                  TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
}

void TRuzMutuelle::ArticleVersRuz(const TypeMutuelle& AArticle, TypeRuzMutuelle& ARuz, uint8_t,
                                  uint32_t, TRef<IErreur>&) {
  CopierChampsHomonymes(AArticle, ARuz);
}

TRuzXi* TInstanciateurMutuelle::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzMutuelle, TXiMutuelle>(TypeVersion{22, 0, 0, 0}, kNomTable);
}

}  // namespace calvane
