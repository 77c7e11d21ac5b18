/*
 * Sets out the stored struct for the disciplines of a structure, its conversion class, and the
 * overload that leads from the table class to them.
 */
#pragma once

// The stored form of the table "RELATIONDISCIPLINESTRUCTUREPRV": the
// discipline of each class or group of a forecast structure.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationDisciplineStructurePRV {
  uint32_t Ident = 0;
  uint32_t IdentStructure = 0;
  uint32_t IndiceStructure = 0;
  uint32_t IdentDiscipline = 0;
  // Read together with IndiceStructure, since a structure holds both classes and groups. A row
  // that does not set it counts as a class.
  TypeGenreStructure GenreStructure = GS_Classe;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDisciplineStructurePRV, (),
                      (Ident, IdentStructure, IndiceStructure, IdentDiscipline, GenreStructure))

class TRuzRelationDisciplineStructurePRV
    : public TRuzXiMrvGenerique<TXiRelationDisciplineStructurePRV,
                                TypeRuzRelationDisciplineStructurePRV> {
  CALVANE_CLASSE(TRuzRelationDisciplineStructurePRV, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationDisciplineStructurePRV RuzDeTable(const TXiRelationDisciplineStructurePRV*);

}  // namespace calvane
