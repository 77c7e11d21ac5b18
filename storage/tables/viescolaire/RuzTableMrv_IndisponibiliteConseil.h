#pragma once

// The stored form of the table "INDISPONIBILITECONSEIL": the session places
// at which a class council cannot be held.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzIndisponibiliteConseil {
  uint32_t Ident = 0;
  uint32_t IdentConseil = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzIndisponibiliteConseil, (),
                      (Ident, IdentConseil, PlaceDebut, PlaceFin))

class TRuzIndisponibiliteConseil
    : public TRuzXiMrvGenerique<TXiIndisponibiliteConseil, TypeRuzIndisponibiliteConseil> {
  CALVANE_CLASSE(TRuzIndisponibiliteConseil, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzIndisponibiliteConseil RuzDeTable(const TXiIndisponibiliteConseil*);

}  // namespace calvane
