#pragma once

// The member rooms of each room group: a room of several occurrences acts as
// a group of other rooms, and a group may be a member of a larger group.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;

struct TypeRelationSalles {
  uint32_t Ident = 0;
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroSalle = 0;
  uint32_t PrioriteSalle = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSalles, (), (Ident, NumeroGroupe, NumeroSalle, PrioriteSalle))
TReferences<TReference<&TypeRelationSalles::NumeroGroupe, TXiSalle>,
            TReference<&TypeRelationSalles::NumeroSalle, TXiSalle>>
ReferencesArticle(const TypeRelationSalles*);

class TXiRelationSalles : public TXiMrv<TypeRelationSalles> {
  CALVANE_CLASSE(TXiRelationSalles, TXiMrv<TypeRelationSalles>)

 public:
  static std::unique_ptr<TXiRelationSalles> CreerDansBase(TBaseXi& ABase);
  // Flags of RelationsDeGroupe.
  static constexpr int32_t kSallesSimples = 1;
  static constexpr int32_t kSallesMultiples = 2;
  static constexpr int32_t kDevelopperMultiples = 4;

  explicit TXiRelationSalles(TXiSalle& ASalles);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  std::vector<uint32_t> RelationsDeSalle(uint32_t ASalle);
  std::vector<uint32_t> SallesMembres(uint32_t AGroupe);
  // The lowest group the room is a member of; 0 when none.
  uint32_t GroupeDeSalle(uint32_t ASalle);
  // The walks up the groups stop at a room met twice (links in a cycle) and
  // answer as for a room of no group.
  uint32_t GroupeRacineDeSalle(uint32_t ASalle);
  uint32_t RacineDeSalle(uint32_t ASalle);
  bool EstDansGroupe(uint32_t ASalle, uint32_t AGroupe);
  std::vector<uint32_t> RelationsDeGroupe(uint32_t AGroupe, int32_t ADrapeaux);
  // Raise EExceptionArticleInexistant for a missing row.
  std::vector<uint32_t> SallesDeGroupe(uint32_t AGroupe, int32_t ADrapeaux);
  int32_t NombreOccurencesDeGroupe(uint32_t AGroupe, int32_t ADrapeaux);
  uint32_t PrioriteMaxDeGroupe(uint32_t AGroupe);
  // 1 simple, 2 multiple, 4 in a group, 8 (simple rooms) that group in a group.
  int32_t SituationDeSalle(uint32_t ASalle);
  // The groups above the room, nearest first; empty after a cycle.
  std::vector<uint32_t> GroupesAuDessus(uint32_t ASalle);

 private:
  TXiSalle& FSalles;
  TIndex* FIndexGroupe;
  TIndex* FIndexSalle;
  TIndex* FIndexPriorite;
  bool FCycleJournalise = false;
};

}  // namespace calvane
