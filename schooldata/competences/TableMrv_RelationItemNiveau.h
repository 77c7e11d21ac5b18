/*
 * Declares the row that pairs a level with an item, and the table class that stores such rows. A
 * row names its targets by number, and the table keeps references to the tables those numbers
 * point into.
 */
#pragma once

// The competence items assessed at a level, possibly for one foreign language.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiCompetence;
class TXiMatiere;
class TXiNiveau;

struct TypeRelationItemNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroItem = 0;
  // 0 when the item is not tied to a language, hence the false on its reference below.
  uint32_t NumeroMatiereLVE = 0;
};
// Boost.Describe sees the listed members and no others, so a new field has to be added here too.
BOOST_DESCRIBE_STRUCT(TypeRelationItemNiveau, (),
                      (Ident, NumeroNiveau, NumeroItem, NumeroMatiereLVE))
TReferences<TReference<&TypeRelationItemNiveau::NumeroNiveau, TXiNiveau>,
            TReference<&TypeRelationItemNiveau::NumeroItem, TXiCompetence>,
            TReference<&TypeRelationItemNiveau::NumeroMatiereLVE, TXiMatiere, false>>
ReferencesArticle(const TypeRelationItemNiveau*);

class TXiRelationItemNiveau : public TXiMrv<TypeRelationItemNiveau> {
  CALVANE_CLASSE(TXiRelationItemNiveau, TXiMrv<TypeRelationItemNiveau>)

 public:
  static std::unique_ptr<TXiRelationItemNiveau> CreerDansBase(TBaseXi& ABase);
  TXiRelationItemNiveau(TXiCompetence& ACompetences, TXiMatiere& AMatieres, TXiNiveau& ANiveaux);

  void DeclarerReferencements() override;

 private:
  // Held by reference, not owned: the three tables must outlive this one.
  TXiCompetence& FCompetences;
  TXiMatiere& FMatieres;
  TXiNiveau& FNiveaux;
};

}  // namespace calvane
