#pragma once

// The kinds of teaching of the school booklet, and their labels in the
// booklet description file.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string_view>

namespace calvane {

enum TypeGenreEnseignement : uint8_t {
  EnsCommun,
  EnsSpecifique,
  EnsSpecifiqueOptionnel,
  EnsSpecialite,
  EnsFacultatif,
  EnsLV,
  EnsLvSpecifique,
  EnsLVFacultative,
  EnsAutres
};
BOOST_DESCRIBE_ENUM(TypeGenreEnseignement, EnsCommun, EnsSpecifique, EnsSpecifiqueOptionnel,
                    EnsSpecialite, EnsFacultatif, EnsLV, EnsLvSpecifique, EnsLVFacultative,
                    EnsAutres)

// Exact, case-sensitive comparison with the labels; AGenre is left unchanged
// when no label matches.
bool GenreEnseignementDeLibelle(std::string_view ATexte, TypeGenreEnseignement& AGenre);

}  // namespace calvane
