#pragma once

// An internship tutor's own contact details and consent entered in the companies' space, carried
// out on the kept demonstration base through the base's tutors' service, in one transaction, as
// the data server does. The entry's root holds "InfosSaisie" (the connected "Utilisateur", a
// tutor, with the session's "Cryptage" when rows travel ciphered) and "donnees", each member
// optional:
// - "Informations": texts "EMail", "TelephonePortable", "IndicatifTel", "TelephoneFixe", "Fax";
// - "Autorisations": the boolean "EMailAutorise".
// His name, his company and his function are not his to change there.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// The command packets that tell the clients the rows the entry changed; nothing when the entry
// does not read, is not a tutor's, changes nothing or a service refuses it (and then nothing
// changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerInformationsMaitreDeStageDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
