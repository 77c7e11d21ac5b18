#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace calvane {

// New arrays holding the same elements in the same order.
std::vector<std::string> TableauDeChaines(std::span<const std::string> AValeurs);
inline std::vector<std::string> TableauDeChaines(std::initializer_list<std::string> AValeurs) {
  return TableauDeChaines(std::span<const std::string>(AValeurs));
}
std::vector<uint8_t> TableauDOctets(std::span<const uint8_t> AValeurs);
inline std::vector<uint8_t> TableauDOctets(std::initializer_list<uint8_t> AValeurs) {
  return TableauDOctets(std::span<const uint8_t>(AValeurs));
}

}  // namespace calvane
