#pragma once

#include <array>
#include <string>

#include "shared/images/Image32.h"

namespace calvane {

enum class TypeEnumFlagCouleurs : uint8_t {
  fcLight,
  fcLegere,
  fcClaire,
  fcMoyen1,
  fcMoyen2,
  fcFoncee,
  fcSombre
};

// A colour set, from the lightest colour to the darkest, with its name.
struct TJeuxCouleurs {
  TColor CouleurLight = 0;
  TColor CouleurLegere = 0;
  TColor CouleurLegere2 = 0;
  TColor CouleurClaire = 0;
  TColor CouleurMoyen1 = 0;
  TColor CouleurMoyen2 = 0;
  TColor CouleurFoncee = 0;
  TColor CouleurSombre = 0;
  std::string Nom;

  TColor GetCouleur(TypeEnumFlagCouleurs AFlag) const;
  friend bool operator==(const TJeuxCouleurs&, const TJeuxCouleurs&) = default;
};

inline constexpr int NombreJeuxCouleurs = 22;
// The named sets, in their order of declaration.
const std::array<TJeuxCouleurs, NombreJeuxCouleurs>& JeuxCouleursNommes();
// The default grey set: controls take their first colours from it.
const TJeuxCouleurs& JeuCouleursSouris();
// The set in which the program's named images are drawn.
const TJeuxCouleurs& JeuCouleursOlive();
// The set of a dialog box's own look, before any skin.
const TJeuxCouleurs& JeuCouleursViolette();

}  // namespace calvane
