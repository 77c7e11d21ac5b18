#pragma once

// What the half-day constraints of a resource's week share: where its
// cousins sit, by day and half-day, and the day geometry they count with.

#include <array>
#include <cstdint>

#include "schooldata/cours/Requetes_Contraintes.h"
#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

class TContrainteRepartitionDemiJournees : public TContrainteIndirecteCours {
 public:
  enum TypePartieJour : uint8_t { pjMatin, pjSoir, pjJournee, pjDejeuner };

  using TContrainteIndirecteCours::TContrainteIndirecteCours;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

 protected:
  // A course at day position APosition of ADuree places.
  bool EstMatin(uint32_t APosition, uint32_t ADuree) const;
  bool EstSoir(uint32_t APosition, uint32_t ADuree) const;
  bool EstDejeuner(uint32_t APosition, uint32_t ADuree) const;
  bool Occupe(uint32_t AJour, TypePartieJour APartie, int32_t ASemaine) const {
    return AJour < FOccupation.size() && FOccupation[AJour][APartie].Contient(ASemaine);
  }
  // A start the context's blocking courses hold, left alone when the run
  // diagnoses without permutations.
  bool EstPlaceGenante(uint32_t AJour, uint32_t APosition, int32_t ASemaine) const;
  TypeContraintesRessource ContraintesRessource() const;

  // The grid's lunch window, read by Initialiser.
  uint32_t FDebutDemiPension = 0;
  uint32_t FFinDemiPension = 0;
  TypeDomaine FDomaineOuCousins;
  std::array<std::array<TypeDomaine, 4>, 7> FOccupation{};
};

}  // namespace calvane
