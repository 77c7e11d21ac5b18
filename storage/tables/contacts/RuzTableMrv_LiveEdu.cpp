#include "storage/tables/contacts/RuzTableMrv_LiveEdu.h"

namespace calvane {

void TRuzLiveEdu::RuzVersArticle(const TypeRuzLiveEdu& ARuz, TypeLiveEdu& AArticle, uint8_t,
                                 TRef<IErreur>& AErreur) {
  TGestionRuzTableLiveEdu::DeserialiserArticle(ARuz, AArticle, AErreur);
}

void TRuzLiveEdu::ArticleVersRuz(const TypeLiveEdu& AArticle, TypeRuzLiveEdu& ARuz, uint8_t,
                                 uint32_t, TRef<IErreur>& AErreur) {
  TGestionRuzTableLiveEdu::SerialiserArticle(AArticle, ARuz, AErreur);
}

}  // namespace calvane
