#pragma once

// The unavailabilities of class-council participants. No operation of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiIndisponibiliteParticipantConseil;

class TRequetesIndisponibiliteParticipantConseil : public TRequetesXi {
  CALVANE_CLASSE(TRequetesIndisponibiliteParticipantConseil, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesIndisponibiliteParticipantConseil(
      TXiIndisponibiliteParticipantConseil& AIndisponibilites)
      : FIndisponibilites(AIndisponibilites) {}

  TXiIndisponibiliteParticipantConseil& Indisponibilites() const { return FIndisponibilites; }

 private:
  TXiIndisponibiliteParticipantConseil& FIndisponibilites;
};

}  // namespace calvane
