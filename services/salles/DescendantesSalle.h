#pragma once

// The rooms a room group holds, at every depth, read from the room-group links.

#include <cstdint>
#include <vector>

namespace calvane {

class TXiRelationSalles;

// Nearest first, each once even when the links loop; the room itself is left out.
std::vector<uint32_t> DescendantesSalle(TXiRelationSalles& ALiens, uint32_t ASalle);

}  // namespace calvane
