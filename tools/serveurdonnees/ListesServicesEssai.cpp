#include "tools/serveurdonnees/ListesServicesEssai.h"

#include <boost/json.hpp>
#include <map>
#include <memory>

#include "application/bases/I_ServiceBasePubliee.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/invocation/InfoServiceInvocableAuto.h"
#include "foundation/invocation/InvocateurMultipleCS.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/scolaire/I_NotifieurCSSaisieTrelvix.h"
#include "shared/communication/EntiersCanal.h"
#include "shared/communication/InterlocuteurDistant.h"
#include "storage/contexte/GestionDonneesAnnexesBaseXi.h"
#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/ChangementsLignesDemoEssai.h"
#include "transport/client/RoutageServicesBase.h"
#include "web/saisie/I_ServiceTrelvix.h"
// The base-administration and forecast services.
#include "services/administration/ServiceCP_Archivage.h"
#include "services/administration/ServiceCP_LiveEdu.h"
#include "services/administration/ServiceCP_Maileva.h"
#include "services/administration/ServiceCP_RapportDImport.h"
#include "services/administration/ServiceCP_Sauvegarde.h"
#include "services/administration/ServiceMrv_ClasseHistorique.h"
#include "services/administration/ServiceMrv_DocJointEtablissement.h"
#include "services/administration/ServiceMrv_GestionDEP.h"
#include "services/administration/ServiceMrv_GestionExportDonneesVersENT.h"
#include "services/administration/ServiceMrv_InternetRelationDocJointEtablissement.h"
#include "services/annee/ServiceMrv_GestionChangementAnneeScolaire.h"
#include "services/conversion/ServiceMrv_GestionConversionBase.h"
#include "services/interfaces/previsionnel/ServiceAlignementPrevisionnel.h"
#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "services/interfaces/previsionnel/ServiceRelationClassePrevMEF.h"
#include "services/interfaces/previsionnel/ServiceStructurePRV.h"
#include "services/previsionnel/ServicesPrevisionnel.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "storage/tables/journal/ServiceInformationBase.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceClassePrev.h"
#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"

namespace calvane {

namespace {

// Set before the lists are first called; kept for the stand-in's life.
bool GOperationsAnneeServies = false;

// The client types to which the base's services are handed out (the web server asks as 8).
constexpr int32_t kTypesClientBaseEssai = -1;

// The interfaces that a client always sends to its data server but that no unit of the client
// declares (the data server's own): handed out with a description of no method, so that the
// client routes them here. Their tables live as long as the descriptions that point to them.
TRef<IProxyServiceInvocable> ProxyServeurSeulEssai(const TGUID& AService) {
  static std::map<TGUID, TTableServiceInvocable> tables;
  auto [place, nouvelle] = tables.try_emplace(AService);
  if (nouvelle) place->second.Commencer(AService, AService.Texte());
  return TRef<IProxyServiceInvocable>(Creer<TProxyGeneriqueServiceInvocable>(
      Creer<TInfoServiceInvocableAuto>(place->second), false, kTypesClientBaseEssai));
}

class TServiceBasePublieeEssai : public TServiceInvocable, public virtual IServiceBasePubliee {
  CALVANE_CLASSE(TServiceBasePublieeEssai, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceBasePubliee)

 public:
  TServiceBasePublieeEssai(TListeProxiesServicesInvocables& AListe, const TGUID& ABase)
      : TServiceInvocable(AListe), FBase(ABase) {}
  TGUID IdentifiantReseauBasePubliee() override { return FBase; }

 protected:
  void DeclarerProxies() override {
    RecenserInterface<IServiceBasePubliee>(false, kTypesClientBaseEssai);
  }

 private:
  TGUID FBase;
};

// The peer side of the calls: runs a request block on the lists and writes its reply block.
class TInterlocuteurListesEssai : public TInterlocuteurDistant {
  CALVANE_CLASSE(TInterlocuteurListesEssai, TInterlocuteurDistant)

 public:
  // AEchangeVide: the own list holds nothing but the proxy exchange, so that the exchange hands
  // out no service, no annex-data manager and no event.
  explicit TInterlocuteurListesEssai(bool AEchangeVide) : TInterlocuteurDistant(0) {
    FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
    TServiceInvocable::CreerService<TServiceGestionProxies>(*FListeProxies, nullptr);
    TServiceInvocable::CreerService<TServiceGestionProxies>(FListeBase, &FEvenementsBase);
    if (!AEchangeVide)
      TServiceInvocable::CreerService<TServiceBasePublieeEssai>(*FListeProxies,
                                                                FListeBase.IdentifiantReseau());
    // Handed out without implementation: its calls are journalled by the stand-in.
    FListeBase.AjouterProxy(TRef<IProxyServiceInvocable>(
        TProxyGeneriqueServiceInvocable::De<IServiceTrelvix>(false, kTypesClientBaseEssai)));
    // Handed out without implementation, as the web-entry service: the CAS export settings.
    FListeBase.AjouterProxy(TRef<IProxyServiceInvocable>(
        TProxyGeneriqueServiceInvocable::De<IServiceParametresTachesAuto>(false,
                                                                          kTypesClientBaseEssai)));
    // The base's event handed out with its services: the client replays its calls on its own
    // subscribers.
    FEvenementsBase.AjouterProxy(
        TRef<IProxyServiceInvocable>(TProxyGeneriqueServiceInvocable::De<INotifieurCSSaisieTrelvix>(
            true, kTypesClientBaseEssai)),
        apiInvocateurDelencheProxy);
    // The demonstration base's own services answer the calls made on the published list, each
    // in a transaction of the base that a simulation's annex data roll back; those a server
    // always sends to its data server are handed out with the list.
    // The establishments' calls go there too.
    TBaseXiMrv* base = BaseDemoGardee();
    FListeDemo = base ? base->Services() : nullptr;
    const auto donnerDeLaBase = [&](const TGUID& AService) {
      if (FListeDemo && FListeDemo->ProxyRecense(AService) && !FListeBase.ProxyRecense(AService))
        FListeBase.AjouterProxy(FListeDemo->GetProxy(AService));
    };
    if (FListeDemo) {
      FListeDemo->SetGestionDonneesAnnexes(Creer<TGestionDonneesAnnexesBaseXi>(*base));
      for (const TGUID& service : KInterfacesServicesToujoursServeur) donnerDeLaBase(service);
      for (const TGUID& service : KInterfacesServicesToujoursServeur)
        if (!FListeBase.ProxyRecense(service) && !TRegistreInterfacesInvocables::Trouver(service))
          FListeBase.AjouterProxy(ProxyServeurSeulEssai(service));
    }
    donnerDeLaBase(IServiceEtablissement::IID);
    // The quizzes are saved on the data server: the base's quiz service answers them.
    donnerDeLaBase(IServiceQCM::IID);
    // Without the base, handed out without implementation: their calls are journalled.
    if (!FListeBase.ProxyRecense(IServiceEtablissement::IID))
      FListeBase.AjouterProxy(
          TRef<IProxyServiceInvocable>(TProxyGeneriqueServiceInvocable::De<IServiceEtablissement>(
              false, kTypesClientBaseEssai)));
    if (!FListeBase.ProxyRecense(IServiceQCM::IID))
      FListeBase.AjouterProxy(TRef<IProxyServiceInvocable>(
          TProxyGeneriqueServiceInvocable::De<IServiceQCM>(false, kTypesClientBaseEssai)));
    if (!FListeBase.ProxyRecense(IServiceQCMServeur::IID))
      FListeBase.AjouterProxy(TRef<IProxyServiceInvocable>(
          TProxyGeneriqueServiceInvocable::De<IServiceQCMServeur>(false, kTypesClientBaseEssai)));
    // The base-administration and forecast services run on the demonstration base.
    for (const TGUID& service : {IServiceMailevaCP::IID,
                                 IServiceLiveEdu::IID,
                                 IServiceArchivage::IID,
                                 IServiceSauvegarde::IID,
                                 IServiceRapportDImport::IID,
                                 IServiceDocJointEtablissement::IID,
                                 IServiceDocJointEtablissementServeur::IID,
                                 IServiceInternetRelationActualiteDocJointEtablissement::IID,
                                 IServiceInternetRelationEvenementDocJointEtablissement::IID,
                                 IServiceClasseHistorique::IID,
                                 IServiceGestionExportDonneesVersENT::IID,
                                 IServiceInformationBase::IID,
                                 IServiceGestionDEP::IID,
                                 IServiceClassePrev::IID,
                                 IServiceServicePrevisionnel::IID,
                                 IServiceStructureClassePrev::IID,
                                 IServiceStructurePRV::IID,
                                 IServiceAlignementPrevisionnel::IID,
                                 IServiceAlignementMatierePrevisionnel::IID,
                                 IServiceProfesseurPrevisionnel::IID,
                                 IServiceRelationMatiereMEF::IID,
                                 IServiceCoursPrevisionnel::IID,
                                 IServiceRelationClassePrevMEF::IID})
      donnerDeLaBase(service);
    TServicesPrevisionnelMrv::PourChaque([&]<class S>() { donnerDeLaBase(S::TypeInterface::IID); });
    // On request, the whole-base year and grid operations run on the demonstration base.
    if (GOperationsAnneeServies)
      for (const TGUID& service :
           {IServiceParametresAnnee::IID, IServiceGestionChangementAnneeScolaire::IID,
            IServiceGestionConversionBase::IID})
        donnerDeLaBase(service);
    AjouterListeProxies(&FListeBase);
  }
  ~TInterlocuteurListesEssai() override {
    RetirerListeProxies(&FListeBase);
    FListeBase.Vider();
    FEvenementsBase.ViderListeProxies();
    FListeProxies->Vider();
  }

  void TransmettreDonnees(TOctets&, uint32_t, TOctets&, bool) override {
    throw Exception("Le serveur de données d'essai n'appelle personne");
  }

  // A call on the published list of a service that the demonstration base runs goes to the
  // base's list, through its annex-data manager.
  void Invoquer(const TGUID& ACleListe, const TGUID& AService, int32_t AMethode,
                TOctets& AParametres, TOctets& AAnnexes, TOctets& AResultat) override {
    if (ACleListe == FListeBase.IdentifiantReseau() && ServiDeLaBase(AService)) {
      AResultat = FListeDemo->InvoquerViaProxy(AService, AMethode, FContexteSerialisation,
                                               std::move(AParametres), AAnnexes);
      return;
    }
    TInterlocuteurDistant::Invoquer(ACleListe, AService, AMethode, AParametres, AAnnexes,
                                    AResultat);
  }

  // Whether the demonstration base's services answer the calls of AService on the published
  // list: those the stand-in answers itself keep their own proxy there.
  bool ServiDeLaBase(const TGUID& AService) const {
    IProxyServiceInvocable* demo = FListeDemo ? FListeDemo->ProxyTrouve(AService) : nullptr;
    return demo && (!FListeBase.ProxyRecense(AService) || FListeBase.ProxyTrouve(AService) == demo);
  }
  const TGUID& CleListeBase() const { return FListeBase.IdentifiantReseau(); }

 private:
  TGestionnaireInvocateursMultiplesCS FEvenementsBase;
  TListeProxiesServicesInvocables FListeBase;
  // The demonstration base's services; null without the base.
  TListeProxiesServicesInvocables* FListeDemo = nullptr;
};

// Made at the first call of the lists, on the main thread, and kept for the stand-in's life.
TInterlocuteurListesEssai* GInterlocuteurListes = nullptr;

// What the web-entry call names: the entry's session, identifier and connection.
class TSaisieLueEssai : public TObjetInterfacable, public virtual IServiceTrelvix {
  CALVANE_CLASSE(TSaisieLueEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceTrelvix)

 public:
  void SaisieTrelvix(uint32_t ANumeroSession, uint32_t AIdSaisie, bool, const std::string& AJSON,
                     TDictionnaireFlux* AFichiers, int32_t AIdentConnexion) override {
    if (AFichiers)
      for (const auto& [identifiant, flux] : AFichiers->Flux()) {
        FFichiers.emplace_back(identifiant, flux ? flux->Size() : 0);
        if (flux) FContenus[identifiant] = std::string(flux->Octets());
      }
    FNumeroSession = ANumeroSession;
    FIdSaisie = AIdSaisie;
    FJSON = AJSON;
    FIdentConnexion = AIdentConnexion;
  }
  void ModifierLoginCAS(const std::string&, int32_t) override {}
  void RecupererInfosConnexion(uint32_t ANumeroSession, uint32_t AIdSaisie,
                               const std::string& AJSON, int32_t AIdentConnexion) override {
    SaisieTrelvix(ANumeroSession, AIdSaisie, false, AJSON, nullptr, AIdentConnexion);
  }
  void ModifierIDNathan(uint32_t, const std::string&, uint32_t, int32_t) override {}
  void Authentification(const std::string&) override {}
  void MAJSemainesClotureesSiClotureAutomatique() override {}

  uint32_t FNumeroSession = 0;
  uint32_t FIdSaisie = 0;
  std::string FJSON;
  int32_t FIdentConnexion = 0;
  std::vector<std::pair<std::string, int64_t>> FFichiers;
  std::map<std::string, std::string> FContenus;
};

// Keeps the parameters of the calls made through it instead of sending them.
class TInvocateurCaptureEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurCaptureEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  TOctets InvoquerService(const TGUID&, int32_t, TOctets AParametres, bool, uint32_t) override {
    FParametres = std::move(AParametres);
    return {};
  }
  uint32_t TypeDeClient() override { return 8; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

  TOctets FParametres;
};

}  // namespace

std::optional<std::vector<uint8_t>> RepondreListesServicesEssai(
    const std::vector<uint8_t>& ARequete, bool AEchangeVide) {
  TGUID liste, service;
  int32_t methode = 0;
  if (!LireEnteteRequete(ARequete, liste, service, methode)) return std::nullopt;
  if (service != IServiceGestionProxies::IID && service != IServiceBasePubliee::IID)
    return std::nullopt;
  static TRef<TInterlocuteurListesEssai> interlocuteur =
      Creer<TInterlocuteurListesEssai>(AEchangeVide);
  GInterlocuteurListes = interlocuteur.get();
  TOctets requete = ARequete;
  TOctets reponse;
  interlocuteur->ExecuterRequete(requete, reponse);
  return reponse;
}

std::optional<TAppelServiceDemo> AppliquerServiceBaseDemo(const std::vector<uint8_t>& ARequete) {
  TGUID liste, service;
  int32_t methode = 0;
  if (!GInterlocuteurListes || !LireEnteteRequete(ARequete, liste, service, methode) ||
      liste != GInterlocuteurListes->CleListeBase() ||
      !GInterlocuteurListes->ServiDeLaBase(service))
    return std::nullopt;
  const TChangementsLignesDemo lignes(TablesDemoGardees());
  // Only the parameter changes of this call are told with it.
  CommandesParametresDemo();
  TAppelServiceDemo appel;
  TOctets requete = ARequete;
  GInterlocuteurListes->ExecuterRequete(requete, appel.Reponse);
  appel.Reussi = appel.Reponse.size() > 4 && appel.Reponse[4] == 0;
  if (appel.Reussi) appel.Commandes = lignes.Commandes();
  // The blocks' changes go first: the rows' weeks count from the year they set.
  if (appel.Commandes) {
    std::vector<std::vector<uint8_t>> commandes = CommandesParametresDemo();
    commandes.insert(commandes.end(), appel.Commandes->begin(), appel.Commandes->end());
    appel.Commandes = std::move(commandes);
  }
  return appel;
}

std::optional<TSaisieEssai> LireSaisieEssai(const std::vector<uint8_t>& ARequete) {
  TGUID liste, service;
  int32_t methode = 0;
  if (!LireEnteteRequete(ARequete, liste, service, methode) || service != IServiceTrelvix::IID)
    return std::nullopt;
  const TTableServiceInvocable& table = IServiceTrelvix::Table();
  if (methode < 0 || static_cast<size_t>(methode) >= table.Methodes.size()) return std::nullopt;
  const std::string_view nom = table.Methodes[static_cast<size_t>(methode)].Nom;
  if (nom != "SaisieTrelvix" && nom != "RecupererInfosConnexion") return std::nullopt;
  // The arguments, read by the same skeleton as the web server's side would.
  const size_t parametres = LireEntierCanal(ARequete, 36);
  TRef<TSaisieLueEssai> lue = Creer<TSaisieLueEssai>();
  TRef<TProxyGeneriqueServiceInvocable> lecteur =
      TProxyGeneriqueServiceInvocable::De<IServiceTrelvix>(true, kTypesClientBaseEssai);
  lecteur->SetImplementation(TRef<IInterface>(static_cast<IServiceTrelvix*>(lue.get())));
  TOctets retour = lecteur->Executer(
      methode, nullptr,
      TOctets(ARequete.begin() + kTailleEnteteRequete,
              ARequete.begin() + static_cast<std::ptrdiff_t>(kTailleEnteteRequete + parametres)));
  TSaisieEssai saisie;
  saisie.Recuperation = nom == "RecupererInfosConnexion";
  saisie.JSON = std::move(lue->FJSON);
  saisie.NumeroSession = lue->FNumeroSession;
  saisie.IdSaisie = lue->FIdSaisie;
  saisie.IdentConnexion = lue->FIdentConnexion;
  saisie.Fichiers = std::move(lue->FFichiers);
  saisie.ContenusFichiers = std::move(lue->FContenus);
  saisie.ParametresRetour = std::move(retour);
  saisie.Racine = TJSONUtilitaire::Parse(saisie.JSON);
  const boost::json::value* genre =
      saisie.Racine ? saisie.Racine->if_contains("InfosSaisie") : nullptr;
  if (genre && genre->is_object()) genre = genre->as_object().if_contains("Saisie");
  if (genre && genre->is_int64()) saisie.Genre = genre->as_int64();
  return saisie;
}

std::vector<uint8_t> ParametresReponseSaisieEssai(const TSaisieEssai& ASaisie,
                                                  const std::string& AJSON) {
  // The answer's arguments, written by the notifier's own proxy.
  TRef<TInvocateurCaptureEssai> capture = Creer<TInvocateurCaptureEssai>();
  TRef<TProxyGeneriqueServiceInvocable> notifieur =
      TProxyGeneriqueServiceInvocable::De<INotifieurCSSaisieTrelvix>(true, kTypesClientBaseEssai);
  notifieur->SetInvocateur(TRef<IInvocateurService>(capture.get()));
  Convertir<INotifieurCSSaisieTrelvix>(notifieur)->Saisie(ASaisie.NumeroSession, ASaisie.IdSaisie,
                                                          AJSON, ASaisie.IdentConnexion);
  return capture->FParametres;
}

std::vector<uint8_t> ReponseExceptionEssai(const std::string& AException) {
  const size_t separateur = AException.find(':');
  const std::string classe = AException.substr(0, separateur);
  const std::string message =
      separateur == std::string::npos ? std::string() : AException.substr(separateur + 1);
  TMemoryStream flux;
  {
    TBinaryFormatter formateur(flux);
    if (classe == "EExceptionCryptageDechiffrement")
      EcrireException(formateur, EExceptionCryptageDechiffrement(message));
    else
      EcrireException(formateur, Exception(message));
  }
  const std::string_view octets = flux.Octets();
  std::vector<uint8_t> reponse;
  EcrireEntierCanal(reponse, static_cast<uint32_t>(octets.size()));
  reponse.insert(reponse.end(), {1, 0, 0, 0});
  reponse.insert(reponse.end(), octets.begin(), octets.end());
  return reponse;
}

void ServirOperationsAnneeEssai() {
  GOperationsAnneeServies = true;
}

}  // namespace calvane
