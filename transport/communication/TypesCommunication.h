#pragma once

#include <cstdint>

namespace calvane {

// The kind of process at either end of a client/server link.
enum class TypeGenreProcess : uint8_t {
  GP_Inconnu = 0,
  GP_Controleur = 1,
  GP_Serveur = 2,
  GP_Client = 3,
  GP_ServeurHttp = 4,
  GP_Relais = 5,
  GP_ServiceWeb = 6,
};

// The country a program is distributed in, as host descriptions name it.
enum class TypePaysDistribution : uint8_t {
  FRANCE = 0,
  ITALIE = 1,
  BELGIQUE = 2,
  SUISSE = 3,
  PAYSBAS = 4,
  ALLEMAGNE = 5,
  ANGLETERRE = 6,
  MAROC = 7,
};

}  // namespace calvane
