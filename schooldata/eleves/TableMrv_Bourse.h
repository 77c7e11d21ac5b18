/*
 * Declares the grant row and its table, which lets rows be edited or deleted by number.
 */
#pragma once

// The grants a pupil may hold, national or local.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeBourse {
  uint32_t Ident = 0;
  std::string Code;
  std::string LibelleCourt;
  std::string LibelleLong;
  bool BourseNationale = false;
};
BOOST_DESCRIBE_STRUCT(TypeBourse, (), (Ident, Code, LibelleCourt, LibelleLong, BourseNationale))

class TXiBourse : public TXiMrv<TypeBourse> {
  CALVANE_CLASSE(TXiBourse, TXiMrv<TypeBourse>)

 public:
  TXiBourse();
  // Only the number is tested: 0 is refused, and any other passes without a check that the row
  // exists.
  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != 0; }
  bool ArticleSupprimable(uint32_t ANumero) override { return ANumero != 0; }
};

}  // namespace calvane
