#pragma once

#include <cstdint>

#include "sessions/securite/ControleSecurite.h"

namespace calvane {

class TBaseXi;
class THorlogeSessions;

// What a teacher's write changes in a lesson of his timetable.
enum class TypeSaisieCoursProfesseur : uint8_t {
  // The lesson moved, given a teacher or a room, or its memo written ("SaisieCours").
  Cours,
  // The pupils of a support group's lesson chosen ("SaisieElevesGAEV").
  ElevesGAEV,
};

// A teacher changes the lessons he gives in the week named ("cours", "numeroSemaine"), each
// change with its own right of his web profile: a move ("place") his right to move his lessons,
// teachers added ("professeurs") his right to add them, the memo ("memo") and the room ("salle")
// their own; a write that says no change it knows is refused. Unless his profile leaves the
// weeks open, a lesson changes in the current week and the few after it that the profile says.
// A support group's pupils go with his right to manage those groups, when the school lets its
// teachers do so. Everything else is refused before anything is forwarded, with what was refused
// in the message. The repeat of a waiting write carries no entry and is not looked at.
class TControleSecuriteCoursSaisie : public TControleSecurite {
  CALVANE_CLASSE(TControleSecuriteCoursSaisie, TControleSecurite)

 public:
  // ABaseXi and AHorloge outlive the control.
  TControleSecuriteCoursSaisie(IBaseScolaireEspaces* ABase, TBaseXi& ABaseXi,
                               const THorlogeSessions& AHorloge, TypeSaisieCoursProfesseur AGenre);
  void Controler(TParametresHttpConsultation& AParametres) override;

 private:
  TBaseXi& FBaseXi;
  const THorlogeSessions& FHorloge;
  TypeSaisieCoursProfesseur FGenre;
};

}  // namespace calvane
