/*
 * Declares the link table between class structures and forecast services. A row ties one structure
 * to one service, so either side can have several of the other. The queries go both ways and
 * answer with lists of numbers, except the two that answer with a single number. The constructor
 * takes both linked tables by reference and the class keeps them, so they must outlive it.
 */
#pragma once

// The forecast services of each forecast class structure.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

// A forward declaration is enough, since this header uses the structure table just by reference
// and as a template argument. The service table's header is included in full because it defines
// TypeGenreDureePrev.
class TXiStructureClassePrev;
class TBaseXi;
class TXiServicePrevisionnel;

struct TypeRelationStructureServiceClassePrev {
  uint32_t Ident = 0;
  uint32_t NumeroStructure = 0;
  uint32_t NumeroService = 0;
};
// Boost.Describe knows just the members named here, so a field added to the struct must be added
// to this list too.
BOOST_DESCRIBE_STRUCT(TypeRelationStructureServiceClassePrev, (),
                      (Ident, NumeroStructure, NumeroService))
TReferences<
    TReference<&TypeRelationStructureServiceClassePrev::NumeroStructure, TXiStructureClassePrev>,
    TReference<&TypeRelationStructureServiceClassePrev::NumeroService, TXiServicePrevisionnel>>
ReferencesArticle(const TypeRelationStructureServiceClassePrev*);

class TXiRelationStructureServiceClassePrev
    : public TXiMrv<TypeRelationStructureServiceClassePrev> {
  CALVANE_CLASSE(TXiRelationStructureServiceClassePrev,
                 TXiMrv<TypeRelationStructureServiceClassePrev>)

 public:
  static std::unique_ptr<TXiRelationStructureServiceClassePrev> CreerDansBase(TBaseXi& ABase);
  TXiRelationStructureServiceClassePrev(TXiServicePrevisionnel& AServicePrevisionnels,
                                        TXiStructureClassePrev& AStructures);

  void DeclarerReferencements() override;

  // 0 when none.
  uint32_t RelationDeStructureEtService(uint32_t AStructure, uint32_t AService);
  std::vector<uint32_t> RelationsDeStructure(uint32_t AStructure);
  std::vector<uint32_t> ServicesDeStructure(uint32_t AStructure);
  std::vector<uint32_t> StructuresDeService(uint32_t AService);
  // Those of the service that exist and are of the discipline.
  std::vector<uint32_t> StructuresDeServiceEtDiscipline(uint32_t AService, uint32_t ADiscipline);
  // The last of the service's structures that exists and is of that kind; 0 when none.
  uint32_t StructureDeServiceEtGenre(uint32_t AService, TypeGenreDureePrev AGenreDuree);

 private:
  TXiServicePrevisionnel& FServicePrevisionnels;
  TXiStructureClassePrev& FStructures;
  TIndex* FIndexStructure;
  TIndex* FIndexService;
};

}  // namespace calvane
