#pragma once

// The base service that changes the base's properties: the dates of the last
// text-message update and of the data-protection declaration and its receipt,
// and the base's identifier. A client reaches it through the base's list of
// services, locally or across the link, by the method numbers of its list below.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresPropriete.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParametresPropriete(M)              \
  M(void, ModifierDateDerniereMAJSMS, (double, ADateDerniereMAJSMS)) \
  M(void, ModifierDateCNIL, (double, ADate))                         \
  M(void, ModifierDateReceptCNIL, (double, ADate))                   \
  M(void, ModifierIdentificateurBase, (uint32_t, AIdentificateur))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresPropriete, ::calvane::IInterface,
                            "{2C254B93-EB67-457B-B010-343F4A0621FB}",
                            CALVANE_METHODES_IServiceParametresPropriete);

class TServiceParametresPropriete : public TObjetInterfacable,
                                    public virtual IServiceParametresPropriete {
  CALVANE_CLASSE(TServiceParametresPropriete, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresPropriete)

 public:
  explicit TServiceParametresPropriete(IParametresProprietesRW& ABloc) : FBloc(ABloc) {}

  void ModifierDateDerniereMAJSMS(double ADateDerniereMAJSMS) override {
    FBloc.SetDateDerniereMAJSMS(ADateDerniereMAJSMS);
  }
  void ModifierDateCNIL(double ADate) override { FBloc.SetDateCNIL(ADate); }
  void ModifierDateReceptCNIL(double ADate) override { FBloc.SetDateReceptCNIL(ADate); }
  void ModifierIdentificateurBase(uint32_t AIdentificateur) override {
    FBloc.SetIdentificateurBase(AIdentificateur);
  }

 private:
  IParametresProprietesRW& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresPropriete();

}  // namespace calvane
