#pragma once

// The stored form of the table "INDISPONIBILITECONSEIL": the session places
// at which a class council cannot be held.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "storage/cadre/RuzXiMrv.h"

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
    : public TRuzXiMrvType<TXiIndisponibiliteConseil, TypeRuzIndisponibiliteConseil> {
  CALVANE_CLASSE(TRuzIndisponibiliteConseil, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzIndisponibiliteConseil& ARuz,
                      TypeIndisponibiliteConseil& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeIndisponibiliteConseil& AArticle,
                      TypeRuzIndisponibiliteConseil& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzIndisponibiliteConseil RuzDeTable(const TXiIndisponibiliteConseil*);

}  // namespace calvane
