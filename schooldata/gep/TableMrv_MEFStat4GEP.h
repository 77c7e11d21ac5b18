/*
 * Declares the statistical MEF codes, a table with no references of its own, which MEF rows point
 * to by number. Its single index, over Code, is set by the constructor and open to callers through
 * IndexCode.
 */
#pragma once

// Statistical MEF codes of the national database.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeMEFStat4GEP {
  uint32_t Ident = 0;
  std::string Code;
  bool IndemnitePP = false;
};
BOOST_DESCRIBE_STRUCT(TypeMEFStat4GEP, (), (Ident, Code, IndemnitePP))

class TXiMEFStat4GEP : public TXiMrv<TypeMEFStat4GEP> {
  CALVANE_CLASSE(TXiMEFStat4GEP, TXiMrv<TypeMEFStat4GEP>)

 public:
  TXiMEFStat4GEP();
  TIndex* IndexCode() const { return FIndexCode; }

 private:
  TIndex* FIndexCode;
};

}  // namespace calvane
