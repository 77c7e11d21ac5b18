#pragma once

// The stored form of the table "LV1": the first foreign languages.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/matieres/TableMrv_LV1.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzLV1 {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzLV1, (), (Ident, Libelle))

class TRuzLV1 : public TRuzXiMrvGenerique<TXiLV1, TypeRuzLV1> {
  CALVANE_CLASSE(TRuzLV1, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurLV1 {
  static constexpr const char* kNomTable = "LV1";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
