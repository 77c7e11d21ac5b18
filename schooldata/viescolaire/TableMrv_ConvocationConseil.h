#pragma once

// The people convened to a class council: its president, pupils, parents
// and other staff.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeGenreConvocationConseil : uint8_t {
  GCC_President,
  GCC_Eleve,
  GCC_Responsable,
  GCC_AutrePersonnel
};
BOOST_DESCRIBE_ENUM(TypeGenreConvocationConseil, GCC_President, GCC_Eleve, GCC_Responsable,
                    GCC_AutrePersonnel)

struct TypeConvocationConseil {
  uint32_t Ident = 0;
  uint32_t NumeroConseil = 0;
  TypeGenreConvocationConseil GenreConvoque = GCC_President;
  uint32_t NumeroConvoque = 0;
  bool EstObligatoire = false;
};
BOOST_DESCRIBE_STRUCT(TypeConvocationConseil, (),
                      (Ident, NumeroConseil, GenreConvoque, NumeroConvoque, EstObligatoire))

class TXiConvocationConseil : public TXiMrv<TypeConvocationConseil> {
  CALVANE_CLASSE(TXiConvocationConseil, TXiMrv<TypeConvocationConseil>)
};

void EnregistrerTableMrv_ConvocationConseil(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
