#pragma once

// The stored form of the table "OPTION": three free texts per row.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/orientation/TableMrv_Option.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzOption {
  uint32_t Ident = 0;
  std::string Option1;
  std::string Option2;
  std::string Option3;
};
BOOST_DESCRIBE_STRUCT(TypeRuzOption, (), (Ident, Option1, Option2, Option3))

class TRuzOption : public TRuzXiMrvGenerique<TXiOption, TypeRuzOption> {
  CALVANE_CLASSE(TRuzOption, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzOption RuzDeTable(const TXiOption*);

}  // namespace calvane
