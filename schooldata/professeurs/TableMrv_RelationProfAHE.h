#pragma once

// The hours of each additional duty that a teacher holds.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiAHE;
class TXiProfesseur;

struct TypeRelationProfAHE {
  uint32_t Ident = 0;
  uint32_t NumeroAHE = 0;
  uint32_t NumeroProfesseur = 0;
  TypeDuree DureeAHE;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfAHE, (), (Ident, NumeroAHE, NumeroProfesseur, DureeAHE))
TReferences<TReference<&TypeRelationProfAHE::NumeroAHE, TXiAHE>,
            TReference<&TypeRelationProfAHE::NumeroProfesseur, TXiProfesseur>>
ReferencesArticle(const TypeRelationProfAHE*);

class TXiRelationProfAHE : public TXiMrv<TypeRelationProfAHE> {
  CALVANE_CLASSE(TXiRelationProfAHE, TXiMrv<TypeRelationProfAHE>)

 public:
  static std::unique_ptr<TXiRelationProfAHE> CreerDansBase(TBaseXi& ABase);
  // Keeps the teachers and the AHE for its whole life.
  TXiRelationProfAHE(TXiProfesseur& AProfesseurs, TXiAHE& AAHE);

  void DeclarerReferencements() override;
  // The empty teacher holds no AHE.
  void DeclarerValeursInterdites() override;

  // By index order.
  std::vector<uint32_t> ListerParProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ListerParAHE(uint32_t AAHE);

 private:
  TXiProfesseur& FProfesseurs;
  TXiAHE& FAHE;
  TIndex* FIndexProfesseurAHE;
  TIndex* FIndexAHE;
};

}  // namespace calvane
