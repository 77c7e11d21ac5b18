/*
 * Links pupils to groups through rows that hold one number of each. The table keeps references to
 * the two tables it links and searches its own indexes to list the rows of a pupil or of a group.
 */
#pragma once

// The groups of each pupil in the national database's mirror.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleveGEP;
class TXiGroupeGEP;

struct TypeRelationGroupeEleveGEP {
  uint32_t Ident = 0;
  uint32_t NumeroEleveGEP = 0;
  uint32_t NumeroGroupeGEP = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationGroupeEleveGEP, (), (Ident, NumeroEleveGEP, NumeroGroupeGEP))
TReferences<TReference<&TypeRelationGroupeEleveGEP::NumeroEleveGEP, TXiEleveGEP>,
            TReference<&TypeRelationGroupeEleveGEP::NumeroGroupeGEP, TXiGroupeGEP>>
ReferencesArticle(const TypeRelationGroupeEleveGEP*);

class TXiRelationGroupeEleveGEP : public TXiMrv<TypeRelationGroupeEleveGEP> {
  CALVANE_CLASSE(TXiRelationGroupeEleveGEP, TXiMrv<TypeRelationGroupeEleveGEP>)

 public:
  static std::unique_ptr<TXiRelationGroupeEleveGEP> CreerDansBase(TBaseXi& ABase);
  TXiRelationGroupeEleveGEP(TXiEleveGEP& AEleveGEPs, TXiGroupeGEP& AGroupeGEPs);

  void DeclarerReferencements() override;

  // The numbers are those of relation rows, not of groups: the group is in the row's
  // NumeroGroupeGEP.
  std::vector<uint32_t> GroupesDEleveGEP(uint32_t AEleveGEP);
  std::vector<uint32_t> ElevesDeGroupeGEP(uint32_t AGroupeGEP);

 private:
  // Held by reference, so both tables must outlive this one.
  TXiEleveGEP& FEleveGEPs;
  TXiGroupeGEP& FGroupeGEPs;
  TIndex* FIndexEleveGEP;
  TIndex* FIndexGroupeGEP;
};

}  // namespace calvane
