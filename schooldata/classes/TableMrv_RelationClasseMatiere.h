/*
 * Declares a row that ties a class number to a subject number and carries a signed weight, with
 * the table that stores these rows. The reference list beside the row type says which table each
 * number points into. The table holds C++ references to the class and subject tables, so both must
 * outlive it.
 */
#pragma once

// The subjects of each class, with their weight.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiClasse;
class TXiMatiere;

// ChercherRelation answers 0 for "none", so 0 can't be the number of a stored row.
struct TypeRelationClasseMatiere {
  uint32_t Ident = 0;
  uint32_t NumeroClasse = 0;
  uint32_t NumeroMatiere = 0;
  int32_t Poids = 0;
};
// A field added to the row must be listed here too, or Boost.Describe won't see it.
BOOST_DESCRIBE_STRUCT(TypeRelationClasseMatiere, (), (Ident, NumeroClasse, NumeroMatiere, Poids))
TReferences<TReference<&TypeRelationClasseMatiere::NumeroClasse, TXiClasse>,
            TReference<&TypeRelationClasseMatiere::NumeroMatiere, TXiMatiere>>
ReferencesArticle(const TypeRelationClasseMatiere*);

class TXiRelationClasseMatiere : public TXiMrv<TypeRelationClasseMatiere> {
  CALVANE_CLASSE(TXiRelationClasseMatiere, TXiMrv<TypeRelationClasseMatiere>)

 public:
  static std::unique_ptr<TXiRelationClasseMatiere> CreerDansBase(TBaseXi& ABase);
  TXiRelationClasseMatiere(TXiClasse& AClasses, TXiMatiere& AMatieres);

  void DeclarerReferencements() override;
  // Neither the empty class nor the empty subject.
  void DeclarerValeursInterdites() override;
  void InitialiserNouvelArticle(TypeRelationClasseMatiere& ARelation) const override;

  // The row of the pair; 0 when none.
  uint32_t ChercherRelation(uint32_t AClasse, uint32_t AMatiere);
  std::vector<uint32_t> RelationsDeClasse(uint32_t AClasse);
  std::vector<uint32_t> RelationsDeMatiere(uint32_t AMatiere);

 private:
  TXiClasse& FClasses;
  TXiMatiere& FMatieres;
  TIndex* FIndexClasse;
  TIndex* FIndexMatiere;
};

}  // namespace calvane
