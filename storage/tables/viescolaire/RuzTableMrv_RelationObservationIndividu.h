#pragma once

// The stored form of the table "RELATIONOBSERVATIONINDIVIDU": the individuals
// linked to a kind of observation. Only the administration (no row), staff
// members and teachers can be linked; any other kind is reported and loads
// with no individual.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationObservationIndividu {
  uint32_t Ident = 0;
  uint32_t IdentObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationObservationIndividu, (),
                      (Ident, IdentObservation, GenreIndividu, IdentIndividu))

class TRuzRelationObservationIndividu
    : public TRuzXiMrvType<TXiRelationObservationIndividu, TypeRuzRelationObservationIndividu> {
  CALVANE_CLASSE(TRuzRelationObservationIndividu, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationObservationIndividu& ARuz,
                      TypeRelationObservationIndividu& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationObservationIndividu& AArticle,
                      TypeRuzRelationObservationIndividu& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Declares the table's resource texts.
void EnregistrerRuzTableMrv_RelationObservationIndividu();

TRuzRelationObservationIndividu RuzDeTable(const TXiRelationObservationIndividu*);

}  // namespace calvane
