#pragma once

// The parent and child courses of complex courses: one row per child course
// and its parent.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiCours;

struct TypeRelationCours {
  uint32_t Ident = 0;
  uint32_t NumeroCoursPere = 0;
  uint32_t NumeroCoursFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationCours, (), (Ident, NumeroCoursPere, NumeroCoursFils))
TReferences<TReference<&TypeRelationCours::NumeroCoursPere, TXiCours>,
            TReference<&TypeRelationCours::NumeroCoursFils, TXiCours>>
ReferencesArticle(const TypeRelationCours*);

class TXiRelationCours : public TXiMrv<TypeRelationCours> {
  CALVANE_CLASSE(TXiRelationCours, TXiMrv<TypeRelationCours>)

 public:
  static std::unique_ptr<TXiRelationCours> CreerDansBase(TBaseXi& ABase);
  explicit TXiRelationCours(TXiCours& ACours);

  void DeclarerReferencements() override;

  // In child order.
  std::vector<uint32_t> RelationsDePere(uint32_t APere);
  std::vector<uint32_t> RelationsDeFils(uint32_t AFils);
  // The parent of a course: the parent of its relation as a child, else the
  // course itself.
  uint32_t PereDeCours(uint32_t ACours);
  int32_t NombreFils(uint32_t ACours);
  // Child when the course has a parent here, else parent when it has children.
  TypeParenteCours ParenteDeCours(uint32_t ACours);

 private:
  TXiCours& FCours;
  TIndex* FIndexPere;
  TIndex* FIndexFils;
};

}  // namespace calvane
