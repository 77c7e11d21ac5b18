#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace calvane {

class TBaseXi;

// A meeting session of a teacher or of a pupil as the set-up of a space lists it: whether its
// wishes and unavailabilities are shown, and whether its planning is.
struct TypeSessionRencontreMiseEnPlace {
  uint32_t Numero = 0;
  bool VisibleDesiderataIndispo = false;
  bool VisiblePlanning = false;
  bool operator==(const TypeSessionRencontreMiseEnPlace&) const = default;
};

// The rules of the web pages that the set-up of a space asks about one user: whether a
// teacher or a staff member has the right to a tab, whether a pupil has the competence tab,
// the meeting sessions of a teacher or a pupil.
// The web layer answers them over its own helpers; one per school base. Main thread only.
class IDroitsMiseEnPlaceEspace {
 public:
  virtual ~IDroitsMiseEnPlaceEspace() = default;

  virtual bool ProfesseurADroitOnglet(uint32_t AProfesseur, uint8_t AOnglet) = 0;
  virtual bool PersonnelADroitOnglet(uint32_t APersonnel, uint8_t AOnglet) = 0;
  virtual bool EleveAvecCompetences(uint32_t AEleve) = 0;
  // The sessions in which the teacher, or the pupil, has meetings, in increasing number.
  virtual std::vector<TypeSessionRencontreMiseEnPlace> SessionsRencontresProfesseur(
      uint32_t AProfesseur) = 0;
  virtual std::vector<TypeSessionRencontreMiseEnPlace> SessionsRencontresEleve(uint32_t AEleve) = 0;
};

// Makes the rules of a loaded base; null when it cannot serve that base.
using TFabriqueDroitsMiseEnPlaceEspace =
    std::function<std::unique_ptr<IDroitsMiseEnPlaceEspace>(TBaseXi& ABase)>;

}  // namespace calvane
