#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiPublicationSurInternet;

// The labels of the web spaces and of the published school-life kinds.
class TRequetesVisuPublicationSurInternet : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuPublicationSurInternet, TRequetesVisu)

 public:
  explicit TRequetesVisuPublicationSurInternet(TXiPublicationSurInternet& APublications)
      : FPublications(APublications) {}

  // The label of a space (a TypeGenreEspace); empty for the spaces without one.
  static std::string LibelleEspace(uint32_t AGenreEspace);
  // The label of a school-life kind of the web protocol (its row kind number); empty for the
  // other kinds.
  static std::string LibelleRessourceVieScolaire(uint32_t ARessource);
  // The labels of the school-life kinds the space publishes, observations first, joined by
  // ", ".
  std::string ListeVieScolairePubliee(uint32_t AEspace) const;

 private:
  TXiPublicationSurInternet& FPublications;
};

void EnregistrerRequetesVisu_PublicationSurInternet();

}  // namespace calvane
