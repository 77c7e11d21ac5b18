#pragma once

// The stored form of the table "RELATIONABSENCERESSOURCEPROF": the teachers
// accompanying a resource absence, both named by their Idents.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationAbsenceRessourceProf {
  uint32_t Ident = 0;
  uint32_t IdentAbsenceRessource = 0;
  uint32_t IdentProf = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationAbsenceRessourceProf, (),
                      (Ident, IdentAbsenceRessource, IdentProf))

class TRuzRelationAbsenceRessourceProf
    : public TRuzXiMrvGenerique<TXiRelationAbsenceRessourceProf,
                                TypeRuzRelationAbsenceRessourceProf> {
  CALVANE_CLASSE(TRuzRelationAbsenceRessourceProf, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationAbsenceRessourceProf RuzDeTable(const TXiRelationAbsenceRessourceProf*);

}  // namespace calvane
