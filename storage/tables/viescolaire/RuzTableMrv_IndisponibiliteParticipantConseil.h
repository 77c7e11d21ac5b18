#pragma once

// The stored form of the table "INDISPONIBILITEPARTICIPANTCONSEIL": the
// session places at which a council participant cannot attend.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzIndisponibiliteParticipantConseil {
  uint32_t Ident = 0;
  uint32_t IdentSession = 0;
  uint32_t PlaceDebut = 0;
  uint32_t PlaceFin = 0;
  // Kept as read: a kind beyond the known ones is reported, not refused.
  uint8_t GenreParticipant = 0;
  uint32_t IdentParticipant = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzIndisponibiliteParticipantConseil, (),
                      (Ident, IdentSession, PlaceDebut, PlaceFin, GenreParticipant,
                       IdentParticipant))

class TRuzIndisponibiliteParticipantConseil
    : public TRuzXiMrvType<TXiIndisponibiliteParticipantConseil,
                           TypeRuzIndisponibiliteParticipantConseil> {
  CALVANE_CLASSE(TRuzIndisponibiliteParticipantConseil, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzIndisponibiliteParticipantConseil& ARuz,
                      TypeIndisponibiliteParticipantConseil& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeIndisponibiliteParticipantConseil& AArticle,
                      TypeRuzIndisponibiliteParticipantConseil& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzIndisponibiliteParticipantConseil RuzDeTable(const TXiIndisponibiliteParticipantConseil*);

void EnregistrerRuzTableMrv_IndisponibiliteParticipantConseil();

}  // namespace calvane
