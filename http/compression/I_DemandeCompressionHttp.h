#pragma once

#include <memory>
#include <string>

#include "http/compression/FormatCompressionHttp.h"

namespace calvane {

// What the choice of a reply's coding reads from its request: the codings the client accepts
// and its user agent (some agents mishandle some codings). A connection is one.
struct IDemandeCompressionHttp {
  virtual std::string GetUserAgent() = 0;
  virtual std::unique_ptr<TListeFormatsCompressionHttp> GetFormatsCompressionAcceptes() = 0;

 protected:
  ~IDemandeCompressionHttp() = default;
};

}  // namespace calvane
