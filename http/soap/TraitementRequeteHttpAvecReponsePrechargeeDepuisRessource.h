#pragma once

#include <string>

#include "http/soap/TraitementRequeteHttpAvecReponsePrechargee.h"

namespace calvane {

// Answers a raw-data resource of the program, read once, whole, as text: its byte order mark
// tells the encoding, Windows-1252 otherwise. A missing resource makes the construction raise.
class TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource
    : public TTraitementRequeteHttpAvecReponsePrechargee {
 public:
  explicit TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource(
      const std::string& ANomRessource);
};

}  // namespace calvane
