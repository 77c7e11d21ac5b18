#pragma once

#include <cstdint>

#include "shared/images/Image32.h"

namespace calvane {

enum class TypeDessinBouton : uint8_t {
  Cle,
  Crayon,
  Plus,
  Poubelle,
  Deploiement,
  Vide,
  Copie,
  Niveau
};

// The six looks (normal, disabled, pressed, down, hovered, down and hovered) of a square
// button of the skinned list's right column, side by side, drawn by the program itself.
TImage32 ImageBoutonListe(TypeDessinBouton ADessin, int32_t ACote, int32_t ANuance = 0);

}  // namespace calvane
