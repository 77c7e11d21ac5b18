#pragma once

#include "printing/moteur/ImpressionMecanisme.h"

namespace calvane {

class TBaseXiMrv;

// The report of every school printout: it knows its school base, and its page header names the
// school, the product and the base.
class TRapportMrv : public TRapport {
 public:
  explicit TRapportMrv(TBaseXiMrv& ABaseXiMrv);

  TBaseXiMrv& FBaseXiMrv;
};

}  // namespace calvane
