#include "foundation/serialisation/TypesUtiles.h"

namespace calvane {

std::vector<std::string> TableauDeChaines(std::span<const std::string> AValeurs) {
  return {AValeurs.begin(), AValeurs.end()};
}

std::vector<uint8_t> TableauDOctets(std::span<const uint8_t> AValeurs) {
  return {AValeurs.begin(), AValeurs.end()};
}

}  // namespace calvane
