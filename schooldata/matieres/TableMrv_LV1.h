#pragma once

// The first foreign languages.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeLV1 {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeLV1, (), (Ident, Libelle))

class TXiLV1 : public TXiMrv<TypeLV1> {
  CALVANE_CLASSE(TXiLV1, TXiMrv<TypeLV1>)

 public:
  TXiLV1();

 private:
  TIndex* FIndexLibelle;
};

}  // namespace calvane
