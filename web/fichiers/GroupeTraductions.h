#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "foundation/texte/ChaineRessource.h"

namespace calvane {

// How a text is written from its resource text.
enum class TypeFormeTexte : uint8_t { Telle, Minuscules, PremiereMajuscule };

// One line of a texts script: its key and its resource text. A text named by Suite is joined
// after a CR LF, so that the page shows two lines.
struct TTexteGroupe {
  const char* Cle;
  TChaineRessource Texte;
  TChaineRessource Suite{};
  TypeFormeTexte Forme = TypeFormeTexte::Telle;
};

// The spaces of a group: one bit per space number (0 to 13).
constexpr uint32_t EspaceDuGroupe(uint32_t AGenreEspace) {
  return 1u << AGenreEspace;
}
inline constexpr uint32_t KTousLesEspaces = (1u << 14) - 1;

// One group of texts (or the part of a group that has a condition of its own): written in a
// space of Espaces whose scripts hold one of Scripts (no script: whatever it loads). A group's
// parts follow each other under one number.
struct TGroupeTraductions {
  uint8_t Numero;
  std::span<const TTexteGroupe> Textes;
  uint32_t Espaces;
  std::array<const char*, 3> Scripts;
};

}  // namespace calvane
