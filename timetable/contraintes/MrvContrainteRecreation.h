#pragma once

// The resource level for classes and class parts: a course may not run
// across one of the establishment's active breaks.

#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TValeursIntermediaires;

class TContrainteRecreation : public TContrainteCours {
 public:
  explicit TContrainteRecreation(TBaseXiMrv* ABase);
  // Courses that keep their breaks, for a class or a class part, when the
  // breaks apply at all.
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  void TraiterCours(uint32_t ANumeroCours, const std::vector<uint32_t>& ARecreations);

  // Borrowed from the grid for one application only.
  TValeursIntermediaires* FValeursIntermediaires = nullptr;
  TypeDomaine FDomaine;
};

}  // namespace calvane
