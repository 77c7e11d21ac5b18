#pragma once

// Disciplines as the national database names them.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeDisciplineGEP {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeDisciplineGEP, (), (Ident, Nom, Libelle))

class TXiDisciplineGEP : public TXiMrv<TypeDisciplineGEP> {
  CALVANE_CLASSE(TXiDisciplineGEP, TXiMrv<TypeDisciplineGEP>)

 public:
  TXiDisciplineGEP();

 private:
  TIndex* FIndexNom;
};

}  // namespace calvane
