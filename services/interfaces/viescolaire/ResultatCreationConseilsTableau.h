#pragma once

// The result of building one council per class of an array: the classes whose council could
// not be built. It crosses the link by its class name.

#include <string>

#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

class TResultatBaseCreationConseilsTableauPartielle : public TResultatOperationTableau {
  CALVANE_OBJET_SERIALISABLE(TResultatBaseCreationConseilsTableauPartielle,
                             TResultatOperationTableau)

 public:
  std::string GetMessage() override;
};

}  // namespace calvane
