#pragma once

// The stored form of the table "MOTIFDESORTIE": the reasons for leaving the
// establishment, copied as they are.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_MotifDeSortie.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzMotifDeSortie {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMotifDeSortie, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzMotifDeSortie : public TRuzXiMrvGenerique<TXiMotifDeSortie, TypeRuzMotifDeSortie> {
  CALVANE_CLASSE(TRuzMotifDeSortie, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurMotifDeSortie {
  static constexpr const char* kNomTable = "MOTIFDESORTIE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
