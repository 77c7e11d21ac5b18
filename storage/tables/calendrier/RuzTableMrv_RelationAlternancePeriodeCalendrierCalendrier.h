#pragma once

// The stored form of the table "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER":
// which calendar period each alternance covers, for one calendar or for all.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationAlternancePeriodeCalendrierCalendrier {
  uint32_t Ident = 0;
  TypeOrigineCreationRAPCC OrigineCreation = OCRAPCC_Utilisateur;
  uint32_t IdentAlternance = 0;
  uint32_t IdentPeriode = 0;
  uint32_t IdentCalendrier = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationAlternancePeriodeCalendrierCalendrier, (),
                      (Ident, OrigineCreation, IdentAlternance, IdentPeriode, IdentCalendrier))

class TRuzRelationAlternancePeriodeCalendrierCalendrier
    : public TRuzXiMrvType<TXiRelationAlternancePeriodeCalendrierCalendrier,
                           TypeRuzRelationAlternancePeriodeCalendrierCalendrier> {
  CALVANE_CLASSE(TRuzRelationAlternancePeriodeCalendrierCalendrier, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationAlternancePeriodeCalendrierCalendrier& ARuz,
                      TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationAlternancePeriodeCalendrierCalendrier& AArticle,
                      TypeRuzRelationAlternancePeriodeCalendrierCalendrier& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationAlternancePeriodeCalendrierCalendrier RuzDeTable(
    const TXiRelationAlternancePeriodeCalendrierCalendrier*);

}  // namespace calvane
