#pragma once

#include <memory>
#include <string>

#include "foundation/serialisation/Flux.h"

namespace calvane {

// A read-only stream over bytes that others share (a file kept in memory): a reply made of
// it hands the same bytes to the listener, which sends them without a copy.
class TFluxOctetsPartages : public TCustomMemoryStream {
 public:
  explicit TFluxOctetsPartages(std::shared_ptr<const std::string> AOctets)
      : TCustomMemoryStream(*AOctets), FPartages(std::move(AOctets)) {}

  const std::shared_ptr<const std::string>& Partages() const { return FPartages; }

 private:
  std::shared_ptr<const std::string> FPartages;
};

}  // namespace calvane
