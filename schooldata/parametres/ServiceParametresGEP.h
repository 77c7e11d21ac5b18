#pragma once

// The base service that changes the settings of the exchange with the
// national school-management system. A client reaches it through the base's
// list of services, locally or across the link, by the method numbers of its
// list below.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresGEP.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParametresGEP(M)                                  \
  M(void, ModifierConformiteMEFSDepuisGEP, (bool, AConformiteMEFSDepuisGEP))       \
  M(void, ModifierNumeroServiceGEPAGenerer, (uint32_t, ANumeroServiceGEPAGenerer)) \
  M(void, ModifierBaseCreeeAPartirDePROECO, (bool, ABaseCreeeAPartirDePROECO))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresGEP, ::calvane::IInterface,
                            "{38D736AF-920F-481D-974F-31558AC36F75}",
                            CALVANE_METHODES_IServiceParametresGEP);

class TServiceParametresGEP : public TObjetInterfacable, public virtual IServiceParametresGEP {
  CALVANE_CLASSE(TServiceParametresGEP, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresGEP)

 public:
  explicit TServiceParametresGEP(TParametresGEP& ABloc) : FBloc(ABloc) {}

  void ModifierConformiteMEFSDepuisGEP(bool AConformiteMEFSDepuisGEP) override {
    FBloc.SetConformiteMEFSDepuisGEP(AConformiteMEFSDepuisGEP);
  }
  void ModifierNumeroServiceGEPAGenerer(uint32_t ANumeroServiceGEPAGenerer) override {
    FBloc.SetNumeroServiceGEPAGenerer(ANumeroServiceGEPAGenerer);
  }
  void ModifierBaseCreeeAPartirDePROECO(bool ABaseCreeeAPartirDePROECO) override {
    FBloc.SetBaseCreeeAPartirDePROECO(ABaseCreeeAPartirDePROECO);
  }

 private:
  TParametresGEP& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresGEP();

}  // namespace calvane
