#pragma once

// The stored forms of the tables "DISCIPLINEGEP" (the national disciplines)
// and "DISCIPLINE" (the school's, each optionally tied to a national one).
// The national disciplines are stored as their rows stand.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/matieres/TableMrv_Discipline.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzDiscipline {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentDisciplineGEP = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDiscipline, (), (Ident, Nom, IdentDisciplineGEP, Libelle))

class TRuzDiscipline : public TRuzXiMrvGenerique<TXiDiscipline, TypeRuzDiscipline> {
  CALVANE_CLASSE(TRuzDiscipline, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzDiscipline RuzDeTable(const TXiDiscipline*);

}  // namespace calvane
