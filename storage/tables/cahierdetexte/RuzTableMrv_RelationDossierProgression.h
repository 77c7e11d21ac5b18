#pragma once

// The stored form of the tree of progression folders
// ("RELATIONDOSSIERPROGRESSION"), from 20.0.0.0.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationDossierProgression {
  uint32_t Ident = 0;
  uint32_t IdentPere = 0;
  uint32_t IdentFils = 0;
  int32_t Ordre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDossierProgression, (), (Ident, IdentPere, IdentFils, Ordre))

class TRuzRelationDossierProgression
    : public TRuzXiMrvGenerique<TXiRelationDossierProgression, TypeRuzRelationDossierProgression> {
  CALVANE_CLASSE(TRuzRelationDossierProgression, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationDossierProgression RuzDeTable(const TXiRelationDossierProgression*);

}  // namespace calvane
