/*
 * Gives the link between a class and a MEF its flat stored struct and its conversion class, and
 * ties them to the in-memory table through RuzDeTable.
 */
#pragma once

// The stored form of the table "RELATIONCLASSEPREVMEF".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationClassePrevMef {
  uint32_t Ident = 0;
  uint32_t IdentClassePrev = 0;
  uint32_t IdentMef = 0;
  uint32_t Effectif = 0;
};
// IdentMef is paired by hand with NumeroMEF beneath, because the names still differ in case once
// the prefix is exchanged. IdentClassePrev and NumeroClassePrev differ in the prefix alone.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClassePrevMef, (),
                      (Ident, IdentClassePrev, IdentMef, Effectif))
TChampsNommesAutrement<TChampNommeAutrement<&TypeRuzRelationClassePrevMef::IdentMef,
                                            &TypeRelationClassePrevMEF::NumeroMEF>>
ChampsNommesAutrement(const TypeRuzRelationClassePrevMef*);

class TRuzRelationClassePrevMef
    : public TRuzXiMrvGenerique<TXiRelationClassePrevMEF, TypeRuzRelationClassePrevMef> {
  CALVANE_CLASSE(TRuzRelationClassePrevMef, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationClassePrevMef RuzDeTable(const TXiRelationClassePrevMEF*);

}  // namespace calvane
