#pragma once

// The stored form of the school base's table "LIVEEDU": the school mail
// accounts kept with the outside identity service. The conversions are those
// of the users base's table of the same rows.

#include "foundation/utilisateurs/RuzServeurs.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

class TRuzLiveEdu : public TRuzXiMrvType<TXiLiveEdu, TypeRuzLiveEdu> {
  CALVANE_CLASSE(TRuzLiveEdu, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzLiveEdu& ARuz, TypeLiveEdu& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeLiveEdu& AArticle, TypeRuzLiveEdu& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzLiveEdu RuzDeTable(const TXiLiveEdu*);

}  // namespace calvane
