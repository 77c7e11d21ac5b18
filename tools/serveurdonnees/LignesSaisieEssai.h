#pragma once

// The rows an entry made in a web space names, read on the kept demonstration base as the data
// server reads them: through the session's cipher that the entry's "InfosSaisie" carries as
// "Cryptage", or in clear when it carries none.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>

#include "sessions/cryptage/CryptageXml.h"

namespace calvane {

class TXiClientServeur_;

// The session's cipher of the entry (null when rows travel in clear); nothing when the entry
// carries a cipher that does not hold together.
std::optional<TRef<TCryptageXml>> CryptageDeSaisieEssai(const boost::json::object& ARacine);

// The row of ATable that a row element ("N") names; 0 when it names none.
uint32_t LigneDeSaisieEssai(const boost::json::object* AElement, TXiClientServeur_& ATable,
                            TCryptageXml* ACryptage);

// The web members' genre of a teacher.
inline constexpr int64_t KGenreEnseignant = 3;
// The web members' genre of a parent.
inline constexpr int64_t KGenreParentSaisie = 5;
// The web's genres of a competence row and of a sub-item row.
inline constexpr int64_t KGenreCompetenceSaisie = 25;
inline constexpr int64_t KGenreSousItemSaisie = 28;
// The web members' genre of a staff member.
inline constexpr int64_t KGenrePersonnel = 34;
// The web members' genre of an internship tutor.
inline constexpr int64_t KGenreMaitreDeStage = 32;

// The row of ATable of the entry's connected user ("InfosSaisie"'s "Utilisateur") when the user
// is of genre AGenre among the web's members; 0 otherwise.
uint32_t UtilisateurDeSaisieEssai(const boost::json::object& ARacine, int64_t AGenre,
                                  TXiClientServeur_& ATable, TCryptageXml* ACryptage);

}  // namespace calvane
