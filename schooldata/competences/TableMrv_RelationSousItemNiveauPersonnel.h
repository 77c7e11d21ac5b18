/*
 * Declares the assignment of a staff member to a sub-item of a level and the table that stores it.
 * It has the shape of the item assignment, but its relation number belongs to another table, so
 * the two kinds of row cannot be exchanged.
 */
#pragma once

// The staff members who assess a sub-item of a level, for one class or all.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiClasse;
class TXiPersonnel;
class TXiRelationSousItemNiveau;

struct TypeRelationSousItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t NumeroPersonnel = 0;
  // Number of a TXiRelationSousItemNiveau row; the same value in an item assignment would mean a
  // different pair.
  uint32_t NumeroRelationSousItemNiveau = 0;
  // 0 when the assignment is for all classes, a case the unique index treats as a class value of
  // its own.
  uint32_t NumeroClasse = 0;
};
// Lists the fields for Boost.Describe; one left out would stay invisible to code that walks the
// description.
BOOST_DESCRIBE_STRUCT(TypeRelationSousItemNiveauPersonnel, (),
                      (Ident, NumeroPersonnel, NumeroRelationSousItemNiveau, NumeroClasse))
TReferences<TReference<&TypeRelationSousItemNiveauPersonnel::NumeroPersonnel, TXiPersonnel>,
            TReference<&TypeRelationSousItemNiveauPersonnel::NumeroRelationSousItemNiveau,
                       TXiRelationSousItemNiveau>,
            TReference<&TypeRelationSousItemNiveauPersonnel::NumeroClasse, TXiClasse, false>>
ReferencesArticle(const TypeRelationSousItemNiveauPersonnel*);

class TXiRelationSousItemNiveauPersonnel : public TXiMrv<TypeRelationSousItemNiveauPersonnel> {
  CALVANE_CLASSE(TXiRelationSousItemNiveauPersonnel, TXiMrv<TypeRelationSousItemNiveauPersonnel>)

 public:
  static std::unique_ptr<TXiRelationSousItemNiveauPersonnel> CreerDansBase(TBaseXi& ABase);
  TXiRelationSousItemNiveauPersonnel(TXiClasse& AClasses, TXiPersonnel& APersonnels,
                                     TXiRelationSousItemNiveau& ASousItemsNiveau);

  void DeclarerReferencements() override;

 private:
  // References to tables owned elsewhere, set in the constructor and needed for the whole life of
  // this table.
  TXiClasse& FClasses;
  TXiPersonnel& FPersonnels;
  TXiRelationSousItemNiveau& FSousItemsNiveau;
};

}  // namespace calvane
