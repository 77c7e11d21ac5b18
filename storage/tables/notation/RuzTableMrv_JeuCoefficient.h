#pragma once

// The stored form of the table "JEUCOEFFICIENT": the coefficient sets of a class
// for a grading period.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentPeriode = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzJeuCoefficient, (), (Ident, IdentClasse, IdentPeriode, Libelle))
TChampsNommesAutrement<TChampNommeAutrement<&TypeRuzJeuCoefficient::IdentPeriode,
                                            &TypeJeuCoefficient::NumeroPeriodeNotation>>
ChampsNommesAutrement(const TypeRuzJeuCoefficient*);

class TRuzJeuCoefficient : public TRuzXiMrvGenerique<TXiJeuCoefficient, TypeRuzJeuCoefficient> {
  CALVANE_CLASSE(TRuzJeuCoefficient, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzJeuCoefficient RuzDeTable(const TXiJeuCoefficient*);

}  // namespace calvane
