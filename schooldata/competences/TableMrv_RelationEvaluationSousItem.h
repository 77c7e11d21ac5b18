#pragma once

// The sub-items, competences and pillar elements that an evaluation (current or
// of an earlier year) assesses.

#include <boost/describe.hpp>
#include <cstdint>
#include <span>
#include <vector>

#include "schooldata/competences/TypeGenreEvaluation.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiSousItem;
struct TypeElementPilierDeCompetence;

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
  static std::unique_ptr<TXiRelationEvaluationSousItem> CreerDansBase(TBaseXi& ABase);
  // Keeps the referential's tables for its whole life.
  TXiRelationEvaluationSousItem(TXiSousItem& ASousItems, TXiCompetence& ACompetences,
                                TXiElementPilierDeCompetence& AElements);

  void DeclarerReferencements() override;

  std::vector<uint32_t> ListerRelationsDeLEvaluation(TypeGenreEvaluation AGenre,
                                                     uint32_t AEvaluation);
  std::vector<uint32_t> ListerRelationsDuSousItem(uint32_t ASousItem);
  std::vector<uint32_t> ListerRelationsDeLaCompetence(uint32_t ACompetence);
  // The item's rows of the genre, by number; over several items, their union.
  std::vector<uint32_t> ListerRelationsDuSousItemDuGenre(TypeGenreEvaluation AGenre,
                                                         uint32_t ASousItem);
  std::vector<uint32_t> ListerRelationsDeLaCompetenceDuGenre(TypeGenreEvaluation AGenre,
                                                             uint32_t ACompetence);
  std::vector<uint32_t> ListerRelationsDesSousItemsDuGenre(TypeGenreEvaluation AGenre,
                                                           std::span<const uint32_t> ASousItems);
  std::vector<uint32_t> ListerRelationsDesCompetencesDuGenre(
      TypeGenreEvaluation AGenre, std::span<const uint32_t> ACompetences);
  // 0 for a missing row.
  uint32_t GetEvaluation(uint32_t ARelation) const;
  // The row exists and designates an evaluation of an earlier year.
  bool EstRelationHistorique(uint32_t ARelation) const;
  // The pillar and stage of the competence assessed, directly or through its
  // sub-item; 0 for a row that names only an element.
  uint32_t GetPilier(uint32_t ARelation) const;
  uint32_t GetPalier(uint32_t ARelation) const;
  // Some row of the evaluation has that stage.
  bool EvaluationPorteSurLePalier(TypeGenreEvaluation AGenre, uint32_t AEvaluation,
                                  uint32_t APalier);
  // The distinct non-zero pillars of the evaluation's rows, first seen first.
  std::vector<uint32_t> ListerPiliersDeLEvaluation(TypeGenreEvaluation AGenre,
                                                   uint32_t AEvaluation);
  // The stage of the evaluation's first row, 0 without rows.
  uint32_t PalierDeLEvaluation(TypeGenreEvaluation AGenre, uint32_t AEvaluation);

 private:
  // The element of the row's competence, null when a link of the chain is missing.
  const TypeElementPilierDeCompetence* ElementDeLaRelation(uint32_t ARelation) const;

  TXiSousItem& FSousItems;
  TXiCompetence& FCompetences;
  TXiElementPilierDeCompetence& FElements;
  TIndex* FIndexEvaluationSousItem;
  TIndex* FIndexSousItem;
  TIndex* FIndexCompetence;
};

}  // namespace calvane
