#pragma once

// The stored form of the links of assessments to teaching services
// ("RELATIONDEVOIRSERVICE"), from 20.0.0.0 in the timetabling products' bases
// and at any version in the others.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationDevoirService {
  uint32_t Ident = 0;
  uint32_t IdentDevoir = 0;
  uint32_t IdentService = 0;
  uint32_t IdentPeriodePrincipale = 0;
  uint32_t IdentPeriodeSecondaire = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDevoirService, (),
                      (Ident, IdentDevoir, IdentService, IdentPeriodePrincipale,
                       IdentPeriodeSecondaire))
TChampsNommesAutrement<
    TChampNommeAutrement<&TypeRuzRelationDevoirService::IdentPeriodePrincipale,
                         &TypeRelationDevoirService::NumeroPeriodeNotationPrincipale>,
    TChampNommeAutrement<&TypeRuzRelationDevoirService::IdentPeriodeSecondaire,
                         &TypeRelationDevoirService::NumeroPeriodeNotationSecondaire>>
ChampsNommesAutrement(const TypeRuzRelationDevoirService*);

class TRuzRelationDevoirService
    : public TRuzXiMrvGenerique<TXiRelationDevoirService, TypeRuzRelationDevoirService> {
  CALVANE_CLASSE(TRuzRelationDevoirService, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationDevoirService RuzDeTable(const TXiRelationDevoirService*);

}  // namespace calvane
