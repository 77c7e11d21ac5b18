/*
 * Describes the stored record of the act-to-visit link and ties it to the in-memory table. The
 * record is listed field by field for reflection, its two references are paired with the article
 * fields of the same name, and an overload on the table type names the stored class.
 */
#pragma once

// The stored form of the table "RELATIONACTEMEDICALPASSAGEINFIRMERIE": the
// medical acts given during an infirmary visit. Both stored fields hold idents
// although their names say numbers.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/eleves/TableMrv_RelationActeMedicalPassageInfirmerie.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationActeMedicalPassageInfirmerie {
  uint32_t Ident = 0;
  uint32_t NumeroPassageInfirmerie = 0;
  uint32_t NumeroActeMedical = 0;
};
// A field added to the record must be added to this list too, since code walking the description
// sees only what is listed.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationActeMedicalPassageInfirmerie, (),
                      (Ident, NumeroPassageInfirmerie, NumeroActeMedical))
TChampsNommesAutrement<
    TChampNommeAutrement<&TypeRuzRelationActeMedicalPassageInfirmerie::NumeroPassageInfirmerie,
                         &TypeRelationActeMedicalPassageInfirmerie::NumeroPassageInfirmerie>,
    TChampNommeAutrement<&TypeRuzRelationActeMedicalPassageInfirmerie::NumeroActeMedical,
                         &TypeRelationActeMedicalPassageInfirmerie::NumeroActeMedical>>
ChampsNommesAutrement(const TypeRuzRelationActeMedicalPassageInfirmerie*);

class TRuzRelationActeMedicalPassageInfirmerie
    : public TRuzXiMrvGenerique<TXiRelationActeMedicalPassageInfirmerie,
                                TypeRuzRelationActeMedicalPassageInfirmerie> {
  CALVANE_CLASSE(TRuzRelationActeMedicalPassageInfirmerie, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// The pointer parameter only selects the overload; the return type gives the stored class.
TRuzRelationActeMedicalPassageInfirmerie RuzDeTable(const TXiRelationActeMedicalPassageInfirmerie*);

}  // namespace calvane
