#pragma once

// The calls of the establishments' service that a client makes on the kept demonstration base,
// run by the base's own establishment service in one transaction, as the data server runs them.

#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

struct TAppelEtablissementDemo {
  // The reply block of the call: its results, or the exception it raised.
  std::vector<uint8_t> Reponse;
  // The commands telling the clients the rows it changed.
  std::vector<std::vector<uint8_t>> Commandes;
};

// Nothing for a call to another service, or before the base is built.
std::optional<TAppelEtablissementDemo> AppliquerEtablissementDemo(
    const std::vector<uint8_t>& ARequete);

}  // namespace calvane
