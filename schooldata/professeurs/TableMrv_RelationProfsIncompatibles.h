#pragma once

// Pairs of teachers who must never teach at the same time.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiProfesseur;

struct TypeRelationProfsIncompatibles {
  uint32_t Ident = 0;
  uint32_t NumeroProf1 = 0;
  uint32_t NumeroProf2 = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfsIncompatibles, (), (Ident, NumeroProf1, NumeroProf2))
TReferences<TReference<&TypeRelationProfsIncompatibles::NumeroProf1, TXiProfesseur>,
            TReference<&TypeRelationProfsIncompatibles::NumeroProf2, TXiProfesseur>>
ReferencesArticle(const TypeRelationProfsIncompatibles*);

class TXiRelationProfsIncompatibles : public TXiMrv<TypeRelationProfsIncompatibles> {
  CALVANE_CLASSE(TXiRelationProfsIncompatibles, TXiMrv<TypeRelationProfsIncompatibles>)

 public:
  static std::unique_ptr<TXiRelationProfsIncompatibles> CreerDansBase(TBaseXi& ABase);
  // A pair is stored once; its reverse is another pair.
  explicit TXiRelationProfsIncompatibles(TXiProfesseur& AProfesseurs) : FProfesseurs(AProfesseurs) {
    CreerIndex(true, {"NumeroProf1", "NumeroProf2"});
  }

  void DeclarerReferencements() override;

 private:
  TXiProfesseur& FProfesseurs;
};

}  // namespace calvane
