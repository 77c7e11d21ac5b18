#pragma once

// The unavailabilities of class-council participants, as the bit sets of session places that
// the council planner reads. Main thread only.

#include <array>
#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"

namespace calvane {

// Session places 0 to 16383: place n is bit n mod 32 of word n div 32.
inline constexpr uint32_t kPlacesSessionMax = 16384;
using TypePlacesSession = std::array<uint32_t, kPlacesSessionMax / 32>;

class TRequetesIndisponibiliteParticipantConseil : public TRequetesXi {
  CALVANE_CLASSE(TRequetesIndisponibiliteParticipantConseil, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesIndisponibiliteParticipantConseil(
      TXiIndisponibiliteParticipantConseil& AIndisponibilites)
      : FIndisponibilites(AIndisponibilites) {}

  TXiIndisponibiliteParticipantConseil& Indisponibilites() const { return FIndisponibilites; }

  // Sets in APlaces every session place of the participant's unavailabilities in the session;
  // the bits already set stay set. A range ending before it starts adds nothing, and the places
  // beyond the set are left out.
  void AjouterPlacesIndisponibles(uint32_t ASession, TypeParticipantConseil AGenre,
                                  TypePlacesSession& APlaces, uint32_t AParticipant);

 private:
  TXiIndisponibiliteParticipantConseil& FIndisponibilites;
};

}  // namespace calvane
