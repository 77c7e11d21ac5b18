#pragma once

// Durations by resource and subject.

#include <cstdint>
#include <map>
#include <vector>

#include "foundation/temps/Duree.h"

namespace calvane {

class TListeMatiereDureeParRessource {
 public:
  // Adds to what the subject already holds for the resource.
  void AjouterUneMatiereAUneRessource(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                      TypeDuree ADuree);
  void Vider() { FListeRessources.clear(); }
  // In ascending subject number.
  std::vector<uint32_t> NumerosMatieresDeRessource(uint32_t ANumeroRessource) const;
  // Zero when the resource or subject has none.
  TypeDuree DureePourLaRessourceEtLaMatiere(uint32_t ANumeroRessource,
                                            uint32_t ANumeroMatiere) const;
  std::vector<uint32_t> NumerosRessource() const;
  // The first subject of the largest duration above zero; 0 when none.
  uint32_t MatiereMaxDureeDeRessource(uint32_t ANumeroRessource) const;

 private:
  std::map<uint32_t, std::map<uint32_t, TypeDuree>> FListeRessources;
};

}  // namespace calvane
