#include "transport/client/QsClientServeur.h"

#include <algorithm>

#include "foundation/erreurs/RuzException.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

std::string NomClasse(IInterface& AObjet) {
  TRef<IAvecMetaInfoClasse> avec = Interroger<IAvecMetaInfoClasse>(&AObjet);
  TRef<IMetaInfoClasse> meta = avec ? avec->GetMetaInfoClasse() : nullptr;
  return meta ? meta->GetNom() : std::string();
}

std::string Remplacer(std::string AModele, const std::string& APremier,
                      const std::string& ASecond) {
  for (const std::string* valeur : {&APremier, &ASecond})
    if (const size_t p = AModele.find("%s"); p != std::string::npos) AModele.replace(p, 2, *valeur);
  return AModele;
}

std::vector<uint8_t> OctetsDe(TMemoryStream& AFlux) {
  const std::string_view octets = AFlux.Octets();
  return {octets.begin(), octets.end()};
}

constexpr int32_t kDelaiMessageErreurSocket = 5000;

TypeEnsembleProtocoles Choisis(TypeEnsembleProtocoles AProtocoles) {
  if (AProtocoles.Vide()) return {TypeDefinitionProtocole::UDP, TypeDefinitionProtocole::TCP};
  return AProtocoles;
}

}  // namespace

TQsClientServeur::TQsClientServeur(std::unique_ptr<TCommunicationUdpClient> AUdp,
                                   std::unique_ptr<TCommunicationTcpClient> ATcp)
    : FUdp(AUdp ? std::move(AUdp) : std::make_unique<TCommunicationUdpClient>()),
      FTcp(ATcp ? std::move(ATcp) : std::make_unique<TCommunicationTcpClient>()) {
  for (int table = 0; table < 5; ++table)
    TListeNotificationsBU::De(static_cast<TypeGenreTableBU>(table)).Ajouter(&NotificationBU, this);
  LierUdp();
  LierTcp();
}

TQsClientServeur::~TQsClientServeur() {
  for (int table = 0; table < 5; ++table)
    TListeNotificationsBU::De(static_cast<TypeGenreTableBU>(table)).Retirer(&NotificationBU, this);
  // The transports' handlers point here: silence them before they close.
  FTcp->FSurConnexion = nullptr;
  FTcp->FSurDeconnexion = nullptr;
  FTcp->FSurDesactivation = nullptr;
  FUdp->FSurDesactivation = nullptr;
  FTcp->Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  FUdp->Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
}

void TQsClientServeur::NotificationBU(void* AObjet, TypeGenreModifBU AGenre, uint32_t AIdent,
                                      TypeGenreTableBU ATable) {
  static_cast<TQsClientServeur*>(AObjet)->TraiterChangementBaseUtilisateurs(AGenre, AIdent, ATable);
}

void TQsClientServeur::TraiterChangementBaseUtilisateurs(TypeGenreModifBU AGenre, uint32_t AIdent,
                                                         TypeGenreTableBU ATable) {
  TEvenementChangementBaseUtilisateurs evenement{ATable, AGenre, AIdent};
  Declencher(evenement);
}

void TQsClientServeur::SetGenreApplication(TypeGenreProcess AGenre) {
  FUdp->FGenreApplication = AGenre;
  FTcp->FGenreApplication = AGenre;
}

void TQsClientServeur::SetGenreProduit(TypeProduitQuelmSorbalint AProduit) {
  FUdp->FGenreProduit = AProduit;
  FTcp->FGenreProduit = AProduit;
}

void TQsClientServeur::SetNomApplication(const std::string& ANom) {
  FUdp->FNomApplication = ANom;
  FTcp->FNomApplication = ANom;
}

void TQsClientServeur::SetPortDistantUdp(const std::string& APort) {
  if (FPremierPortDistantUdp.empty()) FPremierPortDistantUdp = APort;
  FUdp->SetPortDistant(APort);
}

void TQsClientServeur::SetPortDistantTcp(const std::string& APort) {
  if (FPremierPortDistantTcp.empty()) FPremierPortDistantTcp = APort;
  FTcp->FPortDistant = APort;
}

void TQsClientServeur::ReinitialiserPorts() {
  FUdp->FPortLocal = "0";
  FUdp->SetPortDistant("0");
  FTcp->FPortDistant = "0";
}

void TQsClientServeur::LierUdp() {
  FUdp->FSurActivation = [this](TCommunicationIp&) {
    TEvenementChangementActivationUdp evenement{true};
    Declencher(evenement);
  };
  FUdp->FSurDesactivation = [this](TCommunicationIp&) {
    TEvenementChangementActivationUdp evenement{false};
    Declencher(evenement);
  };
  FUdp->FExecuterOrdreReseau = [this](const TCommunicationIp::TypeAdresse& AAdresse,
                                      const TypeInfosEchange& AInfos, const std::string& ANom,
                                      int32_t AAutorisations, int32_t AInterlocuteur,
                                      std::vector<uint8_t> AOctets) {
    ExecutionOrdreUdp(AAdresse, AInfos, ANom, AAutorisations, AInterlocuteur, std::move(AOctets));
  };
  FUdp->FOnReceptionReponseOrdre = [this](const TCommunicationIp::TypeAdresse&,
                                          const TypeInfosEchange& AInfos, const std::string& ANom,
                                          const std::vector<uint8_t>& AOctets) {
    ReceptionReponseUdp(AInfos, ANom, AOctets);
  };
}

void TQsClientServeur::LierTcp() {
  FTcp->FSurActivation = [this](TCommunicationIp&) {
    if (FSurActivationTcp) FSurActivationTcp();
    TEvenementChangementActivationTcp evenement{true};
    Declencher(evenement);
  };
  FTcp->FSurDesactivation = [this](TCommunicationIp&) { TraiterDesactivationTcp(); };
  FTcp->FSurConnexion = [this](TCommunicationTcpClient&, int32_t AIdent, int32_t AServeur) {
    TraiterConnexion(AIdent, AServeur);
  };
  FTcp->FSurDeconnexion = [this](TCommunicationTcpClient&, int32_t AIdent, int32_t AServeur) {
    TraiterDeconnexion(AIdent, AServeur);
  };
  FTcp->FSurCommunicationPrete = [this](int32_t ALocal, int32_t ADirect, int32_t AServeur,
                                        int32_t AReserve) {
    TraiterCommunicationPrete(ALocal, ADirect, AServeur, AReserve);
  };
  FTcp->FOnDeconnexionApplicatif = [this](TCommunicationIp&, int32_t AIdent,
                                          TypeModeDeconnexionApplicatif ACause, double ADate) {
    TraiterDeconnexionApplicatif(AIdent, ACause, ADate);
  };
  FTcp->FSurErreurSocket = [this](int ACode, TypeEvenementErreurSocket AEvenement) {
    SignalerErreurSocket(ACode, AEvenement);
  };
  FTcp->FExecuterOrdreReseau = [this](const TCommunicationIp::TypeAdresse&,
                                      const TypeInfosEchange& AInfos, const std::string& ANom,
                                      int32_t AAutorisations, int32_t AInterlocuteur,
                                      std::vector<uint8_t> AOctets) {
    ExecutionOrdreTcp(AInfos, ANom, AAutorisations, AInterlocuteur, std::move(AOctets));
  };
  FTcp->FOnReceptionReponseOrdre = [this](const TCommunicationIp::TypeAdresse&,
                                          const TypeInfosEchange& AInfos, const std::string& ANom,
                                          const std::vector<uint8_t>& AOctets) {
    ReceptionReponseTcp(AInfos, ANom, AOctets);
  };
}

void TQsClientServeur::TraiterDesactivationTcp() {
  FReponseRecue = true;
  if (FSurDesactivationTcp) FSurDesactivationTcp();
  TEvenementChangementActivationTcp evenement{false};
  Declencher(evenement);
}

void TQsClientServeur::TraiterConnexion(int32_t AIdentConnexion, int32_t AIdentServeur) {
  if (FSurConnexionServeur) FSurConnexionServeur(AIdentConnexion);
  TEvenementConnexionServeur evenement{true, AIdentConnexion, AIdentServeur};
  Declencher(evenement);
}

void TQsClientServeur::TraiterDeconnexion(int32_t AIdentConnexion, int32_t AIdentServeur) {
  FTcp->DeverrouillerMaJBase(false);
  FOrdresEnAttente.clear();
  FOrdreEnCours = false;
  FReponseRecue = true;
  if (FSurDeconnexionServeur) FSurDeconnexionServeur(AIdentConnexion);
  TEvenementDeconnexionServeur evenement{false, AIdentConnexion, AIdentServeur};
  Declencher(evenement);
}

void TQsClientServeur::TraiterDeconnexionApplicatif(int32_t AIdentConnexion,
                                                    TypeModeDeconnexionApplicatif ACause,
                                                    double ADate) {
  if (FSurDeconnexionApplicatif) FSurDeconnexionApplicatif(AIdentConnexion, ACause);
  TEvenementDeconnexionApplicatif evenement{AIdentConnexion, ACause, ADate};
  Declencher(evenement);
}

void TQsClientServeur::TraiterCommunicationPrete(int32_t ALocal, int32_t ADirect, int32_t AServeur,
                                                 int32_t AReserve) {
  TEvenementIdentConnexionAttribue attribue{ALocal, ADirect, AServeur, AReserve};
  Declencher(attribue);
  if (FSurIdentConnexionAttribue) FSurIdentConnexionAttribue(ADirect);
  TEvenementCommunicationTcpPrete prete{ALocal, ADirect, AServeur, AReserve};
  Declencher(prete);
}

const char* TQsClientServeur::TexteEvenementErreurSocket(TypeEvenementErreurSocket AEvenement) {
  switch (AEvenement) {
    case TypeEvenementErreurSocket::EES_General:
      return "Erreur générale";
    case TypeEvenementErreurSocket::EES_Envoi:
      return "Erreur d'envoi";
    case TypeEvenementErreurSocket::EES_Reception:
      return "Erreur de lecture";
    case TypeEvenementErreurSocket::EES_Connexion:
    case TypeEvenementErreurSocket::EES_Resolution:
      return "Connexion impossible";
    case TypeEvenementErreurSocket::EES_Deconnexion:
      return "Erreur fermeture de connexion";
    case TypeEvenementErreurSocket::EES_Acceptation:
      return "Problème acceptation connexion cliente";
  }
  return "Erreur inconnue";
}

std::string TQsClientServeur::MessageErreurSocket(TypeEvenementErreurSocket AEvenement,
                                                  const std::string& APoste) {
  return Remplacer("Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").",
                   TexteEvenementErreurSocket(AEvenement), APoste) +
         "\r\nVérifier les paramètres de communication et l'état des applications.";
}

void TQsClientServeur::SignalerErreurSocket(int ACode, TypeEvenementErreurSocket AEvenement) {
  const std::string poste = FTcp->FAdresseDistant;
  if (FSurErreurSocket) {
    FSurErreurSocket(ACode, AEvenement);
  } else if (AEvenement != TypeEvenementErreurSocket::EES_Deconnexion) {
    // The platform's socket is already closed after an error.
    MessageTemporise(MessageErreurSocket(AEvenement, poste), "", kDelaiMessageErreurSocket,
                     KGenreMessageErreur, KBoutonsOK, false);
  }
  // Whoever handled it, the connection's listeners (its trace among them) hear of the error.
  TEvenementErreurSocketTCP evenement{AEvenement, ACode, 0, std::string(), poste};
  Declencher(evenement);
}

void TQsClientServeur::ActiverCommunications(TypeContexteActivation AContexte, bool AForcer) {
  AContexte.Protocoles = Choisis(AContexte.Protocoles);
  const bool udp = AContexte.Protocoles.Contient(TypeDefinitionProtocole::UDP);
  const bool tcp = AContexte.Protocoles.Contient(TypeDefinitionProtocole::TCP);
  if (!(udp && !FUdp->Actif()) && !(tcp && !FTcp->Actif())) return;
  try {
    if (!AForcer) {
      TEvenementQueryActivation requete{AContexte};
      Declencher(requete);
    }
    TEvenementChangementActivation avant{TypeGenreChangementActivation::ECA_Pre, true};
    Declencher(avant);
    const bool udpOk = !udp || FUdp->Activer(true);
    bool tcpOk = udpOk;
    if (udpOk && tcp) {
      tcpOk = FTcp->Activer(true);
      if (!tcpOk && udp) FUdp->Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
    }
    if (udpOk && tcpOk) {
      TEvenementChangementActivation apres{TypeGenreChangementActivation::ECA_Post, true};
      Declencher(apres);
    }
  } catch (...) {
    FTcp->Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
    FUdp->Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
    throw;
  }
}

void TQsClientServeur::DesactiverCommunications(TypeContexteDesactivation AContexte, bool AForcer) {
  AContexte.Protocoles = Choisis(AContexte.Protocoles);
  const bool udp = AContexte.Protocoles.Contient(TypeDefinitionProtocole::UDP);
  const bool tcp = AContexte.Protocoles.Contient(TypeDefinitionProtocole::TCP);
  if (!(udp && FUdp->Actif()) && !(tcp && FTcp->Actif())) return;
  if (!AForcer) {
    TEvenementQueryDesactivation requete{AContexte};
    Declencher(requete);
  }
  TEvenementChangementActivation avant{TypeGenreChangementActivation::ECA_Pre, false};
  Declencher(avant);
  if (udp) FUdp->Desactiver(AContexte.Motif, true);
  if (tcp) FTcp->Desactiver(AContexte.Motif, true);
  TEvenementChangementActivation apres{TypeGenreChangementActivation::ECA_Post, false};
  Declencher(apres);
}

std::vector<uint8_t> TQsClientServeur::SerialiserOrdre(TOrdreReseau& AOrdre,
                                                       bool AReponseAttendue) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  if (AOrdre.FInterlocuteur)
    formateur.SetContexte(AOrdre.FInterlocuteur->GetContexteSerialisation());
  formateur.EcrireBoolean(AReponseAttendue);
  formateur.EcrireObjet(static_cast<IInterface*>(&AOrdre), TFSModeRequete::Format());
  return OctetsDe(flux);
}

void TQsClientServeur::EnvoyerOrdreReseauSynchrone(TypeDefinitionProtocole AProtocole,
                                                   const TypeInfosEchange& AInfosEchange,
                                                   TRef<IErreur>& AErreur, int32_t AAutorisations,
                                                   TOrdreReseau& AOrdre) {
  AErreur.Reset();
  if (ApplicationTerminee()) return;
  const int32_t interlocuteur = AOrdre.FInterlocuteur ? AOrdre.FInterlocuteur->Identifiant() : 0;
  const std::string nom = NomClasse(AOrdre);
  TEvenementDebugAvantEnvoiOrdreSynchrone debug{nom, &AOrdre};
  Declencher(debug);
  const auto attente = std::find_if(FOrdresEnAttente.begin(), FOrdresEnAttente.end(),
                                    [](const TInfosOrdreEnAttente& AInfos) {
                                      return AInfos.FMode == TypeModeEnvoiOrdre::MEO_Synchrone;
                                    });
  if (attente != FOrdresEnAttente.end() || FOrdreEnCours) {
    const std::string premier = attente != FOrdresEnAttente.end() ? attente->FNomOrdre : "????";
    AErreur = Creer<TErreur>(Remplacer(kMessageConflit, premier, nom));
    return;
  }
  struct TFin {
    TQsClientServeur& FClient;
    ~TFin() {
      FClient.FOrdreEnCours = false;
      FClient.FReponse.reset();
    }
  } fin{*this};
  TCommunicationIp& transport = AProtocole == TypeDefinitionProtocole::UDP
                                    ? static_cast<TCommunicationIp&>(*FUdp)
                                    : static_cast<TCommunicationIp&>(*FTcp);
  // An order sent on a closed link is never answered: waiting for it would hold every order
  // and every state of the connection after it.
  if (!transport.Actif()) throw Exception(kMessagePerteConnexion);
  FOrdreEnCours = true;
  if (GererOrdresEnAttente()) FOrdresEnAttente.push_back({TypeModeEnvoiOrdre::MEO_Synchrone, nom});
  FReponse.reset();
  transport.EnvoyerOrdreReseau(AInfosEchange, nom, AAutorisations, interlocuteur,
                               SerialiserOrdre(AOrdre, true));
  if (transport.Actif() && !Attendre())
    throw Exception(Remplacer(
        kMessageDelaiDepasse, nom,
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(FDelaiMaxOrdre).count())));
  if (!FReponse) throw Exception(kMessagePerteConnexion);
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(FReponse->data()), FReponse->size()));
  TBinaryFormatter formateur(flux);
  if (AOrdre.FInterlocuteur)
    formateur.SetContexte(AOrdre.FInterlocuteur->GetContexteSerialisation());
  std::string recu;
  formateur.LireString(recu);
  if (recu == nom) {
    TFSModeReponse::Format().DeserialiserInterface(AOrdre, formateur);
    AErreur = Interroger<IErreur>(AOrdre.FResultat);
    return;
  }
  flux.SetPosition(0);
  std::unique_ptr<TOrdreReseau> autre =
      formateur.LireInstance<TOrdreReseau>(TFSModeReponse::Format());
  if (!autre)
    throw Exception("Réponse inattendue du serveur \"" + recu + "\" au lieu de \"" + nom + "\"");
  autre->FInterlocuteur = AOrdre.FInterlocuteur;
  autre->ExecuterLocalement();
}

bool TQsClientServeur::ApplicationTerminee() {
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  return !boucle || boucle->Termine();
}

bool TQsClientServeur::Attendre() {
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  if (!boucle) throw Exception("Pas de boucle principale pour attendre l'ordre");
  FReponseRecue = false;
  bool echu = false;
  const auto minuterie = boucle->DemarrerMinuterie(FDelaiMaxOrdre, false, [&echu] { echu = true; });
  try {
    while (!FReponseRecue && !echu && !boucle->Termine()) boucle->TraiterUnEvenement(true);
  } catch (...) {
    boucle->ArreterMinuterie(minuterie);
    throw;
  }
  boucle->ArreterMinuterie(minuterie);
  return FReponseRecue || !echu;
}

void TQsClientServeur::EnvoyerOrdreReseauAsynchrone(TypeDefinitionProtocole AProtocole,
                                                    const TypeInfosEchange& AInfosEchange,
                                                    TRef<IErreur>& AErreur, int32_t AAutorisations,
                                                    TOrdreReseau& AOrdre) {
  AErreur.Reset();
  const int32_t interlocuteur = AOrdre.FInterlocuteur ? AOrdre.FInterlocuteur->Identifiant() : 0;
  const std::string nom = NomClasse(AOrdre);
  TCommunicationIp& transport = AProtocole == TypeDefinitionProtocole::UDP
                                    ? static_cast<TCommunicationIp&>(*FUdp)
                                    : static_cast<TCommunicationIp&>(*FTcp);
  if (!transport.Actif()) {
    AErreur = Creer<TErreur>(kMessagePerteConnexion);
    return;
  }
  if (GererOrdresEnAttente() && AOrdre.FReponseAttendue)
    FOrdresEnAttente.push_back({TypeModeEnvoiOrdre::MEO_Asynchrone, nom});
  transport.EnvoyerOrdreReseau(AInfosEchange, nom, AAutorisations, interlocuteur,
                               SerialiserOrdre(AOrdre, AOrdre.FReponseAttendue));
}

void TQsClientServeur::RecevoirReponseSynchrone(const std::vector<uint8_t>& AOctets) {
  FReponse = std::make_unique<std::vector<uint8_t>>(AOctets);
  FReponseRecue = true;
}

void TQsClientServeur::ReceptionReponseTcp(const TypeInfosEchange&, const std::string&,
                                           const std::vector<uint8_t>& AOctets) {
  ReceptionReponse(AOctets);
}

void TQsClientServeur::ReceptionReponseUdp(const TypeInfosEchange&, const std::string&,
                                           const std::vector<uint8_t>& AOctets) {
  ReceptionReponse(AOctets);
}

void TQsClientServeur::ReceptionReponse(const std::vector<uint8_t>& AOctets) {
  if (FOrdresEnAttente.empty()) {
    // Without a list of pending orders, a reply can only be the synchronous one.
    if (!GererOrdresEnAttente() && FOrdreEnCours) return RecevoirReponseSynchrone(AOctets);
    throw Exception("Réponse reçue sans ordre en attente");
  }
  const TInfosOrdreEnAttente entree = FOrdresEnAttente.front();
  FOrdresEnAttente.pop_front();
  if (entree.FMode == TypeModeEnvoiOrdre::MEO_Synchrone) return RecevoirReponseSynchrone(AOctets);
  TMemoryStream flux(
      std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
  TBinaryFormatter formateur(flux);
  std::unique_ptr<TOrdreReseau> ordre =
      formateur.LireInstance<TOrdreReseau>(TFSModeReponse::Format());
  if (ordre) ordre->TraiterReponseAsynchrone();
}

void TQsClientServeur::ExecutionOrdreTcp(const TypeInfosEchange& AInfosEchange,
                                         const std::string& ANom, int32_t AAutorisations,
                                         int32_t AInterlocuteur, std::vector<uint8_t> AOctets) {
  ExecuterOrdreTcp(AInfosEchange, ANom, AAutorisations, AInterlocuteur, AOctets, true);
}

void TQsClientServeur::ExecutionOrdreUdp(const TCommunicationIp::TypeAdresse& AAdresse,
                                         const TypeInfosEchange& AInfosEchange,
                                         const std::string& ANom, int32_t AAutorisations,
                                         int32_t AInterlocuteur, std::vector<uint8_t> AOctets) {
  ExecuterOrdreUdp(AAdresse, AInfosEchange, ANom, AAutorisations, AInterlocuteur, AOctets);
}

bool TQsClientServeur::ExecuterOrdreTcp(const TypeInfosEchange& AInfosEchange,
                                        const std::string& ANom, int32_t AAutorisations,
                                        int32_t AInterlocuteur, const std::vector<uint8_t>& AOctets,
                                        bool AInterceptionPermise) {
  if (AInterceptionPermise &&
      IntercepterOrdre(AInfosEchange, ANom, AAutorisations, AInterlocuteur, AOctets))
    return true;
  const TypeInfosEchange expediteur{AInfosEchange.IdentConnexion, TypeGenreEchange::GE_Unique};
  ExecuterOrdre(
      [&](const std::string& ANomReponse, std::vector<uint8_t> AReponse) {
        FTcp->RepondreOrdreReseau(expediteur, ANomReponse, AReponse);
      },
      AInfosEchange, AInterlocuteur, AOctets);
  return true;
}

bool TQsClientServeur::ExecuterOrdreUdp(const TCommunicationIp::TypeAdresse& AAdresse,
                                        const TypeInfosEchange& AInfosEchange, const std::string&,
                                        int32_t, int32_t AInterlocuteur,
                                        const std::vector<uint8_t>& AOctets) {
  ExecuterOrdre(
      [&](const std::string& ANomReponse, std::vector<uint8_t> AReponse) {
        if (const TypeServeurIP* serveur = FUdp->ServeurParAdresse(AAdresse))
          FUdp->RepondreOrdreReseau(
              TCommunicationUdpClient::AuDestinataire(serveur->IdentConnexion), ANomReponse,
              AReponse);
      },
      AInfosEchange, AInterlocuteur, AOctets);
  return true;
}

void TQsClientServeur::ExecuterOrdre(
    const std::function<void(const std::string&, std::vector<uint8_t>)>& ARepondre,
    const TypeInfosEchange& AInfosEchange, int32_t AInterlocuteur,
    const std::vector<uint8_t>& AOctets) {
  TRef<IGestionnaireInterlocuteurs> gestionnaire =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>();
  TRef<IInterlocuteur> interlocuteur =
      gestionnaire ? gestionnaire->GetInterlocuteur(AInterlocuteur) : nullptr;
  if (!interlocuteur) return;
  bool reponseAttendue = !GererOrdresEnAttente();
  const auto repondre = [&](IInterface& AReponse) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    formateur.SetContexte(interlocuteur->GetContexteSerialisation());
    formateur.EcrireObjet(&AReponse, TFSModeReponse::Format());
    ARepondre(NomClasse(AReponse), OctetsDe(flux));
  };
  try {
    TMemoryStream flux(
        std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()));
    TBinaryFormatter formateur(flux);
    formateur.SetContexte(interlocuteur->GetContexteSerialisation());
    uint8_t drapeau = reponseAttendue;
    formateur.LireBoolean(drapeau);
    reponseAttendue = drapeau != 0;
    std::unique_ptr<TOrdreReseau> ordre =
        formateur.LireInstance<TOrdreReseau>(TFSModeRequete::Format());
    if (!ordre) throw Exception("Ordre réseau absent");
    ordre->FInterlocuteur = interlocuteur;
    ordre->FIdentConnexion = AInfosEchange.IdentConnexion;
    AvantExecutionOrdre(*ordre);
    try {
      ordre->ExecuterLocalement();
    } catch (...) {
      ApresExecutionOrdre(*ordre);
      throw;
    }
    ApresExecutionOrdre(*ordre);
    if (reponseAttendue) {
      try {
        repondre(*ordre);
      } catch (const std::exception& e) {
        TRef<TOrdreDeclencherException> exception = Creer<TOrdreDeclencherException>(e);
        repondre(*exception);
      }
    }
  } catch (const std::exception& e) {
    if (reponseAttendue) {
      TRef<TOrdreDeclencherException> exception = Creer<TOrdreDeclencherException>(e);
      repondre(*exception);
    }
    if (EstArretServeurNecessaire(e)) throw;
  }
}

}  // namespace calvane
