#pragma once

// Where the base's copies of the users base's groups and users are aligned from: the users base
// and the number of the current data server in it. Tests give their own.

#include <cstdint>
#include <functional>

namespace calvane {

class TBaseXiUTI;

struct TSourceUtilisateursCopies {
  // Null when no users base is loaded: then nothing is aligned.
  std::function<TBaseXiUTI*()> Base;
  std::function<uint32_t()> ServeurDonnees;

  // The live users base of the process and its single data server.
  static TSourceUtilisateursCopies ParDefaut();
};

}  // namespace calvane
