#include "application/bases/InstanciateurBaseServeurHttp.h"

#include "application/bases/CablageServicesBaseServeurHttp.h"
#include "application/bases/CacheFichiersExternesServeur.h"
#include "application/bases/ConfigurationFichierExterneServeurHttp.h"
#include "application/bases/I_ServiceBasePubliee.h"
#include "application/bases/SuiviIdentificateurBaseFichiersExternes.h"
#include "application/messages/GestionMessageALireClient.h"
#include "application/options/OptionsWrapperCALVANE.h"
#include "application/options/OptionsWrapperCommunProduitsServeurHttp.h"
#include "application/options/OptionsWrapperMorvex.h"
#include "application/parametres/AlerteurFinENTSansCAS.h"
#include "application/parametres/SynchronisateurXCFGBaseXiParametresENT.h"
#include "application/telechargement/GestionCacheRuzBase.h"
#include "foundation/basestockee/OuvertureBase.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/application/LigneDeCommande.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "storage/bases/ConvertisseursBaseMrv.h"
#include "storage/bases/CvlRuzBaseServeurHttp.h"
#include "storage/cadre/I_SynchronisationFichiersPublies.h"
#include "storage/debug/ImplDebugRuzBase.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/verificateurs/VerificationBaseMrv.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "transport/client/InterlocuteurReseau.h"
#include "transport/client/ProxiesBaseCliente.h"
#include "transport/client/SignalementDechargementBase.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane {

TInstanciateurBaseServeurHttp::TInstanciateurBaseServeurHttp(
    TypeVersion AVersionProgramme, std::string ANomApplication, TypeJournal AJournal,
    const TLigneDeCommande& ALigneDeCommande)
    : FVersionProgramme(std::move(AVersionProgramme)),
      FNomApplication(std::move(ANomApplication)),
      FJournal(std::move(AJournal)),
      FLigneDeCommande(ALigneDeCommande) {}

void TInstanciateurBaseServeurHttp::InstancierBase(int32_t, std::unique_ptr<TBaseXi>& ABaseXi,
                                                   TRef<TRuzBase>& ARuzBase) {
  std::unique_ptr<TBaseXiMrv> base = CreerBaseXi<TBaseXiMrv>();
  const TypeOptionsMorvex& options = OptionsMorvex();
  TypeOptionsRequetesMrv optionsRequetes;
  optionsRequetes.ModeCachePartiesLiees = options.evaluateur.avec_cache_parties_liees;
  optionsRequetes.LiensPossiblesDansCoursEtGroupe = options.LiensPossiblesDansCoursEtGroupe;
  optionsRequetes.UtiliseFonctionDomaineLien = options.UtiliseFonctionVorimaneDomaineLien;
  optionsRequetes.EmpecherElevesEnCommunCoursFreres =
      options.GestionSemaines.EmpecherElevesEnCommunCoursFreres;
  optionsRequetes.ActiverSurdiagnostics = options.evaluateur.activer_surdiagnostics;
  optionsRequetes.ForcerModeAutomatique = options.evaluateur.forcer_mode_automatique;
  optionsRequetes.OptimiserCousinsPeresHomogenes =
      options.evaluateur.optimiser_cousins_peres_homogenes;
  optionsRequetes.InhiberChiffrementQCM = options.InhiberChiffrementQCM;
  optionsRequetes.ModeVerrouSemaines =
      options.GestionSemaines.ModeVerrou == cVerrousSemainesSecondaires
          ? cVerrousSemainesSecondaires
          : cVerrousSemainesPrioritaires;
  optionsRequetes.NouvelleSuppressionRessource = options.NouvelleSuppressionRessource;
  optionsRequetes.VerificateurSuperpositionCours = options.VerificateurSuperpositionCours;
  optionsRequetes.EnleveDJEnStage = options.EnleveDJOuLEleveEstEnStageDansLeDecompteDesAbsences;
  const TypeOptionsApplication& optionsApplication = OptionsApplication();
  optionsRequetes.SaisieAbsenceSurJoursLibres =
      optionsApplication.AutoriserSaisieAbsenceEleveSurJoursLibres;
  optionsRequetes.AutoriseValidationDomaine = optionsApplication.AutoriseValidationDomaine;
  base->AppliquerOptionsRequetes(optionsRequetes);
  TContexteAcceptationFichierMrv acceptation;
  acceptation.VersionProgramme =
      FVersionProgramme.Numeros.empty() ? 0 : FVersionProgramme.Numeros[0];
  // No earlier generation of this program's files needs converting by another version.
  acceptation.VersionConversion = acceptation.VersionProgramme;
  acceptation.NomApplication = FNomApplication;
  TRef<TCvlRuzBaseServeurHttp> image = Creer<TCvlRuzBaseServeurHttp>(
      *base, FVersionProgramme, InstanciateursTablesMrvPartages(), std::move(acceptation));
  // Before anything names the base's file: this instantiator makes its file object.
  image->SetInstanciateur(TRef<TCustomInstanciateurBase>(this));
  image->SetFabriquesConvertisseurs(FabriquesConvertisseursBaseMrv());
  CreerCompteursVerrouillagesMorvex(*base);
  // The calculation caches follow the tables once the base is open; a base made for another use
  // than serving (its construction flag set) follows nothing.
  TMrvCachesCalcul::Installer(*base, *image, base->ParametreCreation() == 0);
  // The server's own copy of the files that the data server publishes.
  InstallerCacheFichiersExternes(*base, *image);
  // The server shows nothing: what the debug object would display goes to its journal.
  TDebugRuzBase::TypeJournal journal = FJournal;
  TDebugRuzBase::TypeAffichage afficher;
  if (FJournal)
    afficher = [journal](const std::string& ATitre, const std::string& ATexte) {
      journal(ATitre + " : " + ATexte);
    };
  image->SetDebug(Creer<TDebugRuzBase>(OptionsLibrairies().netbase.affichageTrace, FLigneDeCommande,
                                       std::move(afficher), std::move(journal)));
  if (!FDossiersFichiersExternes.DossierDonnees.empty()) {
    auto& fichiers = TableDeBase<TXiFichierExterne>(*base);
    fichiers.SetInstanciateurConfiguration(
        Creer<TInstanciateurConfigurationFichierExterneServeurHttp>(base.get(),
                                                                    FDossiersFichiersExternes));
    // The base's path is not known yet: the folders follow its identifier.
    fichiers.InitialiserConfiguration(std::string());
    // The base's identifier, and so the folders of its files, is known once it has been read.
    TXiFichierExterne* table = &fichiers;
    // The spaces' published names of its files, listed at the end of the load, follow them.
    image->AbonnerEvenements([table](TRuzBase&, TypeEvenementRuzBase AEvenement) {
      if (AEvenement != TypeEvenementRuzBase::evt_FinLectureBase) return;
      table->InitialiserConfiguration(std::string());
      if (TRef<ISynchronisationFichiersPublies> publies =
              TSingletonDictionnaireExtensions::Extension<ISynchronisationFichiersPublies>())
        publies->RacinesRedeclarees(*table);
    });
    // And follows it when the data server gives the base another one.
    base->AttacherObjet(
        TSuiviIdentificateurBaseFichiersExternes::ClasseStatique(),
        CreerPossede<TSuiviIdentificateurBaseFichiersExternes>(*base, FDossiersFichiersExternes)
            .release(),
        true);
  }
  if (FJournal) {
    image->AbonnerEvenements([journal = FJournal](TRuzBase&, TypeEvenementRuzBase AEvenement) {
      journal("TCvlRuzBaseServeurHttp.SurEvenementRuzBase (" +
              std::to_string(static_cast<int>(AEvenement)) + ")");
    });
  }
  if (const TRef<IGestionCacheRuzBase> cache =
          TSingletonDictionnaireExtensions::Extension<IGestionCacheRuzBase>())
    cache->Surveiller(*image);
  // The base's companions of the ENT settings: its CAS export record follows the server's CAS
  // choice, and the administrators are warned each month while portals without CAS are served.
  if (const TRef<IGestionParametresENT> ent =
          TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>()) {
    base->AttacherObjet(
        TSynchronisateurXCFGBaseXiParametresENT::ClasseStatique(),
        CreerPossede<TSynchronisateurXCFGBaseXiParametresENT>(*base, ent, *image).release(), true);
    base->AttacherObjet(
        TAlerteurFinENTSansCAS::ClasseStatique(),
        CreerPossede<TAlerteurFinENTSansCAS>(
            ent, TSingletonDictionnaireExtensions::Extension<IGestionMessageALireClient>(), *image,
            OptionsCommunProduitsServeurHttp().DebugAlerteFinENTsansCAS)
            .release(),
        true);
  }
  ABaseXi = std::move(base);
  ARuzBase = image;
}

namespace {

// The interlocutor of the data server, and the kind of base and client under which the server
// asks for the published base's services.
constexpr int32_t kGenreInterlocuteurServicesBase = 1;
constexpr int32_t kTypeBaseServicesServeur = 1;
constexpr uint32_t kTypeClientServicesServeur = 8;

}  // namespace

namespace {

// The published base as the data server's interlocutor reads with it, without holding it.
class TContexteBasePublieeServeurHttp final : public TObjetInterfacable,
                                              public virtual IContexteSerialisation {
  CALVANE_CLASSE(TContexteBasePublieeServeurHttp, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IContexteSerialisation)

 public:
  explicit TContexteBasePublieeServeurHttp(TRuzBase& ABase) : FBase(&ABase) {}
  TObjetSerialisable* GetObjetNomme(const std::string& ANom) override {
    return FBase ? FBase->GetObjetNomme(ANom) : nullptr;
  }
  void Oublier() { FBase = nullptr; }

 private:
  TRuzBase* FBase;
};

}  // namespace

void TInstanciateurBaseServeurHttp::SurPublication(TRuzBase* ABase) {
  if (auto* ancien = dynamic_cast<TContexteBasePublieeServeurHttp*>(FContextePublie.get()))
    ancien->Oublier();
  const TRef<IInterlocuteur> interlocuteur = InterlocuteurBase();
  if (interlocuteur && FContextePublie &&
      interlocuteur->GetContexteSerialisation().get() == FContextePublie.get())
    interlocuteur->SetContexteSerialisation(nullptr);
  FContextePublie.Reset();
  if (!ABase) return;
  FContextePublie = Creer<TContexteBasePublieeServeurHttp>(*ABase);
  if (interlocuteur) interlocuteur->SetContexteSerialisation(FContextePublie);
}

TRef<IInterlocuteur> TInstanciateurBaseServeurHttp::InterlocuteurBase() {
  const TRef<IGestionnaireInterlocuteurs> gestionnaire =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>();
  return gestionnaire ? gestionnaire->GetInterlocuteur(kGenreInterlocuteurServicesBase) : nullptr;
}

void TInstanciateurBaseServeurHttp::CablerServices(TRuzBase& ARuzBase) {
  const TRef<IInterlocuteur> interlocuteur = InterlocuteurBase();
  TBaseXi* base = ARuzBase.GetBaseXi();
  if (!base || !interlocuteur || !interlocuteur->ListeProxies()) {
    // The cause as it is: a connected data server may still have handed out no services.
    const char* cause = !interlocuteur ? "aucun serveur de données connecté"
                        : !base        ? "la base n'est pas chargée"
                                : "le serveur de données n'a remis aucune liste de services";
    if (FJournal) FJournal(std::string("Services de la base non câblés : ") + cause);
    return;
  }
  std::unique_ptr<TListeProxiesServicesInvocables> cliente =
      TProxiesBaseCliente::Creer<IServiceBasePubliee>(*interlocuteur, kTypeBaseServicesServeur,
                                                      kTypeClientServicesServeur,
                                                      &base->Invocateurs());
  // The course facades carry the data server's identifier.
  auto* serveur = dynamic_cast<IInterlocuteurServeur*>(interlocuteur.get());
  CablerServicesBaseServeurHttp(ARuzBase, nullptr, std::move(cliente),
                                serveur ? serveur->GetIdentPair() : 0);
}

TRef<IVerifiable> TInstanciateurBaseServeurHttp::CreerVerifiable(TRuzBase& ARuzBase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(ARuzBase.GetBaseXi());
  if (!base) return nullptr;
  return CreerVerificationBaseMrv(*base, ARuzBase.GetReglagesVerificationFinLecture().Verifier);
}

void TInstanciateurBaseServeurHttp::SignalerDechargementBase(TRuzBase&) {
  ::calvane::SignalerDechargementBase();
}

}  // namespace calvane
