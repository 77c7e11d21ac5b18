#pragma once

// The subjects of internships.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeSujetDeStage {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeSujetDeStage, (), (Ident, Libelle))

class TXiSujetDeStage : public TXiMrv<TypeSujetDeStage> {
  CALVANE_CLASSE(TXiSujetDeStage, TXiMrv<TypeSujetDeStage>)
};

}  // namespace calvane
