#pragma once

// The levels at which a teacher validates a pupil's competences of a pillar in a web space,
// carried out on the kept demonstration base through the base's validation service, in one
// transaction, as the data server does. The entry's root holds "InfosSaisie" (the connected
// "Utilisateur", a teacher, with the session's "Cryptage" when rows travel ciphered) and
// "donnees":
// - "Eleve", "Pilier", "Palier" and "Service": the pupil, the pillar, its stage and the
//   teacher's service (rows), whose pupil–pillar relation holds the validations;
// - "ListeCompetences": each a competence row of the pillar at that stage (genre 25) with
//   "NiveauDAcquisition", an acquisition level's row; a competence without it loses the pupil's
//   validation.
// A validation made is dated the day of the entry and has the teacher for author.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// More competences than a pillar holds: refused.
constexpr size_t KMaxCompetencesDemo = 500;

// The command packets that tell the clients the validations the entry made, changed or removed;
// nothing when the entry does not read, names a row the base lacks or a competence of another
// pillar or stage, is not the service's teacher's, the pupil has no relation to the pillar for
// it, or a service refuses it (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerCompetencesDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
