#pragma once

// The base service that changes the settings of the lower-secondary exam. A
// client reaches it through the base's list of services, locally or across
// the link, by the method numbers of its list below.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/ParametresBrevet.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParametresBrevet(M)                                     \
  M(void, ModifierArrondiGeneral, (TypeArrondiNote, AArrondiGeneral))                    \
  M(void, ModifierSeuilAffectationMaitrise, (TypeGenreAffectationAuto, AGenre),          \
    (uint32_t, ASeuil))                                                                  \
  M(void, ModifierMasquerMatiereHistoireDesArts, (bool, AMasquerMatiereHistoireDesArts)) \
  M(void, ModifierModeCalculEPSBrevet, (TypeModeCalculEPSBrevet, AModeCalculEPSBrevet))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresBrevet, ::calvane::IInterface,
                            "{A4269208-7A9A-4EDB-B1BA-C9D488A4BA24}",
                            CALVANE_METHODES_IServiceParametresBrevet);

class TServiceParametresBrevet : public TObjetInterfacable,
                                 public virtual IServiceParametresBrevet {
  CALVANE_CLASSE(TServiceParametresBrevet, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresBrevet)

 public:
  explicit TServiceParametresBrevet(TParametresBrevet& ABloc) : FBloc(ABloc) {}

  void ModifierArrondiGeneral(TypeArrondiNote AArrondiGeneral) override {
    FBloc.SetArrondiGeneral(AArrondiGeneral);
  }
  void ModifierSeuilAffectationMaitrise(TypeGenreAffectationAuto AGenre, uint32_t ASeuil) override {
    FBloc.SetSeuilAffectationMaitrise(AGenre, ASeuil);
  }
  void ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) override {
    FBloc.SetMasquerMatiereHistoireDesArts(AMasquerMatiereHistoireDesArts);
  }
  void ModifierModeCalculEPSBrevet(TypeModeCalculEPSBrevet AModeCalculEPSBrevet) override {
    FBloc.SetModeCalculEPSBrevet(AModeCalculEPSBrevet);
  }

 private:
  TParametresBrevet& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresBrevet();

}  // namespace calvane
