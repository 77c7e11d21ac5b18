#include "application/programme/FabriqueApplication.h"

#include <filesystem>

#include "application/information/RepertoiresApplication.h"
#include "application/options/ChargementOptions.h"
#include "application/programme/ApplicationClientPourMaJ.h"
#include "application/programme/ApplicationInstallationHebergee.h"
#include "application/programme/ApplicationMinAffichageMessage.h"
#include "application/programme/Type_ParamInstallationHebergee.h"
#include "application/serveur/ApplicationServeurHttp.h"
#include "platform/processus/Debogueur.h"
#include "platform/processus/Processus.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/systeme/ServiceNTQuelm.h"

namespace calvane {

namespace {

// The web-edition kind of application, as the update client announces itself.
constexpr uint8_t KGenreApplicationMaj = 4;

std::unique_ptr<TApplicationQuelm> CreerInstallation(const TLigneDeCommande& ALigne,
                                                     TBouclePrincipale* ABoucle) {
  const std::string mot = ALigne.ParamStr(1);
  TypeParamInstallationHebergee param;
  TypeModeInstallationHebergee mode;
  if (mot == KMotInstallationServiceWindows) {
    param.ConfigInstallationServiceNT.Action = GAIH_Installation;
    mode = MIH_InstallationService;
  } else if (mot == KMotInstallationHebergee) {
    param = TypeParamInstallationHebergeeH::DepuisTexte(ALigne.ParamStr(2));
    mode = MIH_InstallationHebergee;
  } else {
    param.ConfigInstallationServiceNT.Action = GAIH_Aucune;
    mode = MIH_SignalementAppAdmin;
  }
  TRef<IInformationApplication> information = CreerInformationApplicationServeurHttp(TypeVersion{});
  const std::string dossier =
      RepertoireApplication(*information, LireRacinesDonnees(), RR_DonneesCommunes, 4,
                            KRepertoireCree | KRepertoireAvecLangue);
  const TRef<IContexteExecution> contexte = CreerContexteServeur(
      param.ConfigInstallationServiceNT.GUID, dossier, ALigne, CheminExecutable());
  const TRef<IParametresServicesNT> parametresService =
      CreerParametresServiceNTServeurHttp(information, contexte, CheminExecutable());
  return CreerPossede<TApplicationInstallationHebergee>(
      ABoucle, TypeParamInstallationHebergeeH::EnTexte(param), mode, "ADMINSERVEURHTTP", contexte,
      contexte->GetDossier(), parametresService, information);
}

}  // namespace

std::unique_ptr<TApplicationQuelm> CreerApplicationSelonLigne(const TLigneDeCommande& ALigne,
                                                              TBouclePrincipale* ABoucle,
                                                              bool ALancementAutorise) {
  const std::string premier = ALigne.ParamStr(1);
  if (premier == KMotInstallationHebergee || premier == KMotInstallationServiceWindows ||
      premier == KMotSignalementAppAdmin)
    return CreerInstallation(ALigne, ABoucle);
  if (ALigne.ParametrePresent("maj") || ALigne.ParametrePresent("testmaj")) {
    TRef<IInformationApplication> information =
        CreerInformationApplicationServeurHttp(TypeVersion{});
    TRef<IContexteExecution> contexte;
    CreerContexteExecutionServeurHttp(information, {}, contexte);
    return CreerPossede<TApplicationClientPourMaJ>(ABoucle, information, KGenreApplicationMaj, 8,
                                                   "CALVANE", PQS_CALVANE, contexte);
  }
  if (!CommutateurServicePresent(ALigne.Mots()) && !ALancementAutorise)
    return CreerPossede<TApplicationMinAffichageMessage>(ABoucle, KTexteLancementImpossible,
                                                         KTitreLancementImpossible);
  return CreerPossede<TApplicationServeurHttp>(ABoucle, ALigne);
}

TApplicationQuelm& FabriquerApplication(TBouclePrincipale* ABoucle) {
  GarantirChargementFichierParCompilation<TOptionsWrapperCommunProduits>();
  const bool autorise =
      OptionsCommunProduits().autoriserlancementserveursansservicent || DebogueurAttache();
  TInstanceApplicationQuelm::Enregistrer(
      CreerApplicationSelonLigne(TLigneDeCommande::Processus(), ABoucle, autorise));
  return TInstanceApplicationQuelm::Application();
}

}  // namespace calvane
