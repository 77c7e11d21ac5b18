#pragma once

// The stored form of the pupils' sets of coefficients per grading period
// ("RELATIONELEVEJEUCOEFFICIENT"), from 20.0.0.0 in the timetabling products'
// bases and at any version in the others.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationEleveJeuCoefficient {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentJeuCoefficient = 0;
  uint32_t IdentPeriode = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationEleveJeuCoefficient, (),
                      (Ident, IdentEleve, IdentJeuCoefficient, IdentPeriode))
TChampsNommesAutrement<
    TChampNommeAutrement<&TypeRuzRelationEleveJeuCoefficient::IdentPeriode,
                         &TypeRelationEleveJeuCoefficient::NumeroPeriodeNotation>>
ChampsNommesAutrement(const TypeRuzRelationEleveJeuCoefficient*);

class TRuzRelationEleveJeuCoefficient
    : public TRuzXiMrvGenerique<TXiRelationEleveJeuCoefficient,
                                TypeRuzRelationEleveJeuCoefficient> {
  CALVANE_CLASSE(TRuzRelationEleveJeuCoefficient, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzRelationEleveJeuCoefficient RuzDeTable(const TXiRelationEleveJeuCoefficient*);

}  // namespace calvane
