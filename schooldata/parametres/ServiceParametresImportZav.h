#pragma once

// The base service that changes the settings of the automatic import of the
// timetabling product's files: each operation reads the block's whole record,
// changes one part of it and writes the record back. A client reaches it
// through the base's list of services, locally or across the link, by the
// method numbers of its list below.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/TypesTachesAuto.h"

namespace calvane {

class TParametresTachesAuto;

// ModifierDateGenerationZav raises EArgumentInvalide, the block unchanged, for an index past
// the nine dates.
#define CALVANE_METHODES_IServiceParametresImportZav(M)                                    \
  M(void, ModifierFrequenceDActivation, (TypeFrequenceDActivation, AFrequenceDActivation)) \
  M(void, ModifierHeureImport, (double, AHeureImport))                                     \
  M(void, ModifierIntervalleDImport, (uint32_t, AIntervalleDImport))                       \
  M(void, ModifierRepertoireDeLecture, (const std::string&, ARepertoireDeLecture))         \
  M(void, ModifierDateGenerationZav, (double, ADateGenerationZav), (uint32_t, AIndice))    \
  M(void, ModifierDateTimeProchainImportAutoZav, (double, ADateTimeProchainImportAutoZav)) \
  M(void, AjouterMessageDAlerteImportAutoZav,                                              \
    (TypeMessageAlerteImportAutoZav, AMessageAlerteImportAutoZav))                         \
  M(void, AjouterMessagesDAlerteImportAutoZav,                                             \
    (TypeEnsembleMessagesDAlerte, AMessagesAlerteImportAutoZav))                           \
  M(void, ViderMessagesDAlerteImportAutoZav)                                               \
  M(void, ModifierImportAutomatiqueDe, (TypeImportAutomatique, AImportAutomatiqueDe))      \
  M(void, ModifierIgnorerGAEV, (bool, AIgnorerGAEV))                                       \
  M(void, ModifierForcerAffectationRessources, (bool, AForcerAffectation))                 \
  M(void, ModifierMisEnPause, (bool, AMisEnPause))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresImportZav, ::calvane::IInterface,
                            "{C0953CBE-118A-446D-A6FF-6DCFC737D853}",
                            CALVANE_METHODES_IServiceParametresImportZav);

class TServiceParametresImportZav : public TObjetInterfacable,
                                    public virtual IServiceParametresImportZav {
  CALVANE_CLASSE(TServiceParametresImportZav, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresImportZav)

 public:
  explicit TServiceParametresImportZav(TParametresTachesAuto& ABloc);

  void ModifierFrequenceDActivation(TypeFrequenceDActivation AFrequenceDActivation) override;
  void ModifierHeureImport(double AHeureImport) override;
  void ModifierIntervalleDImport(uint32_t AIntervalleDImport) override;
  void ModifierRepertoireDeLecture(const std::string& ARepertoireDeLecture) override;
  void ModifierDateGenerationZav(double ADateGenerationZav, uint32_t AIndice) override;
  void ModifierDateTimeProchainImportAutoZav(double ADateTimeProchainImportAutoZav) override;
  void AjouterMessageDAlerteImportAutoZav(
      TypeMessageAlerteImportAutoZav AMessageAlerteImportAutoZav) override;
  void AjouterMessagesDAlerteImportAutoZav(
      TypeEnsembleMessagesDAlerte AMessagesAlerteImportAutoZav) override;
  void ViderMessagesDAlerteImportAutoZav() override;
  void ModifierImportAutomatiqueDe(TypeImportAutomatique AImportAutomatiqueDe) override;
  void ModifierIgnorerGAEV(bool AIgnorerGAEV) override;
  void ModifierForcerAffectationRessources(bool AForcerAffectation) override;
  void ModifierMisEnPause(bool AMisEnPause) override;

 private:
  template <class F>
  void Modifier(F&& AChangement);

  TParametresTachesAuto& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresImportZav();

}  // namespace calvane
