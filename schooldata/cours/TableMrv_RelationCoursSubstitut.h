#pragma once

// Links of a substitute course to the normal course it stands for, in some weeks.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeRelationCoursSubstitut {
  uint32_t Ident = 0;
  uint32_t NumeroCoursNormal = 0;
  uint32_t NumeroCoursSubstitut = 0;
  TypeDomaine Domaine;
};
BOOST_DESCRIBE_STRUCT(TypeRelationCoursSubstitut, (),
                      (Ident, NumeroCoursNormal, NumeroCoursSubstitut, Domaine))

class TXiRelationCoursSubstitut : public TXiMrv<TypeRelationCoursSubstitut> {
  CALVANE_CLASSE(TXiRelationCoursSubstitut, TXiMrv<TypeRelationCoursSubstitut>)

 public:
  TXiRelationCoursSubstitut() {
    FParNormal = CreerIndex(true, {"NumeroCoursNormal", "NumeroCoursSubstitut"});
    FParSubstitut = CreerIndex(false, {"NumeroCoursSubstitut", "NumeroCoursNormal"});
  }

  std::vector<uint32_t> LiensDeCoursNormal(uint32_t ANormal) {
    TypeRelationCoursSubstitut cle;
    cle.NumeroCoursNormal = ANormal;
    return FParNormal->NumerosPourCle(cle, 1);
  }
  // In the order of the substitute's index: by normal course.
  std::vector<uint32_t> LiensDeSubstitut(uint32_t ASubstitut) {
    TypeRelationCoursSubstitut cle;
    cle.NumeroCoursSubstitut = ASubstitut;
    return FParSubstitut->NumerosPourCle(cle, 1);
  }
  uint32_t PremierCoursNormal(uint32_t ASubstitut) {
    const std::vector<uint32_t> liens = LiensDeSubstitut(ASubstitut);
    return liens.empty() ? 0 : Donnees(liens.front()).NumeroCoursNormal;
  }
  TypeDomaine DomaineLiensDeSubstitut(uint32_t ASubstitut) {
    TypeDomaine domaine;
    for (uint32_t lien : LiensDeSubstitut(ASubstitut))
      domaine.AjouterDomaine(Donnees(lien).Domaine);
    return domaine;
  }

 private:
  TIndex* FParNormal;
  TIndex* FParSubstitut;
};

}  // namespace calvane
