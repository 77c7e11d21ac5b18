#pragma once

// The stored form of the table "STRUCTUREACCUEIL": the structures that host
// sanctioned pupils, from bases 22 on.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/viescolaire/TableMrv_StructureAccueil.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzStructureAccueil {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentCoordonnees = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzStructureAccueil, (), (Ident, Nom, IdentCoordonnees))

class TRuzStructureAccueil
    : public TRuzXiMrvGenerique<TXiStructureAccueil, TypeRuzStructureAccueil> {
  CALVANE_CLASSE(TRuzStructureAccueil, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzStructureAccueil RuzDeTable(const TXiStructureAccueil*);

}  // namespace calvane
