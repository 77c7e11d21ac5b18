#include "storage/tables/dep/RuzTableMrv_DemiJourneeFermeeDEP.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

void TRuzDemiJourneeFermeeDEP::RuzVersArticle(const TypeRuzDemiJourneeFermeeDEP& ARuz,
                                              TypeDemiJourneeFermeeDEP& AArticle, uint8_t,
                                              TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
}

void TRuzDemiJourneeFermeeDEP::ArticleVersRuz(const TypeDemiJourneeFermeeDEP& AArticle,
                                              TypeRuzDemiJourneeFermeeDEP& ARuz, uint8_t, uint32_t,
                                              TRef<IErreur>&) {
  CopierChampsHomonymes(AArticle, ARuz);
}

TRuzXi* TInstanciateurDemiJourneeFermeeDEP::Instancier(TRuzBaseMrv& ARuzBase) {
  const TypeVersion premiere = TypeVersion{24, 0, 0, 0};
  return ARuzBase.AjouterTable<TRuzDemiJourneeFermeeDEP, TXiDemiJourneeFermeeDEP>(premiere,
                                                                                  kNomTable);
}

}  // namespace calvane
