/*
 * Declares the forecast operations once, as a macro list from which the interface and, in the
 * source file, its method table are generated. The service class implements that interface by
 * handing each value to the read-write block given at creation. It keeps no setting of its own, so
 * a later read of the block shows what the block's setters stored.
 */
#pragma once

// The base service that changes the forecast settings. A client reaches it
// through the base's list of services, locally or across the link, by the
// method numbers of its list below.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/I_ParametresPrevisionnel.h"

namespace calvane {

// Each entry holds the return type, the operation's name and its parameters as bracketed type and
// name pairs. Clients call by method number, so both ends of a link need the same list. The
// signatures must also agree with the overrides in the class below, where a mismatch fails to
// compile.
#define CALVANE_METHODES_IServiceParametresPrevisionnel(M)                                 \
  M(void, ModifierCalculParClassePrevDesPreferences, (bool, ACalculParClassePrev))         \
  M(void, ModifierColsMasqueesDesPreferences, (TypeOptionsColService, AColsMasquees))      \
  M(void, ModifierAffecterServicesSansDiscipline, (bool, AAffecterServicesSansDiscipline)) \
  M(void, ModifierTenirCompteIndisposRepartition, (bool, ATenirCompteIndisposRepartition)) \
  M(void, ModifierTotalDGH, (double, AValeurTotalDGH))                                     \
  M(void, ModifierTotalHS, (double, AValeurTotalHS))                                       \
  M(void, ModifierNombreElevesParClasseParDefaut, (uint32_t, ANombreElevesParClasse))      \
  M(void, ModifierNombreElevesParGroupeParDefaut, (uint32_t, ANombreElevesParGroupe))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresPrevisionnel, ::calvane::IInterface,
                            "{0A05031C-6129-436D-A8FF-C2120B5E3B20}",
                            CALVANE_METHODES_IServiceParametresPrevisionnel);

class TServiceParametresPrevisionnel : public TObjetInterfacable,
                                       public virtual IServiceParametresPrevisionnel {
  CALVANE_CLASSE(TServiceParametresPrevisionnel, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresPrevisionnel)

 public:
  // Binds the block without copying it; explicit keeps a block from being turned into a service by
  // an implicit conversion.
  explicit TServiceParametresPrevisionnel(IParametresPrevisionnelRW& ABloc) : FBloc(ABloc) {}

  // The operations ending in DesPreferences write to the same block as the others; the setters
  // they call just lack that ending.
  void ModifierCalculParClassePrevDesPreferences(bool ACalculParClassePrev) override {
    FBloc.SetCalculParClassePrev(ACalculParClassePrev);
  }
  void ModifierColsMasqueesDesPreferences(TypeOptionsColService AColsMasquees) override {
    FBloc.SetColsMasquees(AColsMasquees);
  }
  void ModifierAffecterServicesSansDiscipline(bool AAffecterServicesSansDiscipline) override {
    FBloc.SetAffecterServicesSansDiscipline(AAffecterServicesSansDiscipline);
  }
  void ModifierTenirCompteIndisposRepartition(bool ATenirCompteIndisposRepartition) override {
    FBloc.SetTenirCompteIndisposRepartition(ATenirCompteIndisposRepartition);
  }
  // The total is passed on without rounding or a range check here, as is the one below.
  void ModifierTotalDGH(double AValeurTotalDGH) override {
    FBloc.SetValeurTotalDGH(AValeurTotalDGH);
  }
  void ModifierTotalHS(double AValeurTotalHS) override { FBloc.SetValeurTotalHS(AValeurTotalHS); }
  void ModifierNombreElevesParClasseParDefaut(uint32_t ANombreElevesParClasse) override {
    FBloc.SetNombreElevesParClasseParDefaut(ANombreElevesParClasse);
  }
  void ModifierNombreElevesParGroupeParDefaut(uint32_t ANombreElevesParGroupe) override {
    FBloc.SetNombreElevesParGroupeParDefaut(ANombreElevesParGroupe);
  }

 private:
  // Not owned: the block must outlive the service, and a reference cannot be pointed at another
  // block later.
  IParametresPrevisionnelRW& FBloc;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresPrevisionnel();

}  // namespace calvane
