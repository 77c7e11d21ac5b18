/*
 * Defines the link between a grant and a forecast pupil, and its table. The row names its two
 * target tables through ReferencesArticle, and the table holds references to the same two.
 * CreerDansBase is the way to build it from a base alone.
 */
#pragma once

// The grants of the pupils of the forecast of the next year.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiBourse;
class TXiEleveGEP;

// RelationsDeBourse and RelationsDEleveGEP fill this row by position, so the order of the fields
// matters to them.
struct TypeRelationBourseEleveGEP {
  uint32_t Ident = 0;
  uint32_t NumeroBourse = 0;
  uint32_t NumeroEleveGEP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationBourseEleveGEP, (), (Ident, NumeroBourse, NumeroEleveGEP))
TReferences<TReference<&TypeRelationBourseEleveGEP::NumeroBourse, TXiBourse>,
            TReference<&TypeRelationBourseEleveGEP::NumeroEleveGEP, TXiEleveGEP>>
ReferencesArticle(const TypeRelationBourseEleveGEP*);

class TXiRelationBourseEleveGEP : public TXiMrv<TypeRelationBourseEleveGEP> {
  CALVANE_CLASSE(TXiRelationBourseEleveGEP, TXiMrv<TypeRelationBourseEleveGEP>)

 public:
  static std::unique_ptr<TXiRelationBourseEleveGEP> CreerDansBase(TBaseXi& ABase);
  TXiRelationBourseEleveGEP(TXiBourse& ABourses, TXiEleveGEP& AElevesGEP);

  void DeclarerReferencements() override;

  std::vector<uint32_t> RelationsDeBourse(uint32_t ABourse);
  std::vector<uint32_t> RelationsDEleveGEP(uint32_t AEleveGEP);

 private:
  // Held by reference, not owned: both tables must live at least as long as this one.
  TXiBourse& FBourses;
  TXiEleveGEP& FElevesGEP;
  // Grant first, then pupil; FIndexEleve has the reverse order.
  TIndex* FIndexBourse;
  TIndex* FIndexEleve;
};

}  // namespace calvane
