#pragma once

// The base service that changes whether gaps around the lunch break count in
// the teachers' and the classes' statistics. A client reaches it through the
// base's list of services, locally or across the link, by the method numbers
// of its list below.

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresStatistiques.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParametresStatistiques(M)   \
  M(void, ModifierCompterTrousAutourDPProf, (bool, AValeur)) \
  M(void, ModifierCompterTrousAutourDPClasse, (bool, AValeur))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresStatistiques, ::calvane::IInterface,
                            "{C6AF2947-CDB7-4DCB-A0A8-D9E9077B8D94}",
                            CALVANE_METHODES_IServiceParametresStatistiques);

class TServiceParametresStatistiques : public TObjetInterfacable,
                                       public virtual IServiceParametresStatistiques {
  CALVANE_CLASSE(TServiceParametresStatistiques, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresStatistiques)

 public:
  explicit TServiceParametresStatistiques(TParametresStatistiques& ABloc) : FBloc(ABloc) {}

  void ModifierCompterTrousAutourDPProf(bool AValeur) override {
    FBloc.SetCompterTrousAutourDPProf(AValeur);
  }
  void ModifierCompterTrousAutourDPClasse(bool AValeur) override {
    FBloc.SetCompterTrousAutourDPClasse(AValeur);
  }

 private:
  TParametresStatistiques& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresStatistiques();

}  // namespace calvane
