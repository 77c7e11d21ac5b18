#pragma once

// The stored form of the table "OPTION": three free texts per row.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/orientation/TableMrv_Option.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzOption {
  uint32_t Ident = 0;
  std::string Option1;
  std::string Option2;
  std::string Option3;
};
BOOST_DESCRIBE_STRUCT(TypeRuzOption, (), (Ident, Option1, Option2, Option3))

class TRuzOption : public TRuzXiMrvType<TXiOption, TypeRuzOption> {
  CALVANE_CLASSE(TRuzOption, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzOption& ARuz, TypeOption& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeOption& AArticle, TypeRuzOption& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzOption RuzDeTable(const TXiOption*);

}  // namespace calvane
