#include "application/programme/FabriqueApplication.h"

#include <filesystem>

#include "application/administration/ApplicationInstallationHebergee.h"
#include "application/administration/ApplicationMinAffichageMessage.h"
#include "application/administration/Type_ParamInstallationHebergee.h"
#include "application/options/ChargementOptions.h"
#include "application/programme/ApplicationClientPourMaJ.h"
#include "application/serveur/ApplicationServeurHttp.h"
#include "platform/processus/Debogueur.h"
#include "platform/processus/Processus.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "shared/application/RepertoiresApplication.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/systeme/ImplParametresServiceNT.h"
#include "shared/systeme/ServiceNTQuelm.h"

namespace calvane {

namespace {

// The web-edition kind of application, as the update client announces itself.

std::unique_ptr<TApplicationQuelm> CreerInstallation(const TLigneDeCommande& ALigne,
                                                     TBouclePrincipale* ABoucle) {
  const std::string mot = ALigne.ParamStr(1);
  TypeParamInstallationHebergee param;
  uint32_t options = 0;
  if (mot == KMotInstallationServiceWindows) {
    param.ConfigInstallationServiceNT.Action = GAIH_Installation;
    options = KInstallationDemarrerService;
  } else if (mot == KMotInstallationHebergee) {
    param = TypeParamInstallationHebergee::DepuisChaine(ALigne.ParamStr(2));
    options = KInstallationDemarrerService;
  } else {
    param.ConfigInstallationServiceNT.Action = GAIH_Aucune;
    options = KInstallationMettreAJourVersion;
  }
  TRef<IInformationApplication> information = CreerInformationApplicationServeurHttp(TypeVersion{});
  const std::string dossier =
      RepertoireApplication(*information, LireRacinesDonnees(), RR_DonneesCommunes, 4,
                            KRepertoireCree | KRepertoireAvecLangue);
  const TRef<IContexteExecution> contexte = CreerContexteServeur(
      param.ConfigInstallationServiceNT.GUID, dossier, ALigne, CheminExecutable());
  const TRef<IParametresServicesNT> parametresService =
      CreerParametresServiceNTServeurHttp(information, contexte, CheminExecutable());
  std::filesystem::create_directories(contexte->GetDossier());
  return CreerPossede<TApplicationInstallationHebergee>(
      ABoucle, param.EnChaine(), options, parametresService, information,
      Creer<TPersistanceParametresApplicatif>(contexte->GetDossier(), nullptr), nullptr);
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
    TypeProduitsAcceptes acceptes;
    acceptes.Inclure(PQS_CALVANE);
    return CreerPossede<TApplicationClientPourMaJ>(ABoucle, information,
                                                   TypeGenreProcess::GP_ServeurHttp, acceptes,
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
