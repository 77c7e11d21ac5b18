#include "application/administration/GestionAdministrationADistance.h"

#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/formatage/XmlUtilitaire.h"
#include "platform/fichiers/Arborescence.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "shared/administration/I_NotificationsProgression.h"
#include "shared/administration/I_NotifieurCSMiseAJour.h"
#include "shared/administration/I_ServiceSignalerServeurAdministrable.h"
#include "shared/communication/GestionAttenteMaxInterlocuteurServiceCommunication.h"
#include "shared/communication/RuzInvocateurService.h"
#include "shared/systeme/ServiceControlManager.h"
#include "shared/systeme/ServiceNTQuelm.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSEchecDeclaration{"GestionAdministrationADistance_SEchecDeclaration",
                                              64070, "Echec lancement administration à distance"};
constexpr std::string_view KSection = "PARAMETRESADMINISTRATIONADISTANCE";

std::string Numero(const TypeVersion& AVersion, size_t AIndice) {
  return std::to_string(AIndice < AVersion.Numeros.size() ? AVersion.Numeros[AIndice] : 0);
}

// One signal of the start on a declaration pipe: once connected, calls the administration
// program and closes; an error closes too.
class TAbonneInterlocuteurClientAdminServeur
    : public TObjetInterfacable,
      public virtual IAbonneInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TAbonneInterlocuteurClientAdminServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneInterlocuteurServiceCommunication)

 public:
  // ASuite runs once the signal is over (sent or failed).
  TAbonneInterlocuteurClientAdminServeur(
      TRef<IInterlocuteurLocalServiceCommunication> AInterlocuteur, uint32_t ADureeMaxMs,
      std::function<void()> ASuite)
      : FInterlocuteur(std::move(AInterlocuteur)),
        FTimeout(Creer<TTimeoutInterlocuteurServiceCommunication>(ADureeMaxMs)),
        FSuite(std::move(ASuite)) {}

  void SurConnexion(TRef<IInterlocuteur> AInterlocuteur) override {
    try {
      if (TRef<IServiceSignalerServeurAdministrable> proxy =
              AInterlocuteur->ListeProxies()
                  ->GetProxyParInterface<IServiceSignalerServeurAdministrable>())
        proxy->SignalerDemarrageServeur();
    } catch (const std::exception&) {
      // The administration program reloads its list at its next start anyway.
    }
    Fermer();
  }
  void SurDeconnexion(TRef<IInterlocuteur>) override {}
  void SurTrace(const std::string&) override {}
  void SurErreur(TRef<IInterlocuteur>, const std::string&) override { Fermer(); }
  // A program that does not answer does not hold the server: the call is interrupted.
  void SurDebutAttenteAppelSynchrone(TRef<IInterlocuteur> AInterlocuteur,
                                     int32_t ANumeroAppel) override {
    FTimeout->DebutAttente(AInterlocuteur, ANumeroAppel);
  }
  void SurFinAttenteAppelSynchrone(TRef<IInterlocuteur> AInterlocuteur,
                                   int32_t ANumeroAppel) override {
    FTimeout->FinAttente(AInterlocuteur, ANumeroAppel);
  }

 private:
  // Outside the interlocutor's own notification: the communication stops on a later turn.
  void Fermer() {
    TRef<IInterlocuteurLocalServiceCommunication> interlocuteur = std::move(FInterlocuteur);
    if (!interlocuteur) return;
    TRef<IAbonneInterlocuteurServiceCommunication> moi(this);
    auto fermer = [interlocuteur, moi, suite = std::move(FSuite)] {
      interlocuteur->Abonnes()->Desabonner(TRef<IInterface>(moi.get()));
      interlocuteur->SetActif(false);
      if (suite) suite();
    };
    if (TBouclePrincipale* boucle = TServicesApplication::Boucle())
      boucle->Poster(fermer);
    else
      fermer();
  }

  TRef<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
  TRef<TTimeoutInterlocuteurServiceCommunication> FTimeout;
  std::function<void()> FSuite;
};

// Forwards the progress of the server's long operations to the connected programs.
class TAbonneNotificationsProgression : public TObjetInterfacable,
                                        public virtual INotificationsProgression {
  CALVANE_CLASSE(TAbonneNotificationsProgression, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotificationsProgression)

 public:
  explicit TAbonneNotificationsProgression(std::function<TRef<INotificationsProgression>()> ACible)
      : FCible(std::move(ACible)) {}
  void Detacher() { FCible = nullptr; }

  void Instancier(const TGUID& AIdentifiant, const std::string& ACaption,
                  TQSPatienceOptions AOptions) override {
    if (auto cible = Cible()) cible->Instancier(AIdentifiant, ACaption, AOptions);
  }
  void Liberer(const TGUID& AIdentifiant) override {
    if (auto cible = Cible()) cible->Liberer(AIdentifiant);
  }
  void Afficher(const TGUID& AIdentifiant) override {
    if (auto cible = Cible()) cible->Afficher(AIdentifiant);
  }
  void Masquer(const TGUID& AIdentifiant) override {
    if (auto cible = Cible()) cible->Masquer(AIdentifiant);
  }
  void SetChangeTitre(const TGUID& AIdentifiant, const std::string& ATexte) override {
    if (auto cible = Cible()) cible->SetChangeTitre(AIdentifiant, ATexte);
  }
  void SetTexteInfo(const TGUID& AIdentifiant, const std::string& ATexte) override {
    if (auto cible = Cible()) cible->SetTexteInfo(AIdentifiant, ATexte);
  }
  void SetValeur(const TGUID& AIdentifiant, uint32_t AValeur) override {
    if (auto cible = Cible()) cible->SetValeur(AIdentifiant, AValeur);
  }
  void SetValeurMin(const TGUID& AIdentifiant, uint32_t AValeurMin) override {
    if (auto cible = Cible()) cible->SetValeurMin(AIdentifiant, AValeurMin);
  }
  void SetValeurMax(const TGUID& AIdentifiant, uint32_t AValeurMax) override {
    if (auto cible = Cible()) cible->SetValeurMax(AIdentifiant, AValeurMax);
  }
  void Progresser(const TGUID& AIdentifiant, uint32_t AVariation) override {
    if (auto cible = Cible()) cible->Progresser(AIdentifiant, AVariation);
  }
  void SetOptions(const TGUID& AIdentifiant, TQSPatienceOptions AOptions) override {
    if (auto cible = Cible()) cible->SetOptions(AIdentifiant, AOptions);
  }

 private:
  TRef<INotificationsProgression> Cible() { return FCible ? FCible() : nullptr; }
  std::function<TRef<INotificationsProgression>()> FCible;
};

}  // namespace

TGestionAdministrationADistance::TGestionAdministrationADistance(
    TParametresAdministrationADistance AParametres)
    : FParametres(std::move(AParametres)) {
  const std::string identifiant = FParametres.ServiceNT ? FParametres.ServiceNT->Identifiant() : "";
  FNomTube = "\\\\.\\pipe\\QuelmSorbalint\\" + FParametres.TexteFamille + "\\" +
             FParametres.TexteComposant + "\\" + FParametres.TroisiemeTexte + "\\" + identifiant;
  FInterlocuteur = CreerInterlocuteurLocalServiceCommunication(
      0, CreerPointDAttacheServeurTubes(FNomTube), KTypeClientServeurs);
  FNom = FParametres.NomApplication;
  if (FParametres.Parametres) {
    TNoeudXml section;
    int32_t version = 0;
    bool depuisDefauts = false;
    if (FParametres.Parametres->ChercherElement(KSection, section, version, depuisDefauts) &&
        section) {
      FNom.clear();
      TXmlUtilitaire::GetNoeudTexte(FNom, section, "NOM");
      TXmlUtilitaire::GetNoeudTexte(FDescriptif, section, "DESCRIPTIF");
    }
  }
  MettreAJourDescriptionService();
  if (FParametres.SourceProgression) {
    FAbonneProgression = TRef<IInterface>(
        static_cast<INotificationsProgression*>(Creer<TAbonneNotificationsProgression>([this] {
                                                  return Notification<INotificationsProgression>();
                                                }).get()));
    FParametres.SourceProgression->Abonner(FAbonneProgression);
  }
}

TGestionAdministrationADistance::~TGestionAdministrationADistance() {
  if (FAbonneProgression) {
    FParametres.SourceProgression->Desabonner(FAbonneProgression);
    if (auto* abonne = dynamic_cast<TAbonneNotificationsProgression*>(
            Interroger<INotificationsProgression>(FAbonneProgression).get()))
      abonne->Detacher();
  }
  if (FInterlocuteur) {
    try {
      FInterlocuteur->SetActif(false);
    } catch (const std::exception&) {
    }
    FInterlocuteur->GestionnaireInvocateursMultiplesCS()->ViderListeProxies();
    FInterlocuteur->ListeProxies()->Vider();
  }
}

void TGestionAdministrationADistance::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  CreerServicesLocaux(*FInterlocuteur->ListeProxies());
  TRef<TRuzInvocateurService> invocateur = Creer<TRuzInvocateurService>(
      *FInterlocuteur, KTypeClientServeurs, kCleListeInvocateursMultiples);
  invocateur->SetAutorisationsSupplementaires(kFlagCleFixe);
  DefinirProxiesNotification(TRef<IInvocateurService>(invocateur.get()));
}

void TGestionAdministrationADistance::DefinirProxiesNotification(
    const TRef<IInvocateurService>& AInvocateur) {
  DeclarerProxyNotification<INotifieurCSMiseAJour>(AInvocateur);
  DeclarerProxyNotification<INotificationsProgression>(AInvocateur);
}

void TGestionAdministrationADistance::SurArretPourMaj() {
  if (TRef<INotifieurCSMiseAJour> notifieur = Notification<INotifieurCSMiseAJour>())
    notifieur->SurArretPourMiseAJour();
  TSingletonServiceNTQuelm::SignalerRaisonArret(RA_MiseAJour);
}

void TGestionAdministrationADistance::CreerServicesLocaux(TListeProxiesServicesInvocables& AListe) {
  FServices.push_back(TRef<IInterface>(
      TServiceInvocable::CreerService<TServiceAdministrationApplicatifServeurAS>(
          AListe, FParametres.TraitementsDifferes, FParametres.PolitiqueRapportErreur, this,
          FParametres.LectureJournalAdmin)
          .get()));
  FServices.push_back(
      TRef<IInterface>(TServiceInvocable::CreerService<TServiceASGestionUtilisateurs>(
                           AListe, FParametres.Utilisateurs, FParametres.JournalAdmin)
                           .get()));
}

std::string TGestionAdministrationADistance::NomTubeDeclaration(const TypeVersion& AVersion) const {
  return "\\\\.\\pipe\\QuelmSorbalint\\" + FParametres.TexteFamille + "\\" +
         FParametres.IdentifiantComposantAdministration + "\\" + FParametres.TroisiemeTexte + "\\" +
         Numero(AVersion, 0) + "." + Numero(AVersion, 1) + "." + Numero(AVersion, 2) + "." +
         Numero(AVersion, 3) + "\\Declaration";
}

void TGestionAdministrationADistance::DeclarerServeur(int32_t AOptions) {
  try {
    if (AOptions & KDeclarerActiverCanal) FInterlocuteur->SetActif(true);
    TypeVersion ancienne;
    if (AOptions & KDeclarerListe) ancienne = Enregistrer();
    if (AOptions & KDeclarerSignalerDemarrage) {
      std::vector<std::string> noms;
      if (!ancienne.Numeros.empty()) noms.push_back(NomTubeDeclaration(ancienne));
      noms.push_back(NomTubeDeclaration(FParametres.Version));
      SignalerDemarrage(std::move(noms));
    }
  } catch (const Exception& erreur) {
    if (FParametres.Journal)
      FParametres.Journal("Application", ChaineRessource(kSEchecDeclaration), erreur.Message());
  }
}

TypeVersion TGestionAdministrationADistance::Enregistrer() {
  TypeVersion ancienne;
  if (!FParametres.OuvrirListe) return ancienne;
  std::unique_ptr<TPersistanceInfosServeursAdministres> liste = FParametres.OuvrirListe();
  TypeInfosServeurAdministre infos;
  infos.NomTubeNomme = FNomTube;
  infos.Nom = FNom;
  infos.Descriptif = FDescriptif;
  infos.IdentifiantServiceWindows =
      FParametres.ServiceNT ? FParametres.ServiceNT->Identifiant() : "";
  infos.CheminCompletExe = CheminExecutable();
  infos.Version = FParametres.Version;
  infos.GUID = FParametres.IdentifiantInstallation;
  liste->AjouterInfosServeur(infos, ancienne);
  liste->MettreAJourVersionInstallation(infos.CheminCompletExe, FParametres.Version);
  return ancienne;
}

void TGestionAdministrationADistance::MettreAJourVersionInstallation() {
  if (!FParametres.OuvrirListe) return;
  FParametres.OuvrirListe()->MettreAJourVersionInstallation(CheminExecutable(),
                                                            FParametres.Version);
}

void TGestionAdministrationADistance::SignalerDemarrage(std::vector<std::string> ANomsTubes) {
  if (ANomsTubes.empty()) return;
  const std::string nom = ANomsTubes.front();
  ANomsTubes.erase(ANomsTubes.begin());
  if (!arborescence::Existe(CheminSocketTube(nom)))
    throw Exception("Aucune application d'administration n'écoute sur " + nom);
  TRef<IInterlocuteurLocalServiceCommunication> interlocuteur =
      CreerInterlocuteurLocalServiceCommunication(0, CreerPointDAttacheClientTube(nom),
                                                  KTypeClientServeurs);
  // The versions are told one after the other, the older first.
  TRef<TGestionAdministrationADistance> moi(this);
  auto suite = [moi, restants = std::move(ANomsTubes)] {
    try {
      moi->SignalerDemarrage(restants);
    } catch (const Exception& erreur) {
      if (moi->FParametres.Journal)
        moi->FParametres.Journal("Application", ChaineRessource(kSEchecDeclaration),
                                 erreur.Message());
    }
  };
  TRef<TAbonneInterlocuteurClientAdminServeur> abonne =
      Creer<TAbonneInterlocuteurClientAdminServeur>(
          interlocuteur, FParametres.DureeMaxSignalementMs, std::move(suite));
  interlocuteur->Abonnes()->Abonner(TRef<IInterface>(abonne.get()));
  interlocuteur->SetActif(true);
}

void TGestionAdministrationADistance::GetLibelles(std::string& ANom, std::string& ADescriptif) {
  ANom = FNom;
  ADescriptif = FDescriptif;
}

void TGestionAdministrationADistance::AffecterLibelles(const std::string& ANom,
                                                       const std::string& ADescriptif) {
  FNom = ANom;
  FDescriptif = ADescriptif;
  if (FParametres.Parametres) {
    TNoeudXml section;
    FParametres.Parametres->ObtenirElement(KSection, 1, section, true);
    TXmlUtilitaire::CreerNoeudTexte(section, "NOM", FNom);
    TXmlUtilitaire::CreerNoeudTexte(section, "DESCRIPTIF", FDescriptif);
    FParametres.Parametres->Sauver();
  }
  MettreAJourDescriptionService();
  Enregistrer();
}

std::string TGestionAdministrationADistance::DescriptionService(const std::string& ABase,
                                                                const std::string& ANom,
                                                                const std::string& ADescriptif) {
  const std::string nom(SansBlancs(ANom));
  const std::string descriptif(SansBlancs(ADescriptif));
  std::string libelle =
      !nom.empty() && !descriptif.empty() ? nom + " - " + descriptif : nom + descriptif;
  if (!libelle.empty()) libelle = " (" + libelle + ")";
  return ABase + libelle;
}

void TGestionAdministrationADistance::MettreAJourDescriptionService() {
  if (!FParametres.ServiceNT) return;
  const std::string identifiant = FParametres.ServiceNT->Identifiant();
  if (!TServiceControlManager::ServiceNTEstInstalle(identifiant)) return;
  TServiceControlManager::ChangerDescriptionServiceNT(
      identifiant, DescriptionService(FParametres.ServiceNT->Description(), FNom, FDescriptif));
}

void EnregistrerGestionAdministrationADistance() {
  static constexpr TChaineRessource kChaines[] = {kSEchecDeclaration};
  DeclarerChainesRessources(kChaines);
  EnregistrerServiceSignalerServeurAdministrable();
  EnregistrerNotifieurCSMiseAJour();
  EnregistrerNotificationsProgression();
}

}  // namespace calvane
