#pragma once

// The opinions a class council may give on an orientation request.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeAvisOrientationConseil {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeAvisOrientationConseil, (), (Ident, Libelle))

class TXiAvisOrientation : public TXiMrv<TypeAvisOrientationConseil> {
  CALVANE_CLASSE(TXiAvisOrientation, TXiMrv<TypeAvisOrientationConseil>)

 public:
  TXiAvisOrientation();

  // 0 when none.
  uint32_t NumeroDeLibelle(const std::string& ALibelle);

 private:
  TIndex* FIndexLibelle;
};

}  // namespace calvane
