/*
 * Defines two row layouts for one table class, with a stored class for each. The current class
 * converts in both directions, while the older one overrides only the conversion from row to
 * article. InstancierTableStockee decides which of them a given base uses, and either way the rest
 * of the program works with the same article type.
 */
#pragma once

// The stored form of the table "RELATIONEVALUATIONSOUSITEM": what each
// evaluation assesses. The evaluation's table follows its kind; a kind out of
// range loads as no evaluation ("Evaluation inexistante"). Bases before
// 24.0.5 had no pillar element.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationEvaluationSousItem {
  uint32_t Ident = 0;
  // Must be read together with IdentEvaluation: the same ident refers to a different table when
  // the kind changes.
  TypeGenreEvaluation GenreEvaluation = tGE_Evaluation;
  uint32_t IdentEvaluation = 0;
  uint32_t IdentSousItem = 0;
  uint32_t IdentCompetence = 0;
  // The one field the older layout lacks.
  uint32_t IdentElementPilierDeCompetence = 0;
};
// The empty parentheses state that the struct has no described bases; the second list must follow
// the fields.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEvaluationSousItem, (),
                      (Ident, GenreEvaluation, IdentEvaluation, IdentSousItem, IdentCompetence,
                       IdentElementPilierDeCompetence))

struct TypeRuzRelationEvaluationSousItemAvant2405 {
  // Describes rows already written in older bases, so a field added to the current struct does not
  // belong here.
  uint32_t Ident = 0;
  TypeGenreEvaluation GenreEvaluation = tGE_Evaluation;
  uint32_t IdentEvaluation = 0;
  uint32_t IdentSousItem = 0;
  uint32_t IdentCompetence = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEvaluationSousItemAvant2405, (),
                      (Ident, GenreEvaluation, IdentEvaluation, IdentSousItem, IdentCompetence))

class TRuzRelationEvaluationSousItem
    : public TRuzXiMrvType<TXiRelationEvaluationSousItem, TypeRuzRelationEvaluationSousItem> {
  CALVANE_CLASSE(TRuzRelationEvaluationSousItem, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  // Written by hand because the table of the evaluation depends on another field of the row.
  void RuzVersArticle(const TypeRuzRelationEvaluationSousItem& ARuz,
                      TypeRelationEvaluationSousItem& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationEvaluationSousItem& AArticle,
                      TypeRuzRelationEvaluationSousItem& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

class TRuzRelationEvaluationSousItemAvant2405
    : public TRuzXiMrvTypeAncien<TXiRelationEvaluationSousItem,
                                 TypeRuzRelationEvaluationSousItemAvant2405> {
  CALVANE_CLASSE(TRuzRelationEvaluationSousItemAvant2405, TRuzXiMrv)

 public:
  using TRuzXiMrvTypeAncien::TRuzXiMrvTypeAncien;

 protected:
  // Fills the whole article, giving the missing pillar element the number 0.
  void RuzVersArticle(const TypeRuzRelationEvaluationSousItemAvant2405& ARuz,
                      TypeRelationEvaluationSousItem& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
};

// The unnamed pointer only selects the overload for this table class and is not read.
TRuzXi* InstancierTableStockee(const TXiRelationEvaluationSousItem*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

// Declares the table's resource texts.
void EnregistrerRuzTableMrv_RelationEvaluationSousItem();

}  // namespace calvane
