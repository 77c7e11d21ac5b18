#pragma once

// The base service that changes the automatic-task settings: each operation
// gathers its values into the block's record and hands it to the block; the
// CAS export record is checked against the base's establishment number first.

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/parametres/TypesTachesAuto.h"

namespace calvane {

class TParametresTachesAuto;

struct IServiceParametresTachesAuto : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{CF57C7A5-8740-4E9E-AA43-DA9570208265}");
  virtual void ModifierExportationCalVane(bool ASurParametresClientServeur, bool AActiver,
                                          const TypeModificationsExportAutoCV& ATypeModif,
                                          bool AExportOnSave, bool AExportPourTousEtabs,
                                          uint32_t AHeureExport, bool AHeureFixe,
                                          double APeriodeExport, bool AExport2012) = 0;
  virtual void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                           const TypeModificationsExportAutoCV& ATypeModif,
                                           bool AExportOnSave, bool AExportPourTousEtabs,
                                           uint32_t AHeureExport, bool AHeureFixe,
                                           double APeriodeExport) = 0;
  // Raises the check's message, the block unchanged, when the record is refused.
  virtual void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) = 0;
  virtual void ModifierParametresExportAutoICAL(TypeExportICal AType,
                                                const TypeParametresExportAutoICal& AInfo) = 0;
};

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
                                  const TypeModificationsExportAutoCV& ATypeModif,
                                  bool AExportOnSave, bool AExportPourTousEtabs,
                                  uint32_t AHeureExport, bool AHeureFixe, double APeriodeExport,
                                  bool AExport2012) override;
  void ModifierExportationSocleEnt(bool ASurParametresClientServeur, bool AActiver,
                                   const TypeModificationsExportAutoCV& ATypeModif,
                                   bool AExportOnSave, bool AExportPourTousEtabs,
                                   uint32_t AHeureExport, bool AHeureFixe,
                                   double APeriodeExport) override;
  void ModifierInfoExportCasIdProduit(const TypeInfoExportCasIdProduit& AInfo) override;
  void ModifierParametresExportAutoICAL(TypeExportICal AType,
                                        const TypeParametresExportAutoICal& AInfo) override;

 private:
  TParametresTachesAuto& FBloc;
  std::function<std::string()> FNumeroEtablissement;
};

}  // namespace calvane
