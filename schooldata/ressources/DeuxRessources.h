#pragma once

// An origin resource (a resource of a course) and one resource related to it:
// the key of the courses-of-a-resource queries.

#include <compare>
#include <cstdint>
#include <functional>

#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

#pragma pack(push, 1)
struct UTypeDeuxRessources {
  TypeGenreRessource GenreOrg = Professeur;
  TypeGenreRessource GenreCousine = Professeur;
  uint32_t NumeroOrg = 0;
  uint32_t NumeroCousine = 0;

  friend bool operator==(const UTypeDeuxRessources& AGauche, const UTypeDeuxRessources& ADroite) {
    return AGauche.GenreOrg == ADroite.GenreOrg && AGauche.GenreCousine == ADroite.GenreCousine &&
           AGauche.NumeroOrg == ADroite.NumeroOrg && AGauche.NumeroCousine == ADroite.NumeroCousine;
  }
  // Field by field, by value: the packed fields cannot be bound to references.
  friend std::strong_ordering operator<=>(const UTypeDeuxRessources& AGauche,
                                          const UTypeDeuxRessources& ADroite) {
    if (const auto c = AGauche.GenreOrg <=> ADroite.GenreOrg; c != 0) return c;
    if (const auto c = AGauche.GenreCousine <=> ADroite.GenreCousine; c != 0) return c;
    if (const auto c = AGauche.NumeroOrg <=> ADroite.NumeroOrg; c != 0) return c;
    return AGauche.NumeroCousine <=> ADroite.NumeroCousine;
  }
};
#pragma pack(pop)
static_assert(sizeof(UTypeDeuxRessources) == 10);

// Over the four fields.
struct THashDeuxRessources {
  size_t operator()(const UTypeDeuxRessources& ACle) const {
    uint64_t h =
        static_cast<uint64_t>(ACle.GenreOrg) | (static_cast<uint64_t>(ACle.GenreCousine) << 8);
    h = h * 0x9E3779B97F4A7C15ull ^ ACle.NumeroOrg;
    h = h * 0x9E3779B97F4A7C15ull ^ ACle.NumeroCousine;
    return static_cast<size_t>(h ^ (h >> 29));
  }
};

}  // namespace calvane
