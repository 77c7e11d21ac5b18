#pragma once

// Mutual societies.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeMutuelle {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeMutuelle, (), (Ident, Nom))

class TXiMutuelle : public TXiMrv<TypeMutuelle> {
  CALVANE_CLASSE(TXiMutuelle, TXiMrv<TypeMutuelle>)

 public:
  TXiMutuelle();
  TIndex* IndexNom() const { return FIndexNom; }

 private:
  TIndex* FIndexNom;
};

}  // namespace calvane
