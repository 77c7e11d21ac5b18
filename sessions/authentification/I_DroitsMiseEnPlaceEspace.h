#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace calvane {

class TBaseXi;

// The rules of the web pages that the set-up of a space asks about one user: whether a
// teacher or a staff member has the right to a tab, whether a pupil has the competence tab.
// The web layer answers them over its own helpers; one per school base. Main thread only.
class IDroitsMiseEnPlaceEspace {
 public:
  virtual ~IDroitsMiseEnPlaceEspace() = default;

  virtual bool ProfesseurADroitOnglet(uint32_t AProfesseur, uint8_t AOnglet) = 0;
  virtual bool PersonnelADroitOnglet(uint32_t APersonnel, uint8_t AOnglet) = 0;
  virtual bool EleveAvecCompetences(uint32_t AEleve) = 0;
};

// Makes the rules of a loaded base; null when it cannot serve that base.
using TFabriqueDroitsMiseEnPlaceEspace =
    std::function<std::unique_ptr<IDroitsMiseEnPlaceEspace>(TBaseXi& ABase)>;

}  // namespace calvane
