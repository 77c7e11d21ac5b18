#pragma once

// The members of families: an element of the kind the family groups, in one of its sub-families.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeRelationFamille {
  uint32_t Ident = 0;
  uint32_t NumeroElement = 0;
  uint32_t NumeroFamille = 0;
  uint32_t NumeroSousFamille = 0;
  TypeGenreFamille GenreFamilleElement = FAM_Aucun;
};
BOOST_DESCRIBE_STRUCT(TypeRelationFamille, (),
                      (Ident, NumeroElement, NumeroFamille, NumeroSousFamille, GenreFamilleElement))

class TXiRelationFamille : public TXiMrv<TypeRelationFamille> {
  CALVANE_CLASSE(TXiRelationFamille, TXiMrv<TypeRelationFamille>)
};

}  // namespace calvane
