#pragma once

// Insurance companies.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeCompagnieAssurance {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeCompagnieAssurance, (), (Ident, Nom))

class TXiCompagnieAssurance : public TXiMrv<TypeCompagnieAssurance> {
  CALVANE_CLASSE(TXiCompagnieAssurance, TXiMrv<TypeCompagnieAssurance>)

 public:
  TXiCompagnieAssurance();
  TIndex* IndexNom() const { return FIndexNom; }

 private:
  TIndex* FIndexNom;
};

}  // namespace calvane
