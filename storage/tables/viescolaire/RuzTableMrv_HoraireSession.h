#pragma once

// The stored form of the table "HORAIRESESSION": the clock times of the
// slot boundaries of a council session's day.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "storage/cadre/RuzXiMrv.h"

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

class TRuzHoraireSession : public TRuzXiMrvType<TXiHoraireSession, TypeRuzHoraireSession> {
  CALVANE_CLASSE(TRuzHoraireSession, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzHoraireSession& ARuz, TypeHoraireSession& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeHoraireSession& AArticle, TypeRuzHoraireSession& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzHoraireSession RuzDeTable(const TXiHoraireSession*);

}  // namespace calvane
