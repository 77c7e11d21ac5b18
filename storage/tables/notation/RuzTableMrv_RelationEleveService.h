/*
 * Describes the record stored for a pupil's bonus and ties it to the in-memory table through a
 * generic base class that takes both types as parameters. The reflection list and the
 * renamed-field list go with the record and must follow any change to its fields.
 */
#pragma once

// The stored form of the pupils' bonuses per service and period
// ("RELATIONELEVESERVICE").

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationEleveService {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentRelationPeriodeService = 0;
  // Unsigned 16 bits, so the stored bonus ranges from 0 to 65535.
  uint16_t Bonus = 0;
};
// Boost.Describe sees just the members named here, so a new field must be added to the struct and
// to this list.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveService, (),
                      (Ident, IdentEleve, IdentRelationPeriodeService, Bonus))
TChampsNommesAutrement<
    TChampNommeAutrement<&TypeRuzRelationEleveService::IdentRelationPeriodeService,
                         &TypeRelationEleveService::NumeroRelationPeriodeNotationService>>
ChampsNommesAutrement(const TypeRuzRelationEleveService*);

class TRuzRelationEleveService
    : public TRuzXiMrvGenerique<TXiRelationEleveService, TypeRuzRelationEleveService> {
  CALVANE_CLASSE(TRuzRelationEleveService, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationEleveService RuzDeTable(const TXiRelationEleveService*);

}  // namespace calvane
