#pragma once

// The stored form of the table "RELATIONSERVICESPREVISIONNELS": a link read
// from a base file gives the son service its father and tells whether it
// heads others.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationServicesPrevisionnels {
  uint32_t Ident = 0;
  uint32_t IdentServicePere = 0;
  uint32_t IdentServiceFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationServicesPrevisionnels, (),
                      (Ident, IdentServicePere, IdentServiceFils))

class TRuzRelationServicesPrevisionnels
    : public TRuzXiMrvType<TXiRelationServicesPrevisionnels, TypeRuzRelationServicesPrevisionnels> {
  CALVANE_CLASSE(TRuzRelationServicesPrevisionnels, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationServicesPrevisionnels& ARuz,
                      TypeRelationServicesPrevisionnels& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationServicesPrevisionnels& AArticle,
                      TypeRuzRelationServicesPrevisionnels& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
  // Sets the son's father and whether the son is a father itself.
  void ApresCreationArticleLu(const TypeRuzRelationServicesPrevisionnels& ARuz, uint32_t ANumero,
                              TRef<IErreur>& AErreur,
                              TypeRelationServicesPrevisionnels& AArticle) override;
};

TRuzRelationServicesPrevisionnels RuzDeTable(const TXiRelationServicesPrevisionnels*);

}  // namespace calvane
