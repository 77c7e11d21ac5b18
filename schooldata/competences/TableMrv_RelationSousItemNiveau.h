/*
 * Declares the row that pairs a level with a sub-item and the table that stores such rows. The
 * staff and teacher assignments for sub-items point to these rows by number.
 */
#pragma once

// The competence sub-items assessed at a level.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiCompetence;
class TXiNiveau;

struct TypeRelationSousItemNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  // Number of a TXiCompetence row, as the reference below states, despite the field's name.
  uint32_t NumeroSousItem = 0;
};
// Neither reference carries false, so both the level and the sub-item must be given.
BOOST_DESCRIBE_STRUCT(TypeRelationSousItemNiveau, (), (Ident, NumeroNiveau, NumeroSousItem))
TReferences<TReference<&TypeRelationSousItemNiveau::NumeroNiveau, TXiNiveau>,
            TReference<&TypeRelationSousItemNiveau::NumeroSousItem, TXiCompetence>>
ReferencesArticle(const TypeRelationSousItemNiveau*);

class TXiRelationSousItemNiveau : public TXiMrv<TypeRelationSousItemNiveau> {
  CALVANE_CLASSE(TXiRelationSousItemNiveau, TXiMrv<TypeRelationSousItemNiveau>)

 public:
  static std::unique_ptr<TXiRelationSousItemNiveau> CreerDansBase(TBaseXi& ABase);
  TXiRelationSousItemNiveau(TXiCompetence& ACompetences, TXiNiveau& ANiveaux);

  void DeclarerReferencements() override;

 private:
  // Not owned; both tables must outlive this one.
  TXiCompetence& FCompetences;
  TXiNiveau& FNiveaux;
};

}  // namespace calvane
