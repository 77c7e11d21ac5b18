#pragma once

#include <boost/json/fwd.hpp>
#include <cstdint>

namespace calvane {

class TBaseXi;
class TParametresHttpSession;
class TXiClientServeur_;

// The row of ATable that a write's element ({"N": ...}) names, read as the handlers read it under
// the session's cipher; 0 when it names none the table holds.
uint32_t LigneElementSaisie(TXiClientServeur_& ATable, TParametresHttpSession& ASession,
                            const boost::json::value& AElement);

// The lesson that the element names; 0 when it names none the base holds.
uint32_t CoursNommeSaisie(TBaseXi& ABase, TParametresHttpSession& ASession,
                          const boost::json::value& AElement);

}  // namespace calvane
