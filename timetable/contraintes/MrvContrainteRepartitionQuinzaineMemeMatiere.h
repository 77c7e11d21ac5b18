#pragma once

// The cousin level of a class or class part: a fortnight course of a subject
// goes to the fortnight week that holds fewer hours of that subject.

#include <array>
#include <cstdint>

#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TContrainteRepartitionQuinzaineMemeMatiere : public TContrainteIndirecteCours {
 public:
  explicit TContrainteRepartitionQuinzaineMemeMatiere(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  bool LitMatieresAEvaluer() const override { return true; }
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  // Per week 1..52, the places of the cousins teaching a subject of the course.
  std::array<int32_t, 53> FNbCoursQMemeSemaine{};
};

}  // namespace calvane
