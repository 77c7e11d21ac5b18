#pragma once

// The base service that changes the options of the national export of exam
// results. A client reaches it through the base's list of services, locally
// or across the link, by the method numbers of its list below.

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresExportNotanet.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParametresExportNotanet(M)                              \
  M(void, ModifierOptionExportMMNonCalculees, (TypeOptionExportMMNonCalculees, AOption)) \
  M(void, ModifierOptionExportMMFacultative, (bool, AFacultative))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresExportNotanet, ::calvane::IInterface,
                            "{4623A71E-AB61-4E32-9B3A-C884552D6D6C}",
                            CALVANE_METHODES_IServiceParametresExportNotanet);

class TServiceParametresExportNotanet : public TObjetInterfacable,
                                        public virtual IServiceParametresExportNotanet {
  CALVANE_CLASSE(TServiceParametresExportNotanet, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresExportNotanet)

 public:
  explicit TServiceParametresExportNotanet(TParametresExportNotanet& ABloc) : FBloc(ABloc) {}

  void ModifierOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AOption) override {
    FBloc.SetOptionExportMMNonCalculees(AOption);
  }
  void ModifierOptionExportMMFacultative(bool AFacultative) override {
    FBloc.SetOptionExportMMFacultative(AFacultative);
  }

 private:
  TParametresExportNotanet& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresExportNotanet();

}  // namespace calvane
