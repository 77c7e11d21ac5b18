#include "shared/communication/InterlocuteurServiceCommunication.h"

#include "foundation/erreurs/RuzException.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "shared/communication/EntiersCanal.h"
#include "shared/communication/ReglagesCommunication.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IAbonneInterlocuteurServiceCommunication,
                                        CALVANE_METHODES_IAbonneInterlocuteurServiceCommunication)

namespace {

constexpr std::string_view kFormatIncorrect = "Les données reçues ont un format incorrect";
constexpr std::string_view kCanalFerme = "Le canal de communication a été fermé.";
constexpr std::string_view kFermetureNegociee = "Fermeture négociée du canal de communication.";

TOctets PayloadMessageCanal(const TOctets& AMessage) {
  return TOctets(AMessage.begin() + kTailleEnteteMessageCanal, AMessage.end());
}

void AjouterTexte(std::string& ATextes, const std::string& ATexte) {
  if (!ATextes.empty()) ATextes += "\r\n";
  ATextes += ATexte;
}

// Waits for the reply of one call on one channel.
class TParamAppelSynchroneInvocationService
    : public TAbonneServiceCommunication,
      public virtual IParamAppelSynchroneServiceCommunication {
  CALVANE_CLASSE(TParamAppelSynchroneInvocationService, TAbonneServiceCommunication)
  CALVANE_INTERFACES(TAbonneServiceCommunication, IParamAppelSynchroneServiceCommunication)

 public:
  TParamAppelSynchroneInvocationService(TypeCanal ACanal, int32_t ANumeroAppel, TOctets& AReponse,
                                        TRef<IAbonneInterlocuteurServiceCommunication> AAbonnes,
                                        TRef<IInterlocuteur> AInterlocuteur)
      : FCanal(ACanal),
        FNumeroAppel(ANumeroAppel),
        FReponse(AReponse),
        FAbonnes(std::move(AAbonnes)),
        FInterlocuteur(std::move(AInterlocuteur)) {}

  void DeclPtrAttenteTerminee(bool* APtr) override {
    FPtrAttenteTerminee = APtr;
    if (APtr) FAbonnes->SurDebutAttenteAppelSynchrone(FInterlocuteur, FNumeroAppel);
  }

  void AttenteTerminee() override {
    if (FPtrAttenteTerminee) {
      Terminer();
      throw EAbort("L'attente a été interrompue avant que le processus distant réponde.");
    }
    if (FErreur) {
      if (FInterrompu) throw EAbort(FErreurs);
      throw Exception(FErreurs);
    }
    if (FCanal == kCanalAucun) throw Exception(std::string(kCanalFerme));
  }

  void SurReceptionDonnees(uint64_t ACanal, TOctets& ADonnees) override {
    if (!Concerne(ACanal) || !MessageCanalCorrect(ADonnees) ||
        DirectionMessageCanal(ADonnees) != 1 || NumeroAppelMessageCanal(ADonnees) != FNumeroAppel)
      return;
    FReponse = PayloadMessageCanal(ADonnees);
    ADonnees.clear();
    Terminer();
  }

  void SurFermetureCanal(uint64_t ACanal) override {
    if (!Concerne(ACanal)) return;
    FCanal = kCanalAucun;
    Terminer();
  }

  void SurDiffusionParametre(uint64_t ACanal, TRef<IInterface> AParametre) override {
    if (!Concerne(ACanal)) return;
    TRef<IDemandeInterruptionAppelSynchrone> demande =
        Interroger<IDemandeInterruptionAppelSynchrone>(AParametre);
    if (!demande || demande->NumeroAppel() != FNumeroAppel) return;
    FErreur = true;
    FInterrompu = true;
    AjouterTexte(FErreurs, demande->Message());
    Terminer();
  }

  void SurErreur(uint64_t ACanal, const std::string& AMessage) override {
    if (!Concerne(ACanal)) return;
    FErreur = true;
    AjouterTexte(FErreurs, AMessage);
  }

 private:
  bool Concerne(uint64_t ACanal) const { return FPtrAttenteTerminee && ACanal == FCanal; }

  void Terminer() {
    *FPtrAttenteTerminee = true;
    FPtrAttenteTerminee = nullptr;
    FAbonnes->SurFinAttenteAppelSynchrone(FInterlocuteur, FNumeroAppel);
  }

  bool* FPtrAttenteTerminee = nullptr;
  TypeCanal FCanal;
  int32_t FNumeroAppel;
  TOctets& FReponse;
  bool FErreur = false;
  bool FInterrompu = false;
  std::string FErreurs;
  TRef<IAbonneInterlocuteurServiceCommunication> FAbonnes;
  TRef<IInterlocuteur> FInterlocuteur;
};

}  // namespace

TOctets ConstruireMessageCanal(uint32_t AFlags, int32_t ANumeroAppel, uint8_t ADirection,
                               const TGUID& AIdentifiant, const TOctets& APayload) {
  TOctets message;
  message.reserve(kTailleEnteteMessageCanal + APayload.size());
  EcrireEntierCanal(message, kGenreMessageCanal);
  EcrireEntierCanal(message, AFlags);
  EcrireEntierCanal(message, static_cast<uint32_t>(ANumeroAppel));
  EcrireEntierCanal(message, static_cast<uint32_t>(APayload.size()));
  message.push_back(ADirection);
  const std::array<uint8_t, 16> identifiant = AIdentifiant.Octets();
  message.insert(message.end(), identifiant.begin(), identifiant.end());
  message.insert(message.end(), 3, 0);
  message.insert(message.end(), APayload.begin(), APayload.end());
  return message;
}

bool MessageCanalCorrect(const TOctets& AMessage) {
  return AMessage.size() >= kTailleEnteteMessageCanal &&
         LireEntierCanal(AMessage, 0) == kGenreMessageCanal &&
         uint64_t{LireEntierCanal(AMessage, 12)} + kTailleEnteteMessageCanal == AMessage.size() &&
         AMessage[16] <= 1;
}

uint32_t FlagsMessageCanal(const TOctets& AMessage) {
  return LireEntierCanal(AMessage, 4);
}

int32_t NumeroAppelMessageCanal(const TOctets& AMessage) {
  return static_cast<int32_t>(LireEntierCanal(AMessage, 8));
}

uint8_t DirectionMessageCanal(const TOctets& AMessage) {
  return AMessage[16];
}

// --- shared data ---

TDonneesPartageesInterlocuteursServiceCommunication::
    TDonneesPartageesInterlocuteursServiceCommunication(uint32_t ATypeDeClient,
                                                        const TGUID& AIdentifiant,
                                                        std::shared_ptr<TPointDAttacheTubes> APoint)
    : FTypeDeClient(ATypeDeClient),
      FIdentifiant(AIdentifiant),
      FService(CreerPossede<TServiceCommunication>()),
      FAbonnes(TInvocateurMultiple::CreerPourInterface<IAbonneInterlocuteurServiceCommunication>()),
      FChiffreurFixe(CleFixeCommunication()) {
  FService->SetPointDAttache(std::move(APoint));
}

TDonneesPartageesInterlocuteursServiceCommunication::
    ~TDonneesPartageesInterlocuteursServiceCommunication() = default;

TChiffreurAES128::TypeCle TDonneesPartageesInterlocuteursServiceCommunication::GetCleChiffrement() {
  if (!FChiffreurSession) FChiffreurSession = std::make_unique<TChiffreurAES128>();
  return FChiffreurSession->GetCle();
}

void TDonneesPartageesInterlocuteursServiceCommunication::SetCleChiffrement(
    const TChiffreurAES128::TypeCle& ACle) {
  FChiffreurSession = std::make_unique<TChiffreurAES128>(ACle);
}

const TChiffreurAES128& TDonneesPartageesInterlocuteursServiceCommunication::Chiffreur(
    uint32_t AFlags) {
  if (AFlags & kFlagCleFixe) return FChiffreurFixe;
  if (!FChiffreurSession) throw Exception("Clé de chiffrement non définie.");
  return *FChiffreurSession;
}

TOctets TDonneesPartageesInterlocuteursServiceCommunication::Chiffrer(const TOctets& ADonnees,
                                                                      uint32_t AFlags) {
  return Chiffreur(AFlags).Chiffrer(ADonnees);
}

TOctets TDonneesPartageesInterlocuteursServiceCommunication::Dechiffrer(const TOctets& ADonnees,
                                                                        uint32_t AFlags) {
  const TChiffreurAES128& chiffreur = Chiffreur(AFlags);
  try {
    return chiffreur.Dechiffrer(ADonnees);
  } catch (const ErreurCrypto&) {
    throw Exception("Erreur de déchiffrement.");
  }
}

// --- remote interlocutor ---

TInterlocuteurDistantServiceCommunication::TInterlocuteurDistantServiceCommunication(
    TInterlocuteurLocalServiceCommunication& ALocal,
    TRef<TDonneesPartageesInterlocuteursServiceCommunication> ADonnees, TypeCanal ACanal)
    : TInterlocuteurDistant(ALocal.Identifiant()),
      FLocal(&ALocal),
      FDonnees(std::move(ADonnees)),
      FCanal(ACanal) {
  FContexteSerialisation = ALocal.GetContexteSerialisation();
}

TInterlocuteurDistantServiceCommunication::~TInterlocuteurDistantServiceCommunication() {
  if (FCanal != kCanalAucun)
    FDonnees->ServiceCommunication().FermerCanal(
        FCanal, "Fermeture du canal de communication car il n'est plus référencé.");
}

void TInterlocuteurDistantServiceCommunication::Connecter() {
  FDonnees->ServiceCommunication().Abonnes()->Abonner(
      TRef<IAbonneServiceCommunication>(static_cast<IAbonneServiceCommunication*>(this)));
  FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
  FGestionnaire = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
  FInvocateur =
      Creer<TRuzInvocateurService>(*this, FDonnees->TypeDeClient(), kCleListeProxiesPropre);
  try {
    RecupererProxiesDistants(*FListeProxies, FInvocateur, FGestionnaire.get());
  } catch (...) {
    if (FCanal != kCanalAucun) FermerEtDeconnecter("Échec de la récupération des proxies.");
    throw;
  }
  if (FCanal == kCanalAucun) {
    FGestionnaire->ViderListeProxies();
    FListeProxies->Vider();
    return;
  }
  FLocal->GestionnaireInvocateursMultiplesCS()->AbonnerProxies(*FGestionnaire,
                                                               apiProxyDelencheInvocateur);
}

void TInterlocuteurDistantServiceCommunication::Deconnecter() {
  TRef<IInterface> garde(static_cast<IInterlocuteur*>(this));
  const bool connecte = FCanal != kCanalAucun || FLocal;
  FCanal = kCanalAucun;
  if (!connecte) return;
  FDonnees->ServiceCommunication().Abonnes()->Desabonner(
      TRef<IAbonneServiceCommunication>(static_cast<IAbonneServiceCommunication*>(this)));
  FDonnees->Diffuseur()->SurDeconnexion(TRef<IInterlocuteur>(this));
  if (FLocal && FGestionnaire)
    FLocal->GestionnaireInvocateursMultiplesCS()->DesabonnerProxies(*FGestionnaire);
  if (FGestionnaire) FGestionnaire->ViderListeProxies();
  if (FListeProxies) FListeProxies->Vider();
  if (FInvocateur) FInvocateur->Detacher();
  FLocal.Reset();
}

void TInterlocuteurDistantServiceCommunication::FermerEtDeconnecter(const std::string& ARaison) {
  if (FCanal != kCanalAucun) FDonnees->ServiceCommunication().FermerCanal(FCanal, ARaison);
  Deconnecter();
}

void TInterlocuteurDistantServiceCommunication::Invoquer(const TGUID& ACleListe,
                                                         const TGUID& AService, int32_t AMethode,
                                                         TOctets& AParametres, TOctets& AAnnexes,
                                                         TOctets& AResultat) {
  if (ACleListe == kCleListeInvocateursMultiples) {
    TInterlocuteur::Invoquer(ACleListe, AService, AMethode, AParametres, AAnnexes, AResultat);
    return;
  }
  if (!FLocal) throw Exception(std::string(kCanalFerme));
  FLocal->Invoquer(ACleListe, AService, AMethode, AParametres, AAnnexes, AResultat);
}

void TInterlocuteurDistantServiceCommunication::EnvoyerRequete(TOctets& ADonnees, uint32_t AFlags,
                                                               int32_t ANumeroAppel) {
  TOctets chiffre = FDonnees->Chiffrer(ADonnees, AFlags);
  ADonnees.clear();
  TOctets message =
      ConstruireMessageCanal(AFlags, ANumeroAppel, 0, FDonnees->Identifiant(), chiffre);
  FDonnees->ServiceCommunication().EnvoyerDonnees(
      FCanal, message, (AFlags & kFlagFermetureNegociee) ? -1 : ANumeroAppel);
}

void TInterlocuteurDistantServiceCommunication::TransmettreDonnees(TOctets& ADonnees,
                                                                   uint32_t AFlags,
                                                                   TOctets& AReponse,
                                                                   bool AAsynchrone) {
  AReponse.clear();
  if (FCanal == kCanalAucun) throw Exception(std::string(kCanalFerme));
  if (AAsynchrone) {
    EnvoyerRequete(ADonnees, AFlags, 0);
    return;
  }
  TServiceCommunication& service = FDonnees->ServiceCommunication();
  const int32_t numero = service.NumeroAppelSuivant();
  TOctets reponseChiffree;
  TRef<IParamAppelSynchroneServiceCommunication> attente =
      Creer<TParamAppelSynchroneInvocationService>(
          FCanal, numero, reponseChiffree, FDonnees->Diffuseur(), TRef<IInterlocuteur>(this));
  service.Abonnes()->Abonner(attente);
  try {
    EnvoyerRequete(ADonnees, AFlags, numero);
    service.Attendre(attente, 0, (AFlags & kFlagAttenteFinApplication) != 0);
  } catch (...) {
    service.Abonnes()->Desabonner(attente);
    throw;
  }
  service.Abonnes()->Desabonner(attente);
  AReponse = FDonnees->Dechiffrer(reponseChiffree, AFlags);
}

void TInterlocuteurDistantServiceCommunication::InterrompreAppelSynchrone(
    int32_t ANumeroAppel, const std::string& AMessage) {
  FDonnees->ServiceCommunication().DiffuserParametre(
      FCanal, Creer<TDemandeInterruptionAppelSynchrone>(ANumeroAppel, AMessage));
}

TOctets TInterlocuteurDistantServiceCommunication::DechiffrerRequete(const TOctets& APayload,
                                                                     uint32_t AFlags) {
  TOctets requete = FDonnees->Dechiffrer(APayload, AFlags);
  if (AFlags & kFlagCleFixe) {
    // The flag only says which key the sender used; the method decides whether
    // that key is enough.
    TGUID cle, service;
    int32_t methode = 0;
    if (LireEnteteRequete(requete, cle, service, methode) &&
        (AutorisationsMethodeLocale(service, methode) & kFlagCleFixe) == 0)
      throw Exception("La méthode appelée exige la clé de session.");
  }
  return requete;
}

void TInterlocuteurDistantServiceCommunication::SurReceptionDonnees(uint64_t ACanal,
                                                                    TOctets& ADonnees) {
  if (ACanal != FCanal || FCanal == kCanalAucun) return;
  TRef<IInterface> garde(static_cast<IInterlocuteur*>(this));
  try {
    if (!MessageCanalCorrect(ADonnees)) throw Exception(std::string(kFormatIncorrect));
    if (DirectionMessageCanal(ADonnees) == 1) return;
    const uint32_t flags = FlagsMessageCanal(ADonnees);
    const int32_t numero = NumeroAppelMessageCanal(ADonnees);
    const TOctets payload = PayloadMessageCanal(ADonnees);
    ADonnees.clear();
    TOctets requete = DechiffrerRequete(payload, flags);
    TOctets reponse;
    ExecuterRequete(requete, reponse);
    if (flags & kFlagFermetureNegociee) {
      FermerEtDeconnecter(std::string(kFermetureNegociee));
      return;
    }
    if (numero == 0 || FCanal == kCanalAucun) return;
    TOctets message = ConstruireMessageCanal(0, numero, 1, FDonnees->Identifiant(),
                                             FDonnees->Chiffrer(reponse, flags));
    FDonnees->ServiceCommunication().EnvoyerDonnees(FCanal, message, numero);
  } catch (const std::exception& e) {
    ADonnees.clear();
    FermerEtDeconnecter(e.what());
    if (EstArretServeurNecessaire(e)) throw;
  }
}

void TInterlocuteurDistantServiceCommunication::SurEnvoiDonnees(uint64_t ACanal,
                                                                int32_t ANumeroAppel) {
  if (ACanal == FCanal && FCanal != kCanalAucun && ANumeroAppel == -1)
    FermerEtDeconnecter(std::string(kFermetureNegociee));
}

void TInterlocuteurDistantServiceCommunication::SurFermetureCanal(uint64_t ACanal) {
  if (ACanal == FCanal && FCanal != kCanalAucun) Deconnecter();
}

// --- local interlocutor ---

TInterlocuteurLocalServiceCommunication::TInterlocuteurLocalServiceCommunication(
    int32_t AIdentifiant, const TGUID& AIdentifiantDonnees, uint32_t ATypeDeClient,
    std::shared_ptr<TPointDAttacheTubes> APointDAttache)
    : TInterlocuteur(AIdentifiant) {
  FListeProxies = std::make_unique<TListeProxiesServicesInvocables>();
  FGestionnaire = std::make_unique<TGestionnaireInvocateursMultiplesCS>();
  FServiceProxies =
      TServiceInvocable::CreerService<TServiceGestionProxies>(*FListeProxies, FGestionnaire.get());
  FDonnees = Creer<TDonneesPartageesInterlocuteursServiceCommunication>(
      ATypeDeClient, AIdentifiantDonnees, std::move(APointDAttache));
}

TInterlocuteurLocalServiceCommunication::~TInterlocuteurLocalServiceCommunication() {
  try {
    SetActif(false);
  } catch (...) {
  }
  FCanaux.clear();
}

void TInterlocuteurLocalServiceCommunication::InvoquerADistance(
    const TGUID& ACleListe, const TGUID& AService, int32_t AMethode, TOctets& AParametres,
    TOctets& AAnnexes, uint32_t AFlags, bool AAsynchrone, TOctets& AResultat) {
  AResultat.clear();
  if (AAsynchrone) {
    const auto canaux = FCanaux;
    for (const auto& [canal, distant] : canaux) {
      TOctets parametres = AParametres, annexes = AAnnexes, resultat;
      distant->InvoquerADistance(ACleListe, AService, AMethode, parametres, annexes, AFlags, true,
                                 resultat);
    }
  }
  AParametres.clear();
  AAnnexes.clear();
}

void TInterlocuteurLocalServiceCommunication::SetActif(bool AActif) {
  TServiceCommunication& service = FDonnees->ServiceCommunication();
  if (AActif) {
    if (service.GetActif()) return;
    AbonnerServiceCommunication(
        TRef<IAbonneServiceCommunication>(static_cast<IAbonneServiceCommunication*>(this)));
  }
  service.SetActif(AActif);
}

void TInterlocuteurLocalServiceCommunication::Demarrer() {
  TServiceCommunication& service = FDonnees->ServiceCommunication();
  if (service.GetActif()) return;
  AbonnerServiceCommunication(
      TRef<IAbonneServiceCommunication>(static_cast<IAbonneServiceCommunication*>(this)));
  service.Demarrer();
}

std::vector<TRef<IInterlocuteur>> TInterlocuteurLocalServiceCommunication::TableauInterlocuteurs() {
  std::vector<TRef<IInterlocuteur>> tableau;
  for (const auto& [canal, distant] : FCanaux) tableau.emplace_back(distant.get());
  return tableau;
}

void TInterlocuteurLocalServiceCommunication::AbonnerServiceCommunication(
    const TRef<IAbonneServiceCommunication>& AAbonne) {
  FDonnees->ServiceCommunication().Abonnes()->Abonner(AAbonne);
}

void TInterlocuteurLocalServiceCommunication::DesabonnerServiceCommunication(
    const TRef<IAbonneServiceCommunication>& AAbonne) {
  FDonnees->ServiceCommunication().Abonnes()->Desabonner(AAbonne);
}

void TInterlocuteurLocalServiceCommunication::SurOuvertureCanal(uint64_t ACanal) {
  TRef<TInterlocuteurDistantServiceCommunication> distant =
      Creer<TInterlocuteurDistantServiceCommunication>(*this, FDonnees, ACanal);
  try {
    distant->Connecter();
    if (distant->Canal() == kCanalAucun) return;
    FCanaux[ACanal] = distant;
    FDonnees->Diffuseur()->SurConnexion(TRef<IInterlocuteur>(distant.get()));
  } catch (const std::exception& e) {
    FDonnees->ServiceCommunication().FermerCanal(ACanal, e.what());
    distant->Deconnecter();
  }
}

void TInterlocuteurLocalServiceCommunication::SurFermetureCanal(uint64_t ACanal) {
  FCanaux.erase(ACanal);
}

void TInterlocuteurLocalServiceCommunication::SurTrace(const std::string& AMessage) {
  FDonnees->Diffuseur()->SurTrace(AMessage);
}

void TInterlocuteurLocalServiceCommunication::SurErreur(uint64_t ACanal,
                                                        const std::string& AMessage) {
  TRef<IInterlocuteur> distant;
  if (const auto it = FCanaux.find(ACanal); it != FCanaux.end()) distant = it->second.get();
  FDonnees->Diffuseur()->SurErreur(distant, AMessage);
}

void TInterlocuteurLocalServiceCommunication::SurArret() {
  DesabonnerServiceCommunication(
      TRef<IAbonneServiceCommunication>(static_cast<IAbonneServiceCommunication*>(this)));
}

TRef<IInterlocuteurLocalServiceCommunication> CreerInterlocuteurLocalServiceCommunication(
    int32_t AIdentifiant, std::shared_ptr<TPointDAttacheTubes> APointDAttache,
    uint32_t ATypeDeClient) {
  return Creer<TInterlocuteurLocalServiceCommunication>(
      AIdentifiant, TGUID::Depuis("{7ADC2E09-730C-4963-8A5E-92A1C1D75FB8}"), ATypeDeClient,
      std::move(APointDAttache));
}

void EnregistrerInterlocuteurServiceCommunication() {
  EnregistrerServiceCommunication();
  TRegistreInterfacesInvocables::Enregistrer(IAbonneInterlocuteurServiceCommunication::Table());
}

}  // namespace calvane
