#pragma once

#include "foundation/objet/Interface.h"

namespace calvane {

// The publication of the web spaces, as the handlers of the spaces ask it; the server
// application registers it in the interface registry.
struct IGestionPublicationServeurHttpEspaces : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{38D3A48B-5F68-4295-90DF-6F03495EBE0E}");
  // Whether the web spaces are published.
  virtual bool GetEstPublie() = 0;

 protected:
  ~IGestionPublicationServeurHttpEspaces() = default;
};

}  // namespace calvane
