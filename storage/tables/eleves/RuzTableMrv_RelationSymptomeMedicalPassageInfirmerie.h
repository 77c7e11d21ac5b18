/*
 * Defines the stored record of the symptom-to-visit link and its stored class. The in-memory table
 * and the record are both handed to a generic base as template arguments, a member list makes the
 * fields visible to reflection, and the two references are paired explicitly with article fields
 * of the same name.
 */
#pragma once

// The stored form of the table "RELATIONSYMPTOMEMEDICALPASSAGEINFIRMERIE": the
// symptoms noted during an infirmary visit. Both stored fields hold idents
// although their names say numbers.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_SymptomeMedical.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationSymptomeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroSymptomeMedical = 0;
};
// Names here must match the struct's members: a wrong name fails to compile, while a forgotten one
// silently leaves the field out of the description.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSymptomeMedicalPassageInfirmerie, (),
                      (Ident, NumeroPassageInfirmerie, NumeroSymptomeMedical))
TChampsNommesAutrement<
    TChampNommeAutrement<&TypeRuzRelationSymptomeMedicalPassageInfirmerie::NumeroPassageInfirmerie,
                         &TypeRelationSymptomeMedicalPassageInfirmerie::NumeroPassageInfirmerie>,
    TChampNommeAutrement<&TypeRuzRelationSymptomeMedicalPassageInfirmerie::NumeroSymptomeMedical,
                         &TypeRelationSymptomeMedicalPassageInfirmerie::NumeroSymptomeMedical>>
ChampsNommesAutrement(const TypeRuzRelationSymptomeMedicalPassageInfirmerie*);

class TRuzRelationSymptomeMedicalPassageInfirmerie
    : public TRuzXiMrvGenerique<TXiRelationSymptomeMedicalPassageInfirmerie,
                                TypeRuzRelationSymptomeMedicalPassageInfirmerie> {
  CALVANE_CLASSE(TRuzRelationSymptomeMedicalPassageInfirmerie, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Only the types matter here: table in, stored class out.
TRuzRelationSymptomeMedicalPassageInfirmerie RuzDeTable(
    const TXiRelationSymptomeMedicalPassageInfirmerie*);

}  // namespace calvane
