#pragma once

// The stand-in's demonstration base with every option, made once per program as the stand-in
// makes it, for the tests and fuzz entries that carry out entries on it.

#include <cstdint>
#include <vector>

#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/EnregistrementsServeurDonneesEssai.h"

namespace calvane::essai {

// Its image; the base is then kept (BaseDemoGardee).
inline const std::vector<uint8_t>& ImageBaseDemoPreparee() {
  static const std::vector<uint8_t> image = [] {
    EnregistrerClassesServeurDonneesEssai();
    return ImageBaseDemo({.RadarEtDeplacements = true,
                          .InfosMedicales = true,
                          .Dossiers = true,
                          .Brevet = true,
                          .LivretFiliere = true,
                          .OperationsAnnee = true});
  }();
  return image;
}

}  // namespace calvane::essai
