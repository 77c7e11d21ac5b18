#pragma once

// The stored form of the table "SOUSMATIERE": the sub-subjects of a subject.
// The groupings of subjects shown on reports ("SURMATIERE") are stored as
// their rows stand.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzSousMatiere {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentMatiereMere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSousMatiere, (), (Ident, Libelle, IdentMatiereMere))

class TRuzSousMatiere : public TRuzXiMrvGenerique<TXiSousMatiere, TypeRuzSousMatiere> {
  CALVANE_CLASSE(TRuzSousMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzSousMatiere RuzDeTable(const TXiSousMatiere*);

}  // namespace calvane
