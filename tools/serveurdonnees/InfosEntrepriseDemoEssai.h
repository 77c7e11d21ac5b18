#pragma once

// An internship tutor's change of his company's details from the companies' space, carried out on
// the kept demonstration base through the base's companies' service, in one transaction, as the
// data server does. The entry's root holds "InfosSaisie" (the connected "Utilisateur", a tutor,
// with the session's "Cryptage" when rows travel ciphered) and "donnees": "Entreprise", whose
// texts "RaisonSociale" (not empty), "Adresse1" to "Adresse4", "CodePostal", "TelephoneFixe",
// "Fax", "SIRET" and "URSSAF" are each optional, at most KLongueurMaxInfoEntrepriseDemo
// characters. The company is the tutor's own.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// Longer than a company's row shows: refused.
constexpr int64_t KLongueurMaxInfoEntrepriseDemo = 255;

// The command packets that tell the clients the company's changed rows; nothing when the entry
// does not read, is not a tutor's of a company, changes nothing, or the service refuses it (and
// then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerInfosEntrepriseDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
