/*
 * Declares the row for a directed link between two class parts, with a flag saying whether it is
 * mandatory, and the table that searches these links. Both ends refer to the same table of parts,
 * which the link table holds by reference and which must outlive it.
 */
#pragma once

// Links from one class part to another: which parts of different partitions
// go together. A link is ordered: (a, b) and (b, a) are two rows.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/classes/TableMrv_PartieDeClasse.h"

namespace calvane {

class TBaseXi;

struct TypeRelationPartiesDeClasse {
  uint32_t Ident = 0;
  uint32_t NumeroPartie1 = 0;
  uint32_t NumeroPartie2 = 0;
  bool Obligatoire = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationPartiesDeClasse, (),
                      (Ident, NumeroPartie1, NumeroPartie2, Obligatoire))

class TXiRelationPartiesDeClasse : public TXiMrv<TypeRelationPartiesDeClasse> {
  CALVANE_CLASSE(TXiRelationPartiesDeClasse, TXiMrv<TypeRelationPartiesDeClasse>)

 public:
  static std::unique_ptr<TXiRelationPartiesDeClasse> CreerDansBase(TBaseXi& ABase);
  explicit TXiRelationPartiesDeClasse(TXiPartieDeClasse& AParties);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  uint32_t LienDeParties(uint32_t APartie1, uint32_t APartie2);
  // Depends on direction: with only the row (4, 9) stored, SontLiees(4, 9) is true and
  // SontLiees(9, 4) is false. LiensEntreParties looks both ways.
  bool SontLiees(uint32_t APartie1, uint32_t APartie2) { return LienDeParties(APartie1, APartie2); }
  std::vector<uint32_t> LiensEntreParties(uint32_t APartieA, uint32_t APartieB);
  std::vector<uint32_t> LiensDePartie1(uint32_t APartie);
  std::vector<uint32_t> LiensDePartie2(uint32_t APartie);
  std::vector<uint32_t> LiensDePartie(uint32_t APartie);
  std::vector<uint32_t> PartiesLieesA(uint32_t APartie);

 private:
  TXiPartieDeClasse& FParties;
  TIndex* FIndex12;
  TIndex* FIndex21;
};

}  // namespace calvane
