#pragma once

#include "admin/pages/FrameCustomParametresENTAS.h"

namespace calvane {

// The ENT settings with CAS, as far as they go here: the frame shows the integration and
// switches it off.
class TFrameParametresENTCASAS : public TFrameCustomParametresENTAS {
 public:
  TFrameParametresENTCASAS(QWidget* AOwner, TGestionServeurAdministreServeurHttpCalvane& AGestion);

  void Actualiser() override;
  // The CAS settings go back with the authentication off.
  void btnDesactivationClick() override;
};

}  // namespace calvane
