#pragma once

// The stored form of the table "RELATIONENTREPRISEMETIER": the trades of the companies.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationEntrepriseMetier {
  uint32_t Ident = 0;
  uint32_t IdentEntreprise = 0;
  uint32_t IdentMetier = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEntrepriseMetier, (), (Ident, IdentEntreprise, IdentMetier))

class TRuzRelationEntrepriseMetier
    : public TRuzXiMrvGenerique<TXiRelationEntrepriseMetier, TypeRuzRelationEntrepriseMetier> {
  CALVANE_CLASSE(TRuzRelationEntrepriseMetier, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationEntrepriseMetier RuzDeTable(const TXiRelationEntrepriseMetier*);

}  // namespace calvane
