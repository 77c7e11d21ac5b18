#pragma once

// The stored form of the table "LIENPARENTE": the kinds of family link.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/responsables/TableMrv_LienParente.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzLienParente {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLienParente, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzLienParente : public TRuzXiMrvGenerique<TXiLienParente, TypeRuzLienParente> {
  CALVANE_CLASSE(TRuzLienParente, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurLienParente {
  static constexpr const char* kNomTable = "LIENPARENTE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
