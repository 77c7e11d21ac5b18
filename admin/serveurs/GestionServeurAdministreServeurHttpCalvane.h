#pragma once

#include "admin/serveurs/GestionASConnexionServeurSecondaire.h"
#include "admin/serveurs/GestionServeurAdministre.h"

namespace calvane {

// The manager of one of this product's web servers: its application information for the
// server's version, its execution context named by the server's identifier, the parameters of
// its Windows service, the cache of its connection to the data server.
class TGestionServeurAdministreServeurHttpCalvane : public TGestionServeurAdministre {
 public:
  TGestionServeurAdministreServeurHttpCalvane(
      std::string ANomTubeNomme, std::string AGUID,
      TRef<IVerrouillageAdministrationAuthentification> AVerrouillageAdmin,
      TypeHorlogeAdmin AHorloge = nullptr);
  ~TGestionServeurAdministreServeurHttpCalvane() override;

  std::string GetLibelleActionServiceWindows(int32_t ACas) override;
  TRef<IInformationApplication> GetInformationApplication() override;
  TRef<IParametresServicesNT> GetParametresServicesNT() override;

  TGestionASConnexionServeurSecondaire& ConnexionServeurSecondaire() {
    return *FConnexionServeurSecondaire;
  }

 private:
  TRef<TGestionASConnexionServeurSecondaire> FConnexionServeurSecondaire;
};

}  // namespace calvane
