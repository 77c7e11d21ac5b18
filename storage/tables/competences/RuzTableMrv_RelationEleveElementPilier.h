#pragma once

// The stored form of the table "RELATIONELEVEELEMENTPILIER": pupils' pillar
// elements.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationEleveElementPilier {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentElementPilier = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime Date = 0;
  std::string Observation;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveElementPilier, (),
                      (Ident, IdentEleve, IdentElementPilier, IdentRelationElevePilier,
                       IdentNiveauDAcquisition, Date, Observation))

class TRuzRelationEleveElementPilier
    : public TRuzXiMrvType<TXiRelationEleveElementPilier, TypeRuzRelationEleveElementPilier> {
  CALVANE_CLASSE(TRuzRelationEleveElementPilier, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationEleveElementPilier& ARuz,
                      TypeRelationEleveElementPilier& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationEleveElementPilier& AArticle,
                      TypeRuzRelationEleveElementPilier& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationEleveElementPilier RuzDeTable(const TXiRelationEleveElementPilier*);

}  // namespace calvane
