#pragma once

#include <cstdint>
#include <string>

namespace calvane {

class TBaseXiMrv;

// Where an establishment stands, as the orientation pages show it beside its name: its
// department's code and its town, each empty when its address does not name one.
struct TLieuEtablissement {
  std::string Departement;
  std::string Ville;
};

TLieuEtablissement LieuEtablissement(TBaseXiMrv& ABase, uint32_t AEtablissement);

}  // namespace calvane
