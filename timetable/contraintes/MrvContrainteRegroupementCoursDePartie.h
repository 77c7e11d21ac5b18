#pragma once

// The resource level of best-place runs for a class part: draws its course
// to the places of the courses of the parts that share none of its pupils.

#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TContrainteRegroupementCoursDePartie : public TContrainteCours {
 public:
  explicit TContrainteRegroupementCoursDePartie(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

}  // namespace calvane
