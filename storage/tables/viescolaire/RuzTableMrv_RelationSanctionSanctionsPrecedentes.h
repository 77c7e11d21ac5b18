#pragma once

// The stored form of the table "RELATIONSANCTIONSANCTIONSPRECEDENTES": the earlier
// sanctions that a sanction takes up.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationSanctionSanctionsPrecedentes {
  uint32_t Ident = 0;
  uint32_t IdentSanction = 0;
  uint32_t IdentSanctionPrecedente = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationSanctionSanctionsPrecedentes, (),
                      (Ident, IdentSanction, IdentSanctionPrecedente))

class TRuzRelationSanctionSanctionsPrecedentes
    : public TRuzXiMrvType<TXiRelationSanctionSanctionsPrecedentes,
                           TypeRuzRelationSanctionSanctionsPrecedentes> {
  CALVANE_CLASSE(TRuzRelationSanctionSanctionsPrecedentes, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationSanctionSanctionsPrecedentes& ARuz,
                      TypeRelationSanctionSanctionsPrecedentes& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationSanctionSanctionsPrecedentes& AArticle,
                      TypeRuzRelationSanctionSanctionsPrecedentes& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationSanctionSanctionsPrecedentes RuzDeTable(const TXiRelationSanctionSanctionsPrecedentes*);

}  // namespace calvane
