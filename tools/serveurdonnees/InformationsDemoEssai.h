#pragma once

// A teacher's or a parent's own contact details and consents entered in his web space, carried
// out on the kept demonstration base through the base's teachers' or guardians' service, in one
// transaction, as the data server does. The entry's root holds "InfosSaisie" (the connected
// "Utilisateur", a teacher or a parent, with the session's "Cryptage" when rows travel ciphered)
// and "donnees", each member optional:
// - "Informations": texts "EMail", "TelephonePortable", "IndicatifTel", "Adresse1" to
//   "Adresse4", "CodePostal", "Ville" (the town's name: found or made, blank for none);
// - "Autorisations": booleans "EMailAutorise", "SMSAutorise", "CourrierPapierAutorise", and a
//   teacher's "EMailEtablissementAutorise" and "EMailParentAutorise", a parent's
//   "EstDestinataireInfosGenerales".
// Other members (the country a parent's page shows, his children's links) are not changed here.
// An internship tutor's entry goes to InformationsMaitreDeStageDemoEssai.h.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// Longer than any address line or e-mail address a contact row shows: refused.
constexpr int64_t KLongueurMaxInformationDemo = 255;

// The command packets that tell the clients the rows the entry made or changed; nothing when the
// entry does not read, is neither a teacher's, a parent's nor a tutor's, or a service refuses it
// (and then nothing changed).
std::optional<std::vector<std::vector<uint8_t>>> AppliquerInformationsDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
