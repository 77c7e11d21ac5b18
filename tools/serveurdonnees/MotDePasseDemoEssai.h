#pragma once

// A web password entry carried out on the kept demonstration base, as the data server does.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// A password entry (write 9 for the user's own, 12 for a parent's child) of a web entry's JSON:
// the packet that tells the clients the account's new row; nothing for any other entry or one
// that does not read. The person's row number travels under the session's cipher that the entry
// carries ("InfosSaisie"'s "Cryptage"), or in clear when it carries none: a number that does not
// decipher under its kind's table, one past 32 bits, or a kind past a byte, names no one.
std::optional<std::vector<uint8_t>> AppliquerMotDePasseDemo(const boost::json::object& ARacine,
                                                            int64_t AGenre);
// Whether AGenre is one of the two password entries.
bool EstSaisieMotDePasseDemo(int64_t AGenre);

// A forgotten password's new one, as the web server forwards it once the mailed key came back
// ({"Utilisateur": {"N", "G"}, "MotDePasse"}): the packet that tells the clients the account's
// new row; nothing when the call does not read or names no one.
std::optional<std::vector<uint8_t>> AppliquerRecuperationMotDePasseDemo(
    const boost::json::object& ARacine);

}  // namespace calvane
