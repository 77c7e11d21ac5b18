#pragma once

#include <boost/json/fwd.hpp>
#include <cstdint>

namespace calvane {

class TXiSessionRencontre;
class TXmlDonnee;

// The meeting session that an element of the parameters names, read as the space's set-up lists
// the sessions (the table's identifier, enciphered by the session's cipher); 0 when the element,
// its "N" or the row is missing, or when the cipher does not read the text.
uint32_t LireSessionRencontreHttp(const TXmlDonnee& AXmlDonnee, TXiSessionRencontre& ASessions,
                                  const boost::json::object* AElement);

}  // namespace calvane
