#pragma once

#include <cstdint>

#include <boost/json/fwd.hpp>

namespace calvane {

class TBaseXi;
class TParametresHttpSession;

// The lesson that a write's element ({"N": ...}) names, read as the handlers read it under the
// session's cipher: its row in the base, 0 when it names none the base holds.
uint32_t CoursNommeSaisie(TBaseXi& ABase, TParametresHttpSession& ASession,
                          const boost::json::value& AElement);

}  // namespace calvane
