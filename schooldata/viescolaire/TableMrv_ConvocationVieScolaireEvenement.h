#pragma once

// The school-life events a convocation answers: a lateness, an absence, an
// observation, a punishment or a behaviour.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeGenreConvocationVieScolaire : uint8_t {
  CVS_Retard,
  CVS_Absence,
  CVS_Observation,
  CVS_Punition,
  CVS_Comportement
};
BOOST_DESCRIBE_ENUM(TypeGenreConvocationVieScolaire, CVS_Retard, CVS_Absence, CVS_Observation,
                    CVS_Punition, CVS_Comportement)

// The class of the table of an event kind; empty for a behaviour, which has
// no table.
const char* NomClasseTableGenreConvocationVS(uint8_t AGenre);

struct TypeConvocationVieScolaireEvenement {
  uint32_t Ident = 0;
  uint32_t NumeroConvocationVS = 0;
  TypeGenreConvocationVieScolaire GenreConvocationVS = CVS_Retard;
  uint32_t NumeroGenreVS = 0;
};
BOOST_DESCRIBE_STRUCT(TypeConvocationVieScolaireEvenement, (),
                      (Ident, NumeroConvocationVS, GenreConvocationVS, NumeroGenreVS))

class TXiConvocationVieScolaireEvenement : public TXiMrv<TypeConvocationVieScolaireEvenement> {
  CALVANE_CLASSE(TXiConvocationVieScolaireEvenement, TXiMrv<TypeConvocationVieScolaireEvenement>)
};

void EnregistrerTableMrv_ConvocationVieScolaireEvenement(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
