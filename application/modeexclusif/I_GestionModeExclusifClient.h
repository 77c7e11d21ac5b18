#pragma once

// The exclusive mode as the server's own connection sees it, found in the interface registry
// by those who only consult it.

#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"

namespace calvane {

struct IGestionModeExclusifClient : virtual IConsultationEtatModeExclusif {
  static constexpr TGUID IID = TGUID::Depuis("{C4A8E2F1-5B37-4D90-9E16-7A2D3F8B0C54}");

 protected:
  ~IGestionModeExclusifClient() = default;
};

}  // namespace calvane
