#pragma once

// The stored form of the table "HORAIRESESSION": the clock times of the
// slot boundaries of a council session's day.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzHoraireSession {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  uint32_t PlaceDansJour = 0;
  TypePositionPlage PositionPlage = TypePositionPlage::H_Debut;
  TDateTime Horaire = 0;
  TBooleanArraySortie AffichageHeure{};
};
BOOST_DESCRIBE_STRUCT(TypeRuzHoraireSession, (),
                      (Ident, IdentSession, PlaceDansJour, PositionPlage, Horaire, AffichageHeure))

class TRuzHoraireSession : public TRuzXiMrvGenerique<TXiHoraireSession, TypeRuzHoraireSession> {
  CALVANE_CLASSE(TRuzHoraireSession, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzHoraireSession RuzDeTable(const TXiHoraireSession*);

}  // namespace calvane
