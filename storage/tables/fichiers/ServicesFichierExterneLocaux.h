#pragma once

// What the stored tables ask of the external-file services, done on the loaded
// table and on the disk: the services themselves are not in this program yet.
// Each change is recorded in the journal, in order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "schooldata/fichiers/TableCP_FichierExterne.h"

namespace calvane {

class TStream;

class TServicesFichierExterneLocaux {
 public:
  explicit TServicesFichierExterneLocaux(TXiFichierExterne& AFichiers) : FFichiers(AFichiers) {}

  // Records the stream's size and checksum in the row; the file is not written.
  bool ModifierEnregistrement(uint32_t ANumero, TStream& AFlux);
  // Changes the relative path; with ARenommerFichier the physical file follows.
  bool ModifierNomFichier(uint32_t ANumero, std::string_view ACheminRelatif, bool ARenommerFichier);
  bool SupprimerFichierPhysique(uint32_t ANumero);
  // Writes the whole stream as the row's physical file (its folders made
  // when missing) and records its size and checksum.
  bool EcrireFichierPhysique(uint32_t ANumero, TStream& AFlux);
  // A new row of that kind and path, its file written from the stream.
  uint32_t Creer(int32_t AGenre, std::string_view ACheminRelatif, TStream& AFlux);

  TXiFichierExterne& Fichiers() const { return FFichiers; }
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiFichierExterne& FFichiers;
  std::vector<std::string> FJournal;
};

// The whole stream from its start; its position is left at the end.
std::string OctetsDeFlux(TStream& AFlux);

}  // namespace calvane
