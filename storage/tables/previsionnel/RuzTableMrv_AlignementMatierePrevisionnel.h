#pragma once

// The stored form of the table "ALIGNEMENTMATIEREPREVISIONNEL": the subjects
// taking part in each forecast alignment.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzAlignementMatierePrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentAlignementPrevisionnel = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAlignementMatierePrevisionnel, (),
                      (Ident, IdentMatiere, IdentAlignementPrevisionnel))

class TRuzAlignementMatierePrevisionnel
    : public TRuzXiMrvType<TXiAlignementMatierePrevisionnel, TypeRuzAlignementMatierePrevisionnel> {
  CALVANE_CLASSE(TRuzAlignementMatierePrevisionnel, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAlignementMatierePrevisionnel& ARuz,
                      TypeAlignementMatierePrevisionnel& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAlignementMatierePrevisionnel& AArticle,
                      TypeRuzAlignementMatierePrevisionnel& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzAlignementMatierePrevisionnel RuzDeTable(const TXiAlignementMatierePrevisionnel*);

}  // namespace calvane
