#pragma once

// The members of families: an element of the kind the family groups, in one of its sub-families.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiSousFamille;

struct TypeRelationFamille {
  uint32_t Ident = 0;
  uint32_t NumeroElement = 0;
  uint32_t NumeroFamille = 0;
  uint32_t NumeroSousFamille = 0;
  TypeGenreFamille GenreFamilleElement = FAM_Aucun;
};
BOOST_DESCRIBE_STRUCT(TypeRelationFamille, (),
                      (Ident, NumeroElement, NumeroFamille, NumeroSousFamille, GenreFamilleElement))

// The element is a row of the table its kind designates in the base.
class TXiRelationFamille : public TXiMrv<TypeRelationFamille> {
  CALVANE_CLASSE(TXiRelationFamille, TXiMrv<TypeRelationFamille>)

 public:
  TXiRelationFamille(TXiFamille& AFamilles, TXiSousFamille& ASousFamilles);
  static std::unique_ptr<TXiRelationFamille> CreerDansBase(TBaseXi& ABase);

  void DeclarerReferencements() override;

  std::vector<uint32_t> NumerosDElement(uint32_t ANumeroElement,
                                        TypeGenreFamille AGenreFamilleElement);
  std::vector<uint32_t> NumerosDeFamille(uint32_t ANumeroFamille);
  std::vector<uint32_t> NumerosDeSousFamille(uint32_t ANumeroSousFamille);
  // In creation order.
  std::vector<uint32_t> NumerosDeFamilleEtGenre(uint32_t ANumeroFamille,
                                                TypeGenreFamille AGenreFamilleElement) const;

 private:
  TXiFamille& FFamilles;
  TXiSousFamille& FSousFamilles;
  TIndex* FIndexSousFamilleElement;
  TIndex* FIndexElementFamille;
  TIndex* FIndexElement;
  TIndex* FIndexFamille;
};

}  // namespace calvane
