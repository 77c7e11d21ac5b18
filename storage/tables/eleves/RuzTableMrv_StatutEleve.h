/*
 * Declares the stored record of a pupil status, an ident with three texts, and a factory that adds
 * its table to a base.
 */
#pragma once

// The stored form of the table "STATUTELEVE".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzStatutEleve {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzStatutEleve, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzStatutEleve : public TRuzXiMrvGenerique<TXiStatutEleve, TypeRuzStatutEleve> {
  CALVANE_CLASSE(TRuzStatutEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Both members are static, so no instance is needed, and the table name stays beside the call that
// uses it.
struct TInstanciateurStatutEleve {
  static constexpr const char* kNomTable = "STATUTELEVE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
