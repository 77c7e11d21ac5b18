#pragma once

#include <vector>

#include "application/bases/MajGlobalesTablesXi.h"

namespace calvane {

// The school bases of the server by rank, and the current one (rank 0), for the code that
// reaches them without arguments. Main thread.
std::vector<TBaseXi*>& BasesXiMrv();
TBaseXi*& BaseXiMrvCourante();

// The server's updater: the array of school bases, then the current base.
class TMajGlobalesTablesXiMrv : public TMajGlobalesTablesXi {
  CALVANE_CLASSE(TMajGlobalesTablesXiMrv, TMajGlobalesTablesXi)

 protected:
  void EnregistrerGlobales() override;
};

}  // namespace calvane
