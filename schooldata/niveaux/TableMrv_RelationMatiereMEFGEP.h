#pragma once

// The subjects of each national MEF, as the national database gives them.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;
class TXiMatiereGEP;
class TXiMEFGEP;

struct TypeRelationMatiereMEFGEP {
  uint32_t Ident = 0;
  uint32_t NumeroMatiereGEP = 0;
  uint32_t NumeroMEFGEP = 0;
  uint32_t DureeService = 0;
  uint32_t DureeMinimum = 0;
  uint32_t DureeMaximum = 0;
  uint32_t DureeDedoublee = 0;
  TypeModaliteDElection ModaliteDElection = SansModalite;
};
BOOST_DESCRIBE_STRUCT(TypeRelationMatiereMEFGEP, (),
                      (Ident, NumeroMatiereGEP, NumeroMEFGEP, DureeService, DureeMinimum,
                       DureeMaximum, DureeDedoublee, ModaliteDElection))
TReferences<TReference<&TypeRelationMatiereMEFGEP::NumeroMatiereGEP, TXiMatiereGEP>,
            TReference<&TypeRelationMatiereMEFGEP::NumeroMEFGEP, TXiMEFGEP>>
ReferencesArticle(const TypeRelationMatiereMEFGEP*);

using TXiRelationMatiereMEFGEP_Base = TXiMrv<TypeRelationMatiereMEFGEP>;

class TXiRelationMatiereMEFGEP : public TXiRelationMatiereMEFGEP_Base {
  CALVANE_CLASSE(TXiRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP_Base)

 public:
  static std::unique_ptr<TXiRelationMatiereMEFGEP> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiRelationMatiereMEFGEP(TXiMatiereGEP& AMatieres, TXiMEFGEP& AMEFs);

  void DeclarerReferencements() override;
  std::vector<uint32_t> RelationsDeMatiereGEP(uint32_t AMatiere);
  std::vector<uint32_t> RelationsDeMEFGEP(uint32_t AMEF);
  uint32_t Relation(uint32_t AMatiere, uint32_t AMEF, TypeModaliteDElection AModalite);

 private:
  TXiMatiereGEP& FMatieres;
  TXiMEFGEP& FMEFs;
  TIndex* FIndexMatiere;
  TIndex* FIndexMEF;
};

}  // namespace calvane
