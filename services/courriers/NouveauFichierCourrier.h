#pragma once

// The new external file of a letter or template, stored before its row is made: when the row is
// refused, the file goes too, since a rolled-back transaction takes back the external-file row
// but not what was written on disk.

#include <cstdint>
#include <string>
#include <vector>

#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

// Stores AFlux under ANom as a file of kind AGenre, then runs ALigne with the new file's number;
// when ALigne raises, removes the file and lets the exception go on.
template <class F>
void AvecNouveauFichierCourrier(const TServiceBase& AService, const std::string& ANom,
                                uint32_t AGenre, const std::vector<uint8_t>& AFlux, F ALigne) {
  const TRef<IServiceFichierExterne> fichiers = ServiceDe<IServiceFichierExterne>(AService);
  uint32_t fichier = 0;
  fichiers->CreerFichier(ANom, AGenre,
                         std::string(reinterpret_cast<const char*>(AFlux.data()), AFlux.size()),
                         fichier);
  try {
    ALigne(fichier);
  } catch (...) {
    try {
      fichiers->SupprimerFichier(fichier, true);
    } catch (const std::exception&) {
      // The row's refusal is the one the caller hears.
    }
    throw;
  }
}

}  // namespace calvane
