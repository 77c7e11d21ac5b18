/*
 * Declares the assignment of a staff member to an item of a level and the table that stores it.
 * The row points to a level-item pair by a single number, so changing the level or item of that
 * pair changes what the assignment covers.
 */
#pragma once

// The staff members who assess an item of a level, for one class or all.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiClasse;
class TXiPersonnel;
class TXiRelationItemNiveau;

struct TypeRelationItemNiveauPersonnel {
  uint32_t Ident = 0;
  uint32_t NumeroPersonnel = 0;
  // Number of a TXiRelationItemNiveau row, not of a competence item.
  uint32_t NumeroRelationItemNiveau = 0;
  // 0 when the assignment covers all classes.
  uint32_t NumeroClasse = 0;
};
// The reference list below binds the same fields by member pointer; its false on the class matches
// the true passed in DeclarerReferencements.
BOOST_DESCRIBE_STRUCT(TypeRelationItemNiveauPersonnel, (),
                      (Ident, NumeroPersonnel, NumeroRelationItemNiveau, NumeroClasse))
TReferences<
    TReference<&TypeRelationItemNiveauPersonnel::NumeroPersonnel, TXiPersonnel>,
    TReference<&TypeRelationItemNiveauPersonnel::NumeroRelationItemNiveau, TXiRelationItemNiveau>,
    TReference<&TypeRelationItemNiveauPersonnel::NumeroClasse, TXiClasse, false>>
ReferencesArticle(const TypeRelationItemNiveauPersonnel*);

class TXiRelationItemNiveauPersonnel : public TXiMrv<TypeRelationItemNiveauPersonnel> {
  CALVANE_CLASSE(TXiRelationItemNiveauPersonnel, TXiMrv<TypeRelationItemNiveauPersonnel>)

 public:
  static std::unique_ptr<TXiRelationItemNiveauPersonnel> CreerDansBase(TBaseXi& ABase);
  TXiRelationItemNiveauPersonnel(TXiClasse& AClasses, TXiPersonnel& APersonnels,
                                 TXiRelationItemNiveau& AItemsNiveau);

  void DeclarerReferencements() override;

 private:
  // These tables belong to others and have to live as long as this one.
  TXiClasse& FClasses;
  TXiPersonnel& FPersonnels;
  TXiRelationItemNiveau& FItemsNiveau;
};

}  // namespace calvane
