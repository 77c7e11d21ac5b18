#include "storage/tables/annee/RuzTableMrv_AnneePrecedente.h"

#include "storage/tables/CopieChampsHomonymes.h"

namespace calvane {

void TRuzAnneePrecedente::RuzVersArticle(const TypeRuzAnneePrecedente& ARuz,
                                         TypeAnneePrecedente& AArticle, uint8_t, TRef<IErreur>&) {
  CopierChampsHomonymes(ARuz, AArticle);
}

void TRuzAnneePrecedente::ArticleVersRuz(const TypeAnneePrecedente& AArticle,
                                         TypeRuzAnneePrecedente& ARuz, uint8_t, uint32_t,
                                         TRef<IErreur>&) {
  CopierChampsHomonymes(AArticle, ARuz);
}

TRuzXi* TInstanciateurAnneePrecedente::Instancier(TRuzBaseMrv& ARuzBase) {
  return ARuzBase.AjouterTable<TRuzAnneePrecedente, TXiAnneePrecedente>(TypeVersion{20, 0, 0, 0},
                                                                        kNomTable);
}

}  // namespace calvane
