#pragma once

// The site of a room.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiSalle;
class TXiSite;

class TRequetesSite : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSite, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSite(TXiSite& ASites, TXiSalle& ASalles) : FSites(ASites), FSalles(ASalles) {}

  // Empty when the room or its site is missing.
  std::string NomSiteDeSalle(uint32_t ASalle) const;

 private:
  TXiSite& FSites;
  TXiSalle& FSalles;
};

}  // namespace calvane
