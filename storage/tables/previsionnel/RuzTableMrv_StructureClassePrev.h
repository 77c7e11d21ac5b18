/*
 * Declares the stored row of a forecast class structure and the table class that binds this row to
 * its in-memory table.
 */
#pragma once

// The stored form of the table "STRUCTURECLASSEPREV": forecast class structures.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzStructureClassePrev {
  uint32_t Ident = 0;
  uint32_t IdentDiscipline = 0;
  int32_t Effectif = 0;
  TypeGenreDureePrev GenreDuree = gdpClasse;
  uint32_t NombreStructures = 0;
};
// The description names the members one by one, so a field added to the struct stays invisible to
// code that walks the description until it is listed here too.
BOOST_DESCRIBE_STRUCT(TypeRuzStructureClassePrev, (),
                      (Ident, IdentDiscipline, Effectif, GenreDuree, NombreStructures))

class TRuzStructureClassePrev
    : public TRuzXiMrvGenerique<TXiStructureClassePrev, TypeRuzStructureClassePrev> {
  CALVANE_CLASSE(TRuzStructureClassePrev, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The overload is picked by the pointer's static type, which ties the in-memory table to its
// stored class.
TRuzStructureClassePrev RuzDeTable(const TXiStructureClassePrev*);

}  // namespace calvane
