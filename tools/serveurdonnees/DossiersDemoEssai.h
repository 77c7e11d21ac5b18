#pragma once

// A teacher's entry of a pupil's school-life file, carried out on the kept demonstration base
// through the base's file service, in one transaction, as the data server does. The entry's root
// holds "InfosSaisie" (the connected "Utilisateur", a teacher, with the session's "Cryptage" when
// rows travel ciphered) and "donnees": "Eleve", the pupil's row element; "Motif", the file
// reason's row element, as the file-entry window lists them; "Date", the file's date;
// "Commentaire" (optional, at most KLongueurMaxCommentaireDossierDemo characters); "Publie"
// (optional, whether the families see it); and "Dossier", the row element of one of the pupil's
// files, to change that file instead of making a new one.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// A comment longer than a file's sheet shows: refused.
constexpr int64_t KLongueurMaxCommentaireDossierDemo = 4000;

// The command packets that tell the clients the file the entry made or changed; nothing when the
// entry does not read, is not a teacher's, names another pupil's file, or the file service
// refuses it (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerDossiersDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
