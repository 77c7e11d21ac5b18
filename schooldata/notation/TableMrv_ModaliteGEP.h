/*
 * Declares the table of modality rows, each a code with two flags, looked up by code through one
 * index.
 */
#pragma once

// Course modalities imported with the national structure data.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeModaliteGEP {
  uint32_t Ident = 0;
  std::string Code;
  bool CoEns = false;
  bool Traite = false;
};
BOOST_DESCRIBE_STRUCT(TypeModaliteGEP, (), (Ident, Code, CoEns, Traite))

class TXiModaliteGEP : public TXiMrv<TypeModaliteGEP> {
  CALVANE_CLASSE(TXiModaliteGEP, TXiMrv<TypeModaliteGEP>)

 public:
  TXiModaliteGEP();

  // The row with that code, 0 when none.
  uint32_t ChercherParCode(const std::string& ACode);

 private:
  TIndex* FIndexCode;
};

}  // namespace calvane
