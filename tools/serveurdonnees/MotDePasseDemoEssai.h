#pragma once

// A web password entry carried out on the kept demonstration base, as the data server does.

#include <cstdint>
#include <optional>
#include <vector>

namespace calvane {

// A password entry (write 9 for the user's own, 12 for a parent's child) of a web-entry call's
// request block: the packet that tells the clients the account's new row; nothing for any other
// entry or one that does not read. The row numbers of the entry travel in clear.
std::optional<std::vector<uint8_t>> AppliquerMotDePasseDemo(const std::vector<uint8_t>& ARequete,
                                                            int64_t AGenre);

}  // namespace calvane
