#pragma once

#include <cstdint>

#include "printing/rapports/ImpressionOptionsListe.h"

namespace calvane {

// The options of a graph printable: how many graphs share a page.
class TOptionsImprimableGraphe : public TOptionsImprimableListe {
 public:
  int32_t FNbGraphesMaxParPage = 1;
};

}  // namespace calvane
