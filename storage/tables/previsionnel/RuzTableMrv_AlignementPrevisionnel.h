#pragma once

// The stored form of the table "ALIGNEMENTPREVISIONNEL": the forecast's
// alignments, each named by a subject.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzAlignementPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  TColor Couleur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAlignementPrevisionnel, (), (Ident, IdentMatiere, Couleur))

class TRuzAlignementPrevisionnel
    : public TRuzXiMrvGenerique<TXiAlignementPrevisionnel, TypeRuzAlignementPrevisionnel> {
  CALVANE_CLASSE(TRuzAlignementPrevisionnel, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzAlignementPrevisionnel RuzDeTable(const TXiAlignementPrevisionnel*);

}  // namespace calvane
