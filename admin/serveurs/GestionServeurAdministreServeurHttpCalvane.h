#pragma once

#include "admin/serveurs/GestionServeurAdministre.h"

namespace calvane {

// The manager of one of this product's web servers: its application information for the
// server's version, its execution context named by the server's identifier, the parameters of
// its Windows service.
class TGestionServeurAdministreServeurHttpCalvane : public TGestionServeurAdministre {
 public:
  using TGestionServeurAdministre::TGestionServeurAdministre;

  std::string GetLibelleActionServiceWindows(int32_t ACas) override;
  TRef<IInformationApplication> GetInformationApplication() override;
  TRef<IParametresServicesNT> GetParametresServicesNT() override;
};

}  // namespace calvane
