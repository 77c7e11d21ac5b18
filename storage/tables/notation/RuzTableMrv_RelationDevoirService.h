#pragma once

// The stored form of the links of assessments to teaching services
// ("RELATIONDEVOIRSERVICE"), from 20.0.0.0 in the timetabling products' bases
// and at any version in the others.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "storage/cadre/RuzXiMrv.h"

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

class TRuzRelationDevoirService
    : public TRuzXiMrvType<TXiRelationDevoirService, TypeRuzRelationDevoirService> {
  CALVANE_CLASSE(TRuzRelationDevoirService, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationDevoirService& ARuz, TypeRelationDevoirService& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationDevoirService& AArticle, TypeRuzRelationDevoirService& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationDevoirService RuzDeTable(const TXiRelationDevoirService*);

}  // namespace calvane
