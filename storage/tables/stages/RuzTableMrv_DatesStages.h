/*
 * Pairs each dates table with a plain record and a generic class that converts it through its
 * described members, so neither class writes a conversion of its own. The RuzDeTable overloads tie
 * a table class to its stored class through the type of the pointer alone.
 */
#pragma once

// The stored forms of the tables "DATESSESSION" (dates of internship
// sessions) and "DATESSTAGE" (dates of internships).

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzDatesSession {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
// Boost.Describe knows only the members listed here: a field added to the struct but not to this
// list stays unseen by code that walks the description.
BOOST_DESCRIBE_STRUCT(TypeRuzDatesSession, (), (Ident, IdentSession, DateDebut, DateFin))

class TRuzDatesSession : public TRuzXiMrvGenerique<TXiDatesSession, TypeRuzDatesSession> {
  CALVANE_CLASSE(TRuzDatesSession, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

struct TypeRuzDatesStage {
  uint32_t Ident = 0;
  uint32_t IdentStage = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDatesStage, (), (Ident, IdentStage, DateDebut, DateFin))

class TRuzDatesStage : public TRuzXiMrvGenerique<TXiDatesStage, TypeRuzDatesStage> {
  CALVANE_CLASSE(TRuzDatesStage, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzDatesStage RuzDeTable(const TXiDatesStage*);

TRuzDatesSession RuzDeTable(const TXiDatesSession*);

}  // namespace calvane
