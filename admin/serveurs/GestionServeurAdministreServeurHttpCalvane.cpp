#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"

#include "foundation/texte/Format.h"
#include "shared/application/I_ContexteExecution.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"

namespace calvane {

TGestionServeurAdministreServeurHttpCalvane::TGestionServeurAdministreServeurHttpCalvane(
    std::string ANomTubeNomme, std::string AGUID,
    TRef<IVerrouillageAdministrationAuthentification> AVerrouillageAdmin, TypeHorlogeAdmin AHorloge)
    : TGestionServeurAdministre(std::move(ANomTubeNomme), std::move(AGUID),
                                std::move(AVerrouillageAdmin), std::move(AHorloge)),
      FConnexionServeurSecondaire(Creer<TGestionASConnexionServeurSecondaire>(*this)) {
  // A cache: refreshed before the screens that read it.
  AjouterActualisable(FConnexionServeurSecondaire, true);
}

TGestionServeurAdministreServeurHttpCalvane::~TGestionServeurAdministreServeurHttpCalvane() {
  EnleverActualisable(FConnexionServeurSecondaire, true);
}

std::string TGestionServeurAdministreServeurHttpCalvane::GetLibelleActionServiceWindows(
    int32_t ACas) {
  const TRef<IInformationApplication> information = InformationApplication();
  const std::string nom = information ? information->NomComplet() : std::string();
  switch (ACas) {
    case 0:
      return Formater("Installer le service Windows de %s", {nom});
    case 1:
      return Formater("Démarrer le service Windows de %s", {nom});
    case 2:
      return Formater("Arrêter le service Windows de %s", {nom});
    default:
      return {};
  }
}

TRef<IInformationApplication>
TGestionServeurAdministreServeurHttpCalvane::GetInformationApplication() {
  return CreerInformationApplicationServeurHttp(Version());
}

TRef<IParametresServicesNT> TGestionServeurAdministreServeurHttpCalvane::GetParametresServicesNT() {
  const TRef<IInformationApplication> information = InformationApplication();
  TRef<IContexteExecution> contexte;
  CreerContexteExecutionServeurHttp(information, GUID(), contexte);
  return CreerParametresServiceNTServeurHttp(information, contexte, CheminCompletExe());
}

}  // namespace calvane
