#pragma once

// The sequences of the grid by code: where each begins and how long it lasts.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeSequence {
  uint32_t Ident = 0;
  std::string CodeSequence;
  uint32_t PlaceDebut = 0;
  uint32_t DureeSequence = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSequence, (), (Ident, CodeSequence, PlaceDebut, DureeSequence))

class TXiSequence : public TXiMrv<TypeSequence> {
  CALVANE_CLASSE(TXiSequence, TXiMrv<TypeSequence>)

 public:
  TXiSequence();

  // 0 when no sequence has that code.
  uint32_t SequenceDeCode(const std::string& ACode);

 private:
  TIndex* FIndexCode;
};

}  // namespace calvane
