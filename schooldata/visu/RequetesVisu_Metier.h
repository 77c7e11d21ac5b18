#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiMetier;

// The labels of the trades.
class TRequetesVisuMetier : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuMetier, TRequetesVisu)

 public:
  explicit TRequetesVisuMetier(TXiMetier& AMetiers) : FMetiers(AMetiers) {}

  // Trimmed; empty for a missing trade.
  std::string Libelle(uint32_t AMetier) const;
  // The labels in the order given, joined by a comma once the text is not
  // empty: an empty label after the first leaves its comma.
  std::string ListeLibelles(const std::vector<uint32_t>& AMetiers) const;

 private:
  TXiMetier& FMetiers;
};

}  // namespace calvane
