#pragma once

// The canteen's daily figures per meal (midday, then evening) and whether
// each meal is locked: one control per date.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/TypeGenreRepasEleve.h"

namespace calvane {

class TCatalogueTablesMrv;

using TypeTableauBooleanGenreRepasEleve = std::array<bool, 2>;
using TypeTableauCardinalGenreRepasEleve = std::array<uint32_t, 2>;

struct TypeControleDemiPension {
  uint32_t Ident = 0;
  TDateTime Date = 0;
  TDateTime Heure = 0;
  TypeTableauBooleanGenreRepasEleve Verrouille{};
  TypeTableauCardinalGenreRepasEleve NombreInscrits{};
  TypeTableauCardinalGenreRepasEleve NombreAbsentsPrevus{};
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparer{};
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparerSup{};
  TypeTableauCardinalGenreRepasEleve NombreRepasServis{};
  TypeTableauCardinalGenreRepasEleve NombreRepasServisSup{};
};
BOOST_DESCRIBE_STRUCT(TypeControleDemiPension, (),
                      (Ident, Date, Heure, Verrouille, NombreInscrits, NombreAbsentsPrevus,
                       NombreRepasAPreparer, NombreRepasAPreparerSup, NombreRepasServis,
                       NombreRepasServisSup))

class TXiControleDemiPension : public TXiMrv<TypeControleDemiPension> {
  CALVANE_CLASSE(TXiControleDemiPension, TXiMrv<TypeControleDemiPension>)

 public:
  TXiControleDemiPension();

  // The control row of the day of ADate, 0 when none.
  uint32_t ControleDuJour(TDateTime ADate);
  bool EstVerrouille(TypeGenreRepasEleve ARepas, TDateTime ADate);
  // True when the day has a control whose meal has registered pupils or
  // meals to prepare; ANumero receives the control row (0 when none).
  bool RepasOrganise(TypeGenreRepasEleve ARepas, TDateTime ADate, uint32_t& ANumero);

 private:
  TIndex* FIndexDate;
};

}  // namespace calvane
