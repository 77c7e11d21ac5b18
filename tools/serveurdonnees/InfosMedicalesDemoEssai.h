#pragma once

// A parent's entry of his child's medical items, carried out on the kept demonstration base
// through the base's medical-file services, in one transaction, as the data server does. The
// entry's root holds "InfosSaisie" (the connected "Utilisateur", a parent, with the session's
// "Cryptage" when rows travel ciphered) and "donnees": "Eleve", the child's row element, and
// "InfosMedicalesAAjouter", "InfosMedicalesAEnlever", arrays of medical items' row elements
// (at least one item in all). Only a parent's entry for one of his own children is carried out.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// More items than a pupil's file can sensibly list: refused.
constexpr size_t KMaxInfosMedicalesDemo = 200;

// The command packets that tell the clients the rows the entry made or changed; nothing when the
// entry does not read, is not a parent's for his child, or a service refuses it (and then
// nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerInfosMedicalesDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
