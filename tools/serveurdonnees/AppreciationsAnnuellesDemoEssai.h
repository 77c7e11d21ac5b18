#pragma once

// The yearly appraisals that the web entries of the school booklet and of the exam write on the
// kept demonstration base: each made, changed or removed (an empty text) under its full key
// through the base's yearly-appraisal service.

#include <cstdint>
#include <string>
#include <vector>

namespace calvane {

class TBaseXiMrv;

// One pupil's yearly appraisal under the key the pages read it by (service 0: the appraisal of
// the meta-subject alone).
struct TAppreciationAnnuelleDemo {
  uint32_t Eleve = 0;
  uint32_t Niveau = 0;
  uint32_t MetaMatiere = 0;
  uint32_t Service = 0;
  std::string Texte;
};

// Inside the entry's transaction; raises when the base's service is missing.
void EcrireAppreciationsAnnuellesDemo(TBaseXiMrv& ABase,
                                      const std::vector<TAppreciationAnnuelleDemo>& AAppreciations);

}  // namespace calvane
