/*
 * Declares the stored row that links a subject to a forecast alignment, and the class that ties
 * this row to its loaded table. The stored fields hold idents, while the loaded article holds
 * table numbers. One pair of fields needs an explicit mapping because the names differ beyond
 * their prefix: IdentAlignementPrevisionnel goes with NumeroAlignementPrev.
 */
#pragma once

// The stored form of the table "ALIGNEMENTMATIEREPREVISIONNEL": the subjects
// taking part in each forecast alignment.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzAlignementMatierePrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  uint32_t IdentAlignementPrevisionnel = 0;
};
// A new field must be listed here to be visible through Boost.Describe, and mapped below if its
// loaded name differs.
BOOST_DESCRIBE_STRUCT(TypeRuzAlignementMatierePrevisionnel, (),
                      (Ident, IdentMatiere, IdentAlignementPrevisionnel))
TChampsNommesAutrement<
    TChampNommeAutrement<&TypeRuzAlignementMatierePrevisionnel::IdentAlignementPrevisionnel,
                         &TypeAlignementMatierePrevisionnel::NumeroAlignementPrev>>
ChampsNommesAutrement(const TypeRuzAlignementMatierePrevisionnel*);

class TRuzAlignementMatierePrevisionnel
    : public TRuzXiMrvGenerique<TXiAlignementMatierePrevisionnel,
                                TypeRuzAlignementMatierePrevisionnel> {
  CALVANE_CLASSE(TRuzAlignementMatierePrevisionnel, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzAlignementMatierePrevisionnel RuzDeTable(const TXiAlignementMatierePrevisionnel*);

}  // namespace calvane
