/*
 * Describes the stored relation row, whose links are idents where the working row holds numbers,
 * and declares the table class built on it. The field description and the list of differently
 * named pairs let generic code match the stored fields with the working ones.
 */
#pragma once

// The stored form of the table "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER":
// which calendar period each alternance covers, for one calendar or for all.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationAlternancePeriodeCalendrierCalendrier {
  uint32_t Ident = 0;
  TypeOrigineCreationRAPCC OrigineCreation = OCRAPCC_Utilisateur;
  uint32_t IdentAlternance = 0;
  uint32_t IdentPeriode = 0;
  uint32_t IdentCalendrier = 0;
};
// IdentAlternance and NumeroAlternance differ only in their prefix, but IdentPeriode faces
// NumeroPeriodeCalendrier, hence the explicit pair declared below. Renaming either field means
// updating that pair, and a new field must be added to the description too.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationAlternancePeriodeCalendrierCalendrier, (),
                      (Ident, OrigineCreation, IdentAlternance, IdentPeriode, IdentCalendrier))
TChampsNommesAutrement<TChampNommeAutrement<
    &TypeRuzRelationAlternancePeriodeCalendrierCalendrier::IdentPeriode,
    &TypeRelationAlternancePeriodeCalendrierCalendrier::NumeroPeriodeCalendrier>>
ChampsNommesAutrement(const TypeRuzRelationAlternancePeriodeCalendrierCalendrier*);

class TRuzRelationAlternancePeriodeCalendrierCalendrier
    : public TRuzXiMrvGenerique<TXiRelationAlternancePeriodeCalendrierCalendrier,
                                TypeRuzRelationAlternancePeriodeCalendrierCalendrier> {
  CALVANE_CLASSE(TRuzRelationAlternancePeriodeCalendrierCalendrier, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationAlternancePeriodeCalendrierCalendrier RuzDeTable(
    const TXiRelationAlternancePeriodeCalendrierCalendrier*);

}  // namespace calvane
