#pragma once

// A progression that a teacher enters from the progressions' tab, carried out on the kept
// demonstration base as the data server does, through the progression services in one
// transaction: the progression of a subject at a level, his own, with its first folder and the
// folder's first content. The entry's "donnees" holds "Titre" (the progression's), "Matiere" and
// "Niveau" (rows), "Dossier" (the folder's title) and "Contenu" (the content's title), plain
// texts.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// A longer title (in UTF-8 bytes) than a progression, a folder or a content holds: refused.
constexpr size_t KLongueurMaxTitreProgressionDemo = 255;

// The command packets that tell the clients the rows made; nothing when the entry does not
// read, is not a teacher's or names a row the base lacks.
std::optional<std::vector<std::vector<uint8_t>>> AppliquerProgressionsDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
