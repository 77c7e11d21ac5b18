#pragma once

// The stored form of the table "SITUATION".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/responsables/TableMrv_Situation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzSituation {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSituation, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzSituation : public TRuzXiMrvGenerique<TXiSituation, TypeRuzSituation> {
  CALVANE_CLASSE(TRuzSituation, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurSituation {
  static constexpr const char* kNomTable = "SITUATION";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
