#pragma once

// The sub-items, competences and pillar elements that an evaluation (current or
// of an earlier year) assesses.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/competences/TypeGenreEvaluation.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeRelationEvaluationSousItem {
  uint32_t Ident = 0;
  TypeGenreEvaluation GenreEvaluation = tGE_Evaluation;
  uint32_t NumeroEvaluation = 0;
  uint32_t NumeroSousItem = 0;
  uint32_t NumeroCompetence = 0;
  uint32_t NumeroElementPilierDeCompetence = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEvaluationSousItem, (),
                      (Ident, GenreEvaluation, NumeroEvaluation, NumeroSousItem, NumeroCompetence,
                       NumeroElementPilierDeCompetence))

class TXiRelationEvaluationSousItem : public TXiMrv<TypeRelationEvaluationSousItem> {
  CALVANE_CLASSE(TXiRelationEvaluationSousItem, TXiMrv<TypeRelationEvaluationSousItem>)

 public:
  TXiRelationEvaluationSousItem();

  std::vector<uint32_t> ListerRelationsDeLEvaluation(TypeGenreEvaluation AGenre,
                                                     uint32_t AEvaluation);
  std::vector<uint32_t> ListerRelationsDuSousItem(uint32_t ASousItem);
  // 0 for a missing row.
  uint32_t GetEvaluation(uint32_t ARelation) const;
  // The row exists and designates an evaluation of an earlier year.
  bool EstRelationHistorique(uint32_t ARelation) const;

 private:
  TIndex* FIndexEvaluationSousItem;
  TIndex* FIndexSousItem;
};

void EnregistrerTableMrv_RelationEvaluationSousItem(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
