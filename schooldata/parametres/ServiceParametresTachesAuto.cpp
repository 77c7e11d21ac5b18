/*
 * Gathers the separate values of each automatic export operation into the settings records of the
 * block and stores them there. One export replaces its record whole, while the ENT one updates a
 * copy of the stored record. The establishment number is fetched through a function when it is
 * needed, not kept.
 */
#include "schooldata/parametres/ServiceParametresTachesAuto.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/parametres/ParametresTachesAuto.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceParametresTachesAuto,
                                        CALVANE_METHODES_IServiceParametresTachesAuto)

void EnregistrerServiceParametresTachesAuto() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceParametresTachesAuto::Table());
}

TServiceParametresTachesAuto::TServiceParametresTachesAuto(
    TParametresTachesAuto& ABloc, std::function<std::string()> ANumeroEtablissement)
    : FBloc(ABloc), FNumeroEtablissement(std::move(ANumeroEtablissement)) {}

// Replaces the whole record for the chosen side of ASurParametresClientServeur. The braces fill
// the fields by position, so their order must follow the structure's; two neighbouring bools
// swapped would still compile.
void TServiceParametresTachesAuto::ModifierExportationCalVane(
    bool ASurParametresClientServeur, bool AActiver, TypeModificationsExportAutoCV ATypeModif,
    bool AExportOnSave, bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
    double APeriodeExport, bool AExport2012) {
  FBloc.SetParametresExportAuto(
      ASurParametresClientServeur,
      TypeParametresExportAuto{AActiver, ATypeModif, AExportOnSave, AExportPourTousEtabs,
                               AHeureExport, AHeureFixe, TypeDuree(APeriodeExport), AExport2012});
}

// Has no counterpart to AExport2012, so it starts from the stored record: a field not assigned
// below keeps its value instead of being reset.
void TServiceParametresTachesAuto::ModifierExportationSocleEnt(
    bool ASurParametresClientServeur, bool AActiver, TypeModificationsExportAutoCV ATypeModif,
    bool AExportOnSave, bool AExportPourTousEtabs, uint32_t AHeureExport, bool AHeureFixe,
    double APeriodeExport) {
  TypeParametresExportAuto valeur = FBloc.GetParametresExportBaseENT(ASurParametresClientServeur);
  valeur.Activer = AActiver;
  valeur.TypeModif = ATypeModif;
  valeur.ExportOnSave = AExportOnSave;
  valeur.ExportPourTousEtabs = AExportPourTousEtabs;
  valeur.HeureExport = AHeureExport;
  valeur.HeureFixe = AHeureFixe;
  valeur.PeriodeExport = TypeDuree(APeriodeExport);
  // The changes were made on a local copy and take effect only here; the selector must be the one
  // used for the read, or one side's record would overwrite the other's.
  FBloc.SetParametresExportBaseENT(ASurParametresClientServeur, valeur);
}

// Asks for the establishment number at each call, so a number changed since creation is picked up;
// without a function, an empty string is passed.
void TServiceParametresTachesAuto::ModifierInfoExportCasIdProduit(
    const TypeInfoExportCasIdProduit& AInfo) {
  FBloc.ModifierInfoExportCasIdProduit(AInfo, FNumeroEtablissement ? FNumeroEtablissement() : "");
}

void TServiceParametresTachesAuto::ModifierParametresExportAutoICAL(
    TypeExportICal AType, const TypeParametresExportAutoICal& AInfo) {
  FBloc.SetParametresExportAutoICal(AType, AInfo);
}

}  // namespace calvane
