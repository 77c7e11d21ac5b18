/*
 * Declares the row that ties an inspector to a discipline and the table that lists such rows by
 * one or the other.
 */
#pragma once

// The disciplines each pedagogical inspector follows.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiDiscipline;
class TXiInspecteurPedagogique;

struct TypeRelationInspecteurDiscipline {
  uint32_t Ident = 0;
  uint32_t NumeroInspecteur = 0;
  uint32_t NumeroDiscipline = 0;
};
// The members are listed by hand for Boost.Describe, which does not see a field left out of the
// list.
BOOST_DESCRIBE_STRUCT(TypeRelationInspecteurDiscipline, (),
                      (Ident, NumeroInspecteur, NumeroDiscipline))
TReferences<
    TReference<&TypeRelationInspecteurDiscipline::NumeroInspecteur, TXiInspecteurPedagogique>,
    TReference<&TypeRelationInspecteurDiscipline::NumeroDiscipline, TXiDiscipline>>
ReferencesArticle(const TypeRelationInspecteurDiscipline*);

using TXiRelationInspecteurDiscipline_Base = TXiMrv<TypeRelationInspecteurDiscipline>;

class TXiRelationInspecteurDiscipline : public TXiRelationInspecteurDiscipline_Base {
  CALVANE_CLASSE(TXiRelationInspecteurDiscipline, TXiRelationInspecteurDiscipline_Base)

 public:
  static std::unique_ptr<TXiRelationInspecteurDiscipline> CreerDansBase(TBaseXi& ABase);
  TXiRelationInspecteurDiscipline(TXiDiscipline& ADisciplines,
                                  TXiInspecteurPedagogique& AInspecteurs);

  void DeclarerReferencements() override;

  // This method and the next return row numbers of this table, to be read through the row.
  std::vector<uint32_t> RelationsDInspecteur(uint32_t AInspecteur);
  std::vector<uint32_t> RelationsDeDiscipline(uint32_t ADiscipline);
  // Returns discipline numbers, not row numbers, in the order of RelationsDInspecteur.
  std::vector<uint32_t> DisciplinesDInspecteur(uint32_t AInspecteur);

 private:
  // Both tables are held by reference and must live longer than this one.
  TXiDiscipline& FDisciplines;
  TXiInspecteurPedagogique& FInspecteurs;
  // The two indexes mirror each other, one for each direction of search.
  TIndex* FIndexInspecteurDiscipline;
  TIndex* FIndexDisciplineInspecteur;
};

}  // namespace calvane
