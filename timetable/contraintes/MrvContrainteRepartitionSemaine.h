#pragma once

// The resource level of best-place runs: draws a course to the weeks in
// which its classes and class parts are less loaded.

#include <cstdint>

#include "schooldata/ressources/GenreRessource.h"
#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TContrainteRepartitionSemaine : public TContrainteCours {
 public:
  explicit TContrainteRepartitionSemaine(TBaseXiMrv* ABase);
  bool Applicable(const TypeDomaine& ADomaine) const override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 private:
  void TraiterCours(uint32_t ANumeroCours);

  // Week w at w - 1.
  TypeIntegerParSemaine FSommeDeltaDureesPlacees{};
  TypeDomaine FDomaine;
};

// The places a resource's placed and imposed courses fill in each week of
// ASemaines (week w at w - 1), as the resource-occupation cache keeps them:
// a course counts once however many of its links name the resource.
TypeIntegerParSemaine ChargesDeRessource(TBaseXiMrv& ABase, TypeGenreRessource AGenre,
                                         uint32_t ANumero, const TypeDomaine& ASemaines);

}  // namespace calvane
