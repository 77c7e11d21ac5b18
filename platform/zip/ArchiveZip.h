#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/erreurs/Exception.h"

namespace calvane {

// A zip archive that cannot be created, written, closed or read.
CALVANE_EXCEPTION(EArchiveZip, EErreurPlateforme);

// A zip archive being written: created (or emptied) at construction, its entries deflated,
// written to disk by Fermer. An archive destroyed without Fermer is discarded.
class TArchiveZipEcriture {
 public:
  explicit TArchiveZipEcriture(const std::string& ANomFichier);
  ~TArchiveZipEcriture();
  TArchiveZipEcriture(const TArchiveZipEcriture&) = delete;
  TArchiveZipEcriture& operator=(const TArchiveZipEcriture&) = delete;

  // Adds an entry, replacing one of the same name.
  void Ajouter(const std::string& ANom, std::string_view AOctets);
  void Fermer();

 private:
  void* FArchive = nullptr;
  std::string FNomFichier;
};

// One entry of an archive read back.
struct TEntreeZip {
  std::string Nom;
  std::string Octets;
  bool Compresse = false;  // deflated rather than stored
};

// Bounds of an archive read from disk.
struct TLimitesLectureZip {
  size_t FNombreEntreesMax = 1000;
  size_t FTailleEntreeMax = size_t{16} << 20;
};

// Every entry of an archive, in archive order, opened read-only.
std::vector<TEntreeZip> LireArchiveZip(const std::string& ANomFichier,
                                       const TLimitesLectureZip& ALimites = {});

}  // namespace calvane
