#pragma once

// The stored form of the table "RELATIONEVALUATIONELEVE": pupils' results on the
// sub-items of evaluations.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationEvaluationEleve {
  uint32_t Ident = 0;
  uint32_t IdentRelationEvaluationSousItem = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentNiveauDAcquisition = 0;
  TDateTime DateEvaluation = 0;
  std::string Observation;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEvaluationEleve, (),
                      (Ident, IdentRelationEvaluationSousItem, IdentEleve, IdentNiveauDAcquisition,
                       DateEvaluation, Observation))

class TRuzRelationEvaluationEleve
    : public TRuzXiMrvType<TXiRelationEvaluationEleve, TypeRuzRelationEvaluationEleve> {
  CALVANE_CLASSE(TRuzRelationEvaluationEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationEvaluationEleve& ARuz,
                      TypeRelationEvaluationEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationEvaluationEleve& AArticle,
                      TypeRuzRelationEvaluationEleve& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationEvaluationEleve RuzDeTable(const TXiRelationEvaluationEleve*);

}  // namespace calvane
