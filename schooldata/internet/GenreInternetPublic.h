/*
 * Names the kinds of public as an enum that Boost.Describe can enumerate, with a set type over
 * them.
 */
#pragma once

// The audience of published web content (news, agenda entries, home-page items).

#include <boost/describe.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

// TypeListeInternetPublics is bounded by the first and last enumerators, so a kind added after
// InternetPublic_Personnel would fall outside the set.
enum TypeGenreInternetPublic : uint8_t {
  InternetPublic_Classe,
  InternetPublic_Groupe,
  InternetPublic_Professeur,
  InternetPublic_Parent,
  InternetPublic_Eleve,
  InternetPublic_MaitreDeStage,
  InternetPublic_Inspecteur,
  InternetPublic_Personnel
};
// Reflection knows just the enumerators repeated here.
BOOST_DESCRIBE_ENUM(TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Groupe,
                    InternetPublic_Professeur, InternetPublic_Parent, InternetPublic_Eleve,
                    InternetPublic_MaitreDeStage, InternetPublic_Inspecteur,
                    InternetPublic_Personnel)
using TypeListeInternetPublics =
    TEnsemble<TypeGenreInternetPublic, InternetPublic_Classe, InternetPublic_Personnel>;

}  // namespace calvane
