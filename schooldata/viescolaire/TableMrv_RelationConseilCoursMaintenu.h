/*
 * Declares the row that pairs a council with a course, and the table that finds such rows from
 * either end. The row holds just numbers, while the table holds references to the two tables those
 * numbers point into.
 */
#pragma once

// The courses a class council keeps on while it sits.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiConseilDeClasse;
class TXiCours;

struct TypeRelationConseilCoursMaintenu {
  // The row's own number, which the RelationsDe methods return; it is neither a council nor a
  // course.
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  uint32_t NumeroCoursMaintenu = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationConseilCoursMaintenu, (),
                      (Ident, NumeroConseil, NumeroCoursMaintenu))
TReferences<TReference<&TypeRelationConseilCoursMaintenu::NumeroConseil, TXiConseilDeClasse>,
            TReference<&TypeRelationConseilCoursMaintenu::NumeroCoursMaintenu, TXiCours>>
ReferencesArticle(const TypeRelationConseilCoursMaintenu*);

class TXiRelationConseilCoursMaintenu : public TXiMrv<TypeRelationConseilCoursMaintenu> {
  CALVANE_CLASSE(TXiRelationConseilCoursMaintenu, TXiMrv<TypeRelationConseilCoursMaintenu>)

 public:
  static std::unique_ptr<TXiRelationConseilCoursMaintenu> CreerDansBase(TBaseXi& ABase);
  TXiRelationConseilCoursMaintenu(TXiConseilDeClasse& AConseils, TXiCours& ACoursMaintenus);

  void DeclarerReferencements() override;

  // An unknown council simply matches no row and gives an empty list.
  std::vector<uint32_t> RelationsDeConseil(uint32_t AConseil);
  std::vector<uint32_t> RelationsDeCoursMaintenu(uint32_t ACoursMaintenu);
  // The courses kept by the council, in its rows' order.
  std::vector<uint32_t> CoursMaintenusDeConseil(uint32_t AConseil);

 private:
  TXiConseilDeClasse& FConseils;
  TXiCours& FCoursMaintenus;
  TIndex* FIndexConseil;
  TIndex* FIndexCoursMaintenu;
};

}  // namespace calvane
