#pragma once

// The stored form of the pupils' provenances ("PROVENANCE"), every field copied unchanged.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Provenance.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzProvenance {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProvenance, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzProvenance : public TRuzXiMrvGenerique<TXiProvenance, TypeRuzProvenance> {
  CALVANE_CLASSE(TRuzProvenance, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TInstanciateurProvenance {
  static constexpr const char* kNomTable = "PROVENANCE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
