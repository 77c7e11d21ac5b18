#pragma once

// The end date of a sanction from its start, its days and its suspension.

#include <cstdint>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// The whole days a length in days takes: 2.5 days take 3.
int32_t JoursEntamesDe(float AJours);

struct TypeDureeSanction {
  // Every exclusion but the definitive one.
  bool ExclusionTemporaire = false;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  float NombreDeJours = 0;
  float DureeSursis = 0;
  // The suspended days of the earlier sanctions that this one revokes.
  float SursisRevoques = 0;
  // The school year's last date; 0 for none.
  TDateTime DerniereDate = 0;
};

// A temporary exclusion ends its days after its start, less its suspended days, plus those it
// revokes (0 when nothing is left); another sanction ending before its start ends its days
// after it; no end passes the year's last date.
TDateTime DateFinSanction(const TypeDureeSanction& ADuree);

}  // namespace calvane
