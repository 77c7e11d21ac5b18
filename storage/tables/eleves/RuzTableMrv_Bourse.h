/*
 * Describes a grant record with its code, two labels and national flag. The storage class inherits
 * its constructors and overrides nothing, leaving conversion to the generic base.
 */
#pragma once

// The stored form of the grants ("BOURSE"), from 24.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Bourse.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzBourse {
  uint32_t Ident = 0;
  std::string Code;
  std::string LibelleCourt;
  std::string LibelleLong;
  bool BourseNationale = false;
};
// A field left out of this list is invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzBourse, (), (Ident, Code, LibelleCourt, LibelleLong, BourseNationale))

class TRuzBourse : public TRuzXiMrvGenerique<TXiBourse, TypeRuzBourse> {
  CALVANE_CLASSE(TRuzBourse, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurBourse {
  static constexpr const char* kNomTable = "BOURSE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
