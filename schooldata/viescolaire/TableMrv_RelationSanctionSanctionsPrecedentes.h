#pragma once

// The earlier sanctions that a sanction takes up: a sanction may revoke the
// suspended part of earlier ones, each taken up once per sanction.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiSanction;

struct TypeRelationSanctionSanctionsPrecedentes {
  uint32_t Ident = 0;
  uint32_t NumeroSanction = 0;
  uint32_t NumeroSanctionPrecedente = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSanctionSanctionsPrecedentes, (),
                      (Ident, NumeroSanction, NumeroSanctionPrecedente))
TReferences<
    TReference<&TypeRelationSanctionSanctionsPrecedentes::NumeroSanction, TXiSanction>,
    TReference<&TypeRelationSanctionSanctionsPrecedentes::NumeroSanctionPrecedente, TXiSanction>>
ReferencesArticle(const TypeRelationSanctionSanctionsPrecedentes*);

class TXiRelationSanctionSanctionsPrecedentes
    : public TXiMrv<TypeRelationSanctionSanctionsPrecedentes> {
  CALVANE_CLASSE(TXiRelationSanctionSanctionsPrecedentes,
                 TXiMrv<TypeRelationSanctionSanctionsPrecedentes>)

 public:
  static std::unique_ptr<TXiRelationSanctionSanctionsPrecedentes> CreerDansBase(TBaseXi& ABase);
  // Keeps the table for its whole life.
  explicit TXiRelationSanctionSanctionsPrecedentes(TXiSanction& ASanctions);

  void DeclarerReferencements() override;

  // The rows of a sanction, by precedent.
  std::vector<uint32_t> RelationsDeSanction(uint32_t ASanction);
  // The rows in which the sanction is taken up by another.
  std::vector<uint32_t> RelationsDePrecedente(uint32_t ASanction);
  // The sanctions that the sanction takes up, in the order of its rows.
  std::vector<uint32_t> PrecedentesDeSanction(uint32_t ASanction);

 private:
  TXiSanction& FSanctions;
  TIndex* FIndexSanction;
  TIndex* FIndexPrecedente;
};

}  // namespace calvane
