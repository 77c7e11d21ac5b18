#pragma once

// The stored forms of the tables "SOUSMATIERE" and "SURMATIERE": the
// sub-subjects of a subject and the groupings of subjects shown on reports.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzSousMatiere {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentMatiereMere = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSousMatiere, (), (Ident, Libelle, IdentMatiereMere))

struct TypeRuzSurMatiere {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzSurMatiere, (), (Ident, Libelle))

class TRuzSousMatiere : public TRuzXiMrvGenerique<TXiSousMatiere, TypeRuzSousMatiere> {
  CALVANE_CLASSE(TRuzSousMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzSurMatiere : public TRuzXiMrvGenerique<TXiSurMatiere, TypeRuzSurMatiere> {
  CALVANE_CLASSE(TRuzSurMatiere, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzSousMatiere RuzDeTable(const TXiSousMatiere*);

TRuzSurMatiere RuzDeTable(const TXiSurMatiere*);

}  // namespace calvane
