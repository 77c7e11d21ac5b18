#pragma once

// The level a pupil reached on an evaluated sub-item.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleve;
class TXiNiveauDAcquisition;
class TXiRelationEvaluationSousItem;

struct TypeRelationEvaluationEleve {
  uint32_t Ident = 0;
  uint32_t NumeroRelationEvaluationSousItem = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroNiveauDAcquisition = 0;
  TDateTime DateEvaluation = 0;
  std::string Observation;
};
BOOST_DESCRIBE_STRUCT(TypeRelationEvaluationEleve, (),
                      (Ident, NumeroRelationEvaluationSousItem, NumeroEleve,
                       NumeroNiveauDAcquisition, DateEvaluation, Observation))
TReferences<TReference<&TypeRelationEvaluationEleve::NumeroRelationEvaluationSousItem,
                       TXiRelationEvaluationSousItem>,
            TReference<&TypeRelationEvaluationEleve::NumeroEleve, TXiEleve>,
            TReference<&TypeRelationEvaluationEleve::NumeroNiveauDAcquisition,
                       TXiNiveauDAcquisition, false>>
ReferencesArticle(const TypeRelationEvaluationEleve*);

class TXiRelationEvaluationEleve : public TXiMrv<TypeRelationEvaluationEleve> {
  CALVANE_CLASSE(TXiRelationEvaluationEleve, TXiMrv<TypeRelationEvaluationEleve>)

 public:
  static std::unique_ptr<TXiRelationEvaluationEleve> CreerDansBase(TBaseXi& ABase);
  // Keeps the evaluations' links, the pupils and the levels for its whole life.
  TXiRelationEvaluationEleve(TXiRelationEvaluationSousItem& ALiens, TXiEleve& AEleves,
                             TXiNiveauDAcquisition& ANiveaux);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t ChercherRelation(uint32_t ARelationESI, uint32_t AEleve);
  // In link order.
  std::vector<uint32_t> ListerRelationsDeLEleve(uint32_t AEleve);
  // In pupil order.
  std::vector<uint32_t> ListerRelationsDeLaRelationESI(uint32_t ARelationESI);
  // The pupils of the link's rows, ascending.
  std::vector<uint32_t> ListerElevesDeLaRelationESITries(uint32_t ARelationESI);
  // The pupils of every link of a current-year evaluation, ascending.
  std::vector<uint32_t> ListerElevesDeLEvaluation(uint32_t AEvaluation);

 private:
  TXiRelationEvaluationSousItem& FLiens;
  TXiEleve& FEleves;
  TXiNiveauDAcquisition& FNiveaux;
  TIndex* FIndexRelationEleve;
  TIndex* FIndexEleveRelation;
};

}  // namespace calvane
