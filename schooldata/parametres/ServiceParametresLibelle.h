#pragma once

// The base service that changes the names of the two alternating fortnight
// weeks. A client reaches it through the base's list of services, locally or
// across the link, by the method numbers of its list below.

#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresLibelle.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParametresLibelle(M)             \
  M(void, ModifierLibelleSemaineA, (const std::string&, AValeur)) \
  M(void, ModifierLibelleSemaineB, (const std::string&, AValeur))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresLibelle, ::calvane::IInterface,
                            "{6C6C1451-0190-4D22-87E0-EC9F467B4E52}",
                            CALVANE_METHODES_IServiceParametresLibelle);

class TServiceParametresLibelle : public TObjetInterfacable,
                                  public virtual IServiceParametresLibelle {
  CALVANE_CLASSE(TServiceParametresLibelle, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresLibelle)

 public:
  explicit TServiceParametresLibelle(IParametresLibelleRW& ABloc) : FBloc(ABloc) {}

  void ModifierLibelleSemaineA(const std::string& AValeur) override {
    FBloc.SetLibelleSemaineA(AValeur);
  }
  void ModifierLibelleSemaineB(const std::string& AValeur) override {
    FBloc.SetLibelleSemaineB(AValeur);
  }

 private:
  IParametresLibelleRW& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresLibelle();

}  // namespace calvane
