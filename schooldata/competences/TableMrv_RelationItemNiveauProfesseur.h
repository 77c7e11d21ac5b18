/*
 * Declares the assignment of a teacher to an item of a level and the table that stores it.
 * Teachers have their own table, apart from other staff, so their assignments are kept apart too,
 * with the same shape of row.
 */
#pragma once

// The teachers who assess an item of a level, for one class or all.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiClasse;
class TXiProfesseur;
class TXiRelationItemNiveau;

struct TypeRelationItemNiveauProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  // Leads to both the level and the item, and to the language if there is one, through the
  // TXiRelationItemNiveau row.
  uint32_t NumeroRelationItemNiveau = 0;
  // 0 for all classes, which is why its reference carries false below.
  uint32_t NumeroClasse = 0;
};
// The index and reference calls name these fields by text, so a renamed field must be changed
// there as well.
BOOST_DESCRIBE_STRUCT(TypeRelationItemNiveauProfesseur, (),
                      (Ident, NumeroProfesseur, NumeroRelationItemNiveau, NumeroClasse))
TReferences<
    TReference<&TypeRelationItemNiveauProfesseur::NumeroProfesseur, TXiProfesseur>,
    TReference<&TypeRelationItemNiveauProfesseur::NumeroRelationItemNiveau, TXiRelationItemNiveau>,
    TReference<&TypeRelationItemNiveauProfesseur::NumeroClasse, TXiClasse, false>>
ReferencesArticle(const TypeRelationItemNiveauProfesseur*);

class TXiRelationItemNiveauProfesseur : public TXiMrv<TypeRelationItemNiveauProfesseur> {
  CALVANE_CLASSE(TXiRelationItemNiveauProfesseur, TXiMrv<TypeRelationItemNiveauProfesseur>)

 public:
  static std::unique_ptr<TXiRelationItemNiveauProfesseur> CreerDansBase(TBaseXi& ABase);
  TXiRelationItemNiveauProfesseur(TXiClasse& AClasses, TXiProfesseur& AProfesseurs,
                                  TXiRelationItemNiveau& AItemsNiveau);

  void DeclarerReferencements() override;

 private:
  // Bound once in the constructor and never reseated; the table does not own them.
  TXiClasse& FClasses;
  TXiProfesseur& FProfesseurs;
  TXiRelationItemNiveau& FItemsNiveau;
};

}  // namespace calvane
