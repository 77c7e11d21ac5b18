#pragma once

// The base service that changes the automatic-task settings: each operation
// gathers its values into the block's record and hands it to the block; the
// CAS export record is checked against the base's establishment number first.
// A client reaches it through the base's list of services, locally or across
// the link, by the method numbers of its list below.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/TypesTachesAuto.h"

namespace calvane {

class TParametresTachesAuto;

// The first eight values after ASurParametresClientServeur form the export's
// record, stored in the client-server copy when that flag is set; the ENT-base
// export takes the same without AExport2012. Raises the check's message, the
// block unchanged, when a CAS record is refused.
#define CALVANE_METHODES_IServiceParametresTachesAuto(M)                                      \
  M(void, ModifierExportationCalVane, (bool, ASurParametresClientServeur), (bool, AActiver),  \
    (TypeModificationsExportAutoCV, ATypeModif), (bool, AExportOnSave),                       \
    (bool, AExportPourTousEtabs), (uint32_t, AHeureExport), (bool, AHeureFixe),               \
    (double, APeriodeExport), (bool, AExport2012))                                            \
  M(void, ModifierExportationSocleEnt, (bool, ASurParametresClientServeur), (bool, AActiver), \
    (TypeModificationsExportAutoCV, ATypeModif), (bool, AExportOnSave),                       \
    (bool, AExportPourTousEtabs), (uint32_t, AHeureExport), (bool, AHeureFixe),               \
    (double, APeriodeExport))                                                                 \
  M(void, ModifierInfoExportCasIdProduit, (const TypeInfoExportCasIdProduit&, AInfo))         \
  M(void, ModifierParametresExportAutoICAL, (TypeExportICal, AType),                          \
    (const TypeParametresExportAutoICal&, AInfo))
CALVANE_INTERFACE_INVOCABLE(IServiceParametresTachesAuto, ::calvane::IInterface,
                            "{CF57C7A5-8740-4E9E-AA43-DA9570208265}",
                            CALVANE_METHODES_IServiceParametresTachesAuto);

class TServiceParametresTachesAuto : public TObjetInterfacable,
                                     public virtual IServiceParametresTachesAuto {
  CALVANE_CLASSE(TServiceParametresTachesAuto, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresTachesAuto)

 public:
  // ANumeroEtablissement reads the national number of the base's principal
  // establishment when a CAS record is checked.
  TServiceParametresTachesAuto(TParametresTachesAuto& ABloc,
                               std::function<std::string()> ANumeroEtablissement);

  void ModifierExportationCalVane(bool ASurParametresClientServeur, bool AActiver,
                                  TypeModificationsExportAutoCV ATypeModif, bool AExportOnSave,
                                  bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
                                  double APeriodeExport, bool AExport2012) override;
  void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                   TypeModificationsExportAutoCV ATypeModif, bool AExportOnSave,
                                   bool AExportPourTousEtabs, uint32_t AHeureExport,
                                   bool AHeureFixe, double APeriodeExport) override;
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) override;
  void ModifierParametresExportAutoICAL(TypeExportICal AType,
                                        const TypeParametresExportAutoICal& AInfo) override;

 private:
  TParametresTachesAuto& FBloc;
  std::function<std::string()> FNumeroEtablissement;
};

// Declares the interface's description, which proxies and skeletons of the
// service are made from.
void EnregistrerServiceParametresTachesAuto();

}  // namespace calvane
