#pragma once

// The stored form of the table "METIER": trades.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/orientation/TableMrv_Metier.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzMetier {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMetier, (), (Ident, Libelle))

class TRuzMetier : public TRuzXiMrvGenerique<TXiMetier, TypeRuzMetier> {
  CALVANE_CLASSE(TRuzMetier, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurMetier {
  static constexpr const char* kNomTable = "METIER";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
