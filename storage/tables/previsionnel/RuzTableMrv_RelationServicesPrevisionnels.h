#pragma once

// The stored form of the table "RELATIONSERVICESPREVISIONNELS": a link read
// from a base file gives the son service its father and tells whether it
// heads others.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationServicesPrevisionnels {
  uint32_t Ident = 0;
  uint32_t IdentServicePere = 0;
  uint32_t IdentServiceFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationServicesPrevisionnels, (),
                      (Ident, IdentServicePere, IdentServiceFils))

class TRuzRelationServicesPrevisionnels
    : public TRuzXiMrvGenerique<TXiRelationServicesPrevisionnels,
                                TypeRuzRelationServicesPrevisionnels> {
  CALVANE_CLASSE(TRuzRelationServicesPrevisionnels, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;

 protected:
  // Sets the son's father and whether the son is a father itself.
  void ApresCreationArticleLu(const TypeRuzRelationServicesPrevisionnels& ARuz, uint32_t ANumero,
                              TRef<IErreur>& AErreur,
                              const TypeRelationServicesPrevisionnels& AArticle) override;
};

TRuzRelationServicesPrevisionnels RuzDeTable(const TXiRelationServicesPrevisionnels*);

}  // namespace calvane
