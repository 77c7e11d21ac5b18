#pragma once

// The letterheads of a school base.

#include <string>

#include "schooldata/etablissements/TableCP_Entete.h"

namespace calvane {

class TXiEntete : public TXiEnteteCP {
  CALVANE_CLASSE(TXiEntete, TXiEnteteCP)
};

// The label of the principal letterhead that the initial rows create.
std::string LibelleEntetePrincipal();

void EnregistrerChainesEntete();

}  // namespace calvane
