#pragma once

// The orientation a parent requests for his child, carried out on the kept demonstration base
// through the pupils' orientation service, as the data server does. The entry's root holds
// "InfosSaisie" (the connected "Utilisateur", a parent, the session's "Cryptage" when rows
// travel ciphered, and "DateServeurHttp", the web server's date of the entry) and "donnees":
// "Eleve", the child's row element, and "Demandes", the family's requests of the round as they
// now stand, each with its "Ordre" (from 1), its "Orientation" and, as the child's level asks
// for them in that round, its "Specialite", "Option", "Etablissement" (row elements) and
// "Commentaire". A request of the round whose rank the entry leaves out is deleted.
//
// Only the requests of a parent for his own child are taken, while one of the two rounds of the
// child's class is open on the entry's date (brought into the school year), within the level's
// number of requests for the round, each naming an orientation the level leads to, a speciality
// of that orientation, an option of that speciality and an establishment that offers one of
// them, and only the details the level asks for in the round.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// The most characters of a family's comment on a request.
inline constexpr int64_t KLongueurMaxCommentaireOrientationDemo = 1000;

// The command packets that tell the clients the orientation rows that changed; nothing when the
// entry does not read or is refused (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerDemandesOrientationDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
