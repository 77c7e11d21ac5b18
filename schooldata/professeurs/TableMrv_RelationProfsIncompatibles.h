#pragma once

// Pairs of teachers who must never teach at the same time.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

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
  explicit TXiRelationProfsIncompatibles(TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;
  // The reserved teacher is never one of a pair.
  void DeclarerValeursInterdites() override;

  std::vector<uint32_t> RelationsDeProf1(uint32_t AProfesseur);
  std::vector<uint32_t> RelationsDeProf2(uint32_t AProfesseur);
  // Where the teacher stands first or second, as a sorted set.
  std::vector<uint32_t> RelationsDeProf(uint32_t AProfesseur);

 private:
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexProf1;
  TIndex* FIndexProf2;
};

}  // namespace calvane
