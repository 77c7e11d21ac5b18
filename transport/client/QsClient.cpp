#include "transport/client/QsClient.h"

#include <array>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/objet/ObjetSerialisable.h"
#include "foundation/texte/ChaineCourte.h"
#include "shared/application/InformationApplication.h"
#include "transport/chiffrement/ChiffreurClientServeur.h"

namespace calvane {

namespace {

uint32_t LireCardinalQs(const uint8_t* AOctets) {
  return static_cast<uint32_t>(AOctets[0]) | static_cast<uint32_t>(AOctets[1]) << 8 |
         static_cast<uint32_t>(AOctets[2]) << 16 | static_cast<uint32_t>(AOctets[3]) << 24;
}

// The session key text of a deciphered TypeChaineCourte60; nothing when its
// length does not fit.
bool LireCleSession(const std::vector<uint8_t>& AOctets, std::string& ACle) {
  if (AOctets.size() != TQsClient::kTailleCleSession) return false;
  const uint16_t longueur = static_cast<uint16_t>(AOctets[0] | AOctets[1] << 8);
  if (longueur > 60) return false;
  char16_t caracteres[60];
  for (size_t i = 0; i < 60; ++i)
    caracteres[i] = static_cast<char16_t>(AOctets[2 + 2 * i] | AOctets[3 + 2 * i] << 8);
  try {
    ACle = ChaineCourteVersChaine(longueur, caracteres, 60);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool ClasseConnue(const std::string& ANom) {
  TVerrouMetaInfo verrou;
  return static_cast<bool>(TSingletonMetaInfo::GetMetaInfoParNom(ANom));
}

// Whether the order class of that name changes the base.
bool EstCommandeModification(const std::string& ANom) {
  TRef<IInstanciateurObjetSerialisable> instanciateur;
  {
    TVerrouMetaInfo verrou;
    instanciateur =
        Interroger<IInstanciateurObjetSerialisable>(TSingletonMetaInfo::GetMetaInfoParNom(ANom));
  }
  return instanciateur &&
         static_cast<bool>(Interroger<ICommandeModification>(instanciateur->Instancier(true)));
}

bool Compatible(TypeCompatibiliteApplications ACompatibilite) {
  return ACompatibilite != TypeCompatibiliteApplications::CA_MiseAJourObligatoire &&
         ACompatibilite != TypeCompatibiliteApplications::CA_VersionsIncompatibles &&
         ACompatibilite != TypeCompatibiliteApplications::CA_ApplicationsIncompatibles;
}

// The authorisations the users-base downloads travel with.
constexpr int32_t kAutorisationsBaseUtilisateurs = 2;

TRef<IGestionUtilisateurConnecte> UtilisateurConnecte() {
  return TSingletonDictionnaireExtensions::Extension<IGestionUtilisateurConnecte>();
}

TRef<IBaseUtilisateursReseau> BaseUtilisateurs() {
  return TSingletonDictionnaireExtensions::Extension<IBaseUtilisateursReseau>();
}

}  // namespace

TQsClient::TQsClient(std::unique_ptr<TCommunicationUdpClient> AUdp,
                     std::unique_ptr<TCommunicationTcpClient> ATcp)
    : TQsClientServeur(std::move(AUdp), std::move(ATcp)) {
  TCommunicationTcpClient& tcp = *FTcp;
  tcp.DefinirOrdreReseau(CM_REPONDRE_IDENTIFICATION, "CM_REPONDRE_IDENTIFICATION",
                         kTailleMinReponseIdentification, kTailleMaxReponseIdentification,
                         [this](const TCommunicationIp::TypeAdresse&, const TypeInfosEchange&,
                                uint32_t, const uint8_t* AOctets, uint32_t ATaille) {
                           TraiterReponseIdentification(AOctets, ATaille);
                           return true;
                         });
  tcp.DefinirOrdreReseau(CM_REPONDRE_AUTHENTIFICATION, "CM_REPONDRE_AUTHENTIFICATION",
                         kTailleMinReponseAuthentification, kTailleMaxReponseAuthentification,
                         [this](const TCommunicationIp::TypeAdresse&, const TypeInfosEchange&,
                                uint32_t, const uint8_t* AOctets, uint32_t ATaille) {
                           TraiterReponseAuthentification(AOctets, ATaille);
                           return true;
                         });
  tcp.DefinirOrdreReseau(CM_REPONDRE_LOGIN, "CM_REPONDRE_LOGIN", 2, 2,
                         [this](const TCommunicationIp::TypeAdresse&, const TypeInfosEchange&,
                                uint32_t, const uint8_t* AOctets, uint32_t ATaille) {
                           TraiterReponseLogin(AOctets, ATaille);
                           return true;
                         });
  tcp.DefinirOrdreReseau(CM_RECONNEXION, "CM_RECONNEXION", 0, 0,
                         [this](const TCommunicationIp::TypeAdresse&, const TypeInfosEchange&,
                                uint32_t, const uint8_t*, uint32_t) {
                           Identifier(IdentConnexion(), FModeLogin, FLogin, FMotDePasse,
                                      FLoginEtendu, FMotDePasseEtendu);
                           return true;
                         });
  tcp.FOnReceptionDebutRequete = [this](int32_t AEmetteur) {
    TEvenementAvantExecutionRequete evenement{AEmetteur};
    try {
      Declencher(evenement);
    } catch (const std::exception&) {
    }
  };
  tcp.FOnReceptionFinRequete = [this](int32_t AEmetteur) {
    TEvenementApresExecutionRequete evenement{AEmetteur};
    try {
      Declencher(evenement);
    } catch (const std::exception&) {
    }
  };
  const auto host = [this](TypeDefinitionProtocole AProtocole) {
    return [this, AProtocole](TCommunicationIp&, int32_t AIdent,
                              const TCommunicationIp::TypeAdresse& AAdresse,
                              const TEnvoiHostServeur& AHost) {
      return TraiterHostServeur(AProtocole, AIdent, AAdresse, AHost);
    };
  };
  tcp.FOnReceptionHostServeur = host(TypeDefinitionProtocole::TCP);
  FUdp->FOnReceptionHostServeur = host(TypeDefinitionProtocole::UDP);
  tcp.FOnRemplirInfosHostClient = [this](TCommunicationIp&, int32_t, TEnvoiHostClient& AHost) {
    RemplirHostClient(AHost);
  };
  FUdp->FSurChangementServeursPresents = [this](TCommunicationUdpClient&) {
    try {
      TEvenementChangementServeursPresents evenement;
      Declencher(evenement);
      if (FSurChangementServeursPresents) FSurChangementServeursPresents();
    } catch (const std::exception&) {
    }
  };
  FUdp->FSurMauvaisFormatEchangeDonnees = [this](const TCommunicationIp::TypeAdresse& AAdresse,
                                                 const std::string& AIdentite,
                                                 const std::string& ARaison) {
    try {
      TEvenementMauvaisFormatEchangeDonnees evenement{AAdresse, AIdentite, ARaison};
      Declencher(evenement);
    } catch (const std::exception&) {
    }
  };
  tcp.FSurMauvaisFormatEchangeDonnees = [this](const TCommunicationIp::TypeAdresse& AAdresse,
                                               const std::string&, const std::string& ARaison) {
    try {
      if (FSurTrameRejetee) FSurTrameRejetee(AAdresse, ARaison);
    } catch (const std::exception&) {
    }
  };
  tcp.FOnMaJBaseVerrouillee = [this] { TraiterVerrouillageMaJBase(); };
  tcp.FOnDeverrouillageMaJBase = [this](bool AJouerCommandes) {
    TraiterDeverrouillageMaJBase(AJouerCommandes);
  };
}

TQsClient::~TQsClient() {
  // The transports close after this part is gone: their events stay here.
  FUdp->FSurChangementServeursPresents = nullptr;
  FUdp->FSurMauvaisFormatEchangeDonnees = nullptr;
  FUdp->FOnReceptionHostServeur = nullptr;
  FTcp->FOnReceptionHostServeur = nullptr;
  FTcp->FSurMauvaisFormatEchangeDonnees = nullptr;
  FTcp->FOnMaJBaseVerrouillee = nullptr;
  FTcp->FOnDeverrouillageMaJBase = nullptr;
}

void TQsClient::ReinitialiserPorts() {
  TQsClientServeur::ReinitialiserPorts();
  if (!FPremierPortDistantUdp.empty()) FUdp->SetPortDistant(FPremierPortDistantUdp);
  if (!FPremierPortDistantTcp.empty()) FTcp->FPortDistant = FPremierPortDistantTcp;
}

TypeVersion TQsClient::VersionApplication() {
  TRef<IInformationApplication> information = InformationApplication();
  return information ? information->Version() : TypeVersion{};
}

void TQsClient::RemplirHostClient(TEnvoiHostClient& AHost) {
  AHost.FGenreProcess = FTcp->FGenreApplication;
  AHost.FGenreProduit = FTcp->FGenreProduit;
  AHost.FNomApplication = FTcp->FNomApplication;
  AHost.FVersion = VersionApplication();
  AHost.FStrVersion = AHost.FVersion.EnChaine();
  AHost.FPaysDeDistribution = TypePaysDistribution::FRANCE;
}

TypeCompatibiliteApplications TQsClient::VerifierCompatibilite(
    const TEnvoiHostServeur& AHost, TypeModeDeconnexionApplicatif& ACause) {
  ACause = TypeModeDeconnexionApplicatif::MDA_Aucun;
  if (FSurVerifierCompatibilite) return FSurVerifierCompatibilite(AHost, ACause);
  if (AHost.FGenreProduit != FTcp->FGenreProduit) {
    ACause = TypeModeDeconnexionApplicatif::MDA_ProduitsIncompatibles;
    return TypeCompatibiliteApplications::CA_ApplicationsIncompatibles;
  }
  const TypeVersion locale = VersionApplication();
  if (TypeVersion::Comparer(locale, AHost.FVersion) == 0)
    return TypeCompatibiliteApplications::CA_MiseAJourInutile;
  if (TypeVersion::Comparer(TypeVersion(locale, 3), TypeVersion(AHost.FVersion, 3)) != 0) {
    ACause = TypeModeDeconnexionApplicatif::MDA_ProduitsIncompatibles;
    return TypeCompatibiliteApplications::CA_MiseAJourObligatoire;
  }
  return TypeCompatibiliteApplications::CA_MiseAJourPossible;
}

bool TQsClient::TraiterHostServeur(TypeDefinitionProtocole AProtocole, int32_t AIdentConnexion,
                                   const TCommunicationIp::TypeAdresse& AAdresse,
                                   const TEnvoiHostServeur& AHost) {
  const bool tcp = AProtocole == TypeDefinitionProtocole::TCP;
  if (tcp && AIdentConnexion != IdentConnexion()) return true;
  FIdentServeurDonnees = static_cast<int32_t>(AHost.FIdentServeurDonnees);
  TypeModeDeconnexionApplicatif cause = TypeModeDeconnexionApplicatif::MDA_Aucun;
  const TypeCompatibiliteApplications compatibilite = VerifierCompatibilite(AHost, cause);
  if (tcp) {
    if (compatibilite != TypeCompatibiliteApplications::CA_ApplicationsIncompatibles) {
      TEvenementMettreAJour miseAJour{AHost, compatibilite, false};
      Declencher(miseAJour);
      if (miseAJour.AMiseAJourReussie) return false;
    }
    if (compatibilite == TypeCompatibiliteApplications::CA_MiseAJourObligatoire ||
        compatibilite == TypeCompatibiliteApplications::CA_VersionsIncompatibles ||
        compatibilite == TypeCompatibiliteApplications::CA_ApplicationsIncompatibles) {
      TEvenementVersionServeurIncompatible incompatible{AHost, cause};
      Declencher(incompatible);
      TypeContexteDesactivation contexte;
      contexte.Motif = TypeModeDeconnexionApplicatif::MDA_VersionsIncompatibles;
      DesactiverCommunications(contexte, true);
      return false;
    }
  } else if (TypeServeurIP* serveur = FUdp->ServeurParAdresse(AAdresse)) {
    serveur->VersionCompatible = compatibilite;
    serveur->CauseIncompatibilite = cause;
    // Only a server this program can work with is worth a connection.
    if (!FConnexionAutomatique || !Compatible(compatibilite)) return true;
    FTcp->FPortDistant = std::to_string(AHost.FPortTCP);
    FTcp->FAdresseDistant = serveur->Adresse;
    try {
      TypeContexteActivation contexte;
      contexte.Protocoles = {TypeDefinitionProtocole::TCP};
      ActiverCommunications(contexte, false);
    } catch (const std::exception&) {
      return true;  // refused: the discovery goes on
    }
    FUdp->Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, false);
    return false;
  }
  try {
    TEvenementReceptionHostServeur evenement{AProtocole, AHost, AIdentConnexion};
    Declencher(evenement);
    return !FSurReceptionHostServeur || FSurReceptionHostServeur(AHost);
  } catch (const std::exception&) {
    return true;
  }
}

void TQsClient::Identifier(int32_t AIdentConnexion, TypeModeDeLogin AModeLogin,
                           const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                           const TypeLoginChiffre& ALoginEtendu,
                           const TypeMotDePasseChiffre& AMotDePasseEtendu) {
  if (MemoriserIdentifiants(AIdentConnexion)) {
    FModeLogin = AModeLogin;
    FLogin = ALogin;
    FMotDePasse = AMotDePasse;
    FLoginEtendu = ALoginEtendu;
    FMotDePasseEtendu = AMotDePasseEtendu;
  }
  FTcp->DemanderIdentification(AIdentConnexion, AModeLogin, ALogin, ALoginEtendu);
}

void TQsClient::DemanderLogin(int32_t AIdentConnexion, TypeStatutConnection AStatut) {
  FTcp->DemanderLogin(static_cast<uint32_t>(FIdentServeurDonnees), AIdentConnexion,
                      static_cast<uint8_t>(AStatut));
}

void TQsClient::Deloguer(int32_t AIdentConnexion) {
  FTcp->AnnulerLogin(AIdentConnexion != 0 ? AIdentConnexion : IdentConnexion());
}

void TQsClient::ConnecterServeur(const std::string& AAdresse, const std::string& APort) {
  FUdp->Desactiver(TypeModeDeconnexionApplicatif::MDA_Silencieux, true);
  FTcp->FAdresseDistant = AAdresse;
  FTcp->FPortDistant = APort;
  TypeContexteActivation contexte;
  contexte.Protocoles = {TypeDefinitionProtocole::TCP};
  ActiverCommunications(contexte, false);
}

void TQsClient::ReporterReponseLogin(const TEvenementReponseLogin& AReponse) {
  try {
    if (FSurReponseLogin) FSurReponseLogin(AReponse);
    TEvenementReponseLogin evenement = AReponse;
    Declencher(evenement);
  } catch (const std::exception&) {
  }
}

void TQsClient::TraiterReponseIdentification(const uint8_t* AOctets, uint32_t ATaille) {
  // Answers of 32 bytes or fewer carry no challenge.
  if (ATaille <= 32) return;
  const uint8_t resultat = AOctets[28];
  if (resultat == 3) {
    ReporterReponseLogin({IdentConnexion(), 0, 0, 0, TypeStatutConnection::NonAutorise,
                          TypeResultatReponseLogin::LoginInconnu});
    return;
  }
  if (resultat != 0) return;
  FGenreUtilisateur = AOctets[0];
  FIdentUtilisateur = LireCardinalQs(AOctets + 4);
  FIdentEtendu = LireCardinalQs(AOctets + 8);
  FLogin.FModeComparaison = LireCardinalQs(AOctets + 12);
  FMotDePasse.FModeComparaison = LireCardinalQs(AOctets + 16);
  FLoginEtendu.FModeComparaison = LireCardinalQs(AOctets + 20);
  FMotDePasseEtendu.FModeComparaison = LireCardinalQs(AOctets + 24);
  const std::vector<uint8_t> bloc(AOctets + 30, AOctets + ATaille);
  std::vector<uint8_t> clair;
  TypeChallenge challenge{};
  // A challenge that does not decipher is sent as zeros: the server refuses it.
  if (TChiffreurClientServeur(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu)
          .TryDechiffrer(bloc, clair) &&
      clair.size() == challenge.size())
    std::copy(clair.begin(), clair.end(), challenge.begin());
  FTcp->DemanderAuthentification(IdentConnexion(), challenge, FLogin, FMotDePasse, FLoginEtendu,
                                 FMotDePasseEtendu);
}

void TQsClient::TraiterReponseAuthentification(const uint8_t* AOctets, uint32_t ATaille) {
  const uint8_t resultat = AOctets[0];
  const TEvenementReponseLogin refus{IdentConnexion(),
                                     0,
                                     0,
                                     0,
                                     TypeStatutConnection::NonAutorise,
                                     TypeResultatReponseLogin::MotDePasseIncorrect};
  if (resultat == 2) return ReporterReponseLogin(refus);
  if (resultat != 0) return;
  // A block reaching beyond the answer, one that does not decipher, or an
  // empty key text fails the login: going on would encipher under a key that
  // anyone can compute.
  const uint32_t longueur = LireCardinalQs(AOctets + 168);
  std::string cle;
  std::vector<uint8_t> clair;
  if (longueur > ATaille - 172 ||
      !TChiffreurClientServeur(FLogin, FMotDePasse, FLoginEtendu, FMotDePasseEtendu)
           .TryDechiffrer(std::vector<uint8_t>(AOctets + 172, AOctets + 172 + longueur), clair) ||
      !LireCleSession(clair, cle) || cle.empty())
    return ReporterReponseLogin(refus);
  TypeInfosFluxDonnees flux;
  flux.Chiffrer(cle);
  FTcp->SetInfosFlux(flux);
  DemanderLogin(IdentConnexion(), FStatutDemande);
}

void TQsClient::TraiterReponseLogin(const uint8_t* AOctets, uint32_t ATaille) {
  if (ATaille != 2) return;
  const auto statut = static_cast<TypeStatutConnection>(AOctets[0]);
  const auto resultat = static_cast<TypeResultatReponseLogin>(AOctets[1]);
  FCauseEchecLogin.clear();
  if (resultat == TypeResultatReponseLogin::LoginOk) {
    bool recus = false;
    try {
      recus = DemanderInfosUtilisateurs();
    } catch (const std::exception& e) {
      FCauseEchecLogin = e.what();
    }
    if (!recus) {
      // Without its users the server cannot check who logs in on its spaces: the login fails.
      // The data server is told so by whoever hears of the refusal, once.
      if (FCauseEchecLogin.empty()) FCauseEchecLogin = "?";
      FCauseEchecLogin =
          "Téléchargement de la base des utilisateurs impossible : " + FCauseEchecLogin;
      if (!FSurReponseLogin) {
        try {
          Deloguer(IdentConnexion());
        } catch (const std::exception&) {
        }
      }
      return ReporterReponseLogin({IdentConnexion(), 0, 0, 0, TypeStatutConnection::NonAutorise,
                                   TypeResultatReponseLogin::ConnexionRefusee});
    }
  }
  // Without a manager of the connected user, the login is still reported.
  if (TRef<IGestionUtilisateurConnecte> utilisateur = UtilisateurConnecte())
    utilisateur->SetInfos(IdentConnexion(), FIdentServeurDonnees,
                          static_cast<int32_t>(FIdentEtendu), FIdentUtilisateur, FIdentEtendu != 0,
                          statut, static_cast<int32_t>(FIdentEtendu));
  try {
    TEvenementChangementStatut changement{statut};
    Declencher(changement);
  } catch (const std::exception&) {
  }
  if (FSurReponseLogin)
    ReporterReponseLogin(
        {IdentConnexion(), FGenreUtilisateur, FIdentUtilisateur, FIdentEtendu, statut, resultat});
}

bool TQsClient::DemanderInfosUtilisateurs() {
  // An ending application sends nothing: there is nothing to read.
  if (ApplicationTerminee()) return false;
  TRef<TCommandeRecupererBaseUtilisateurs> commande =
      Creer<TCommandeRecupererBaseUtilisateurs>(TypeContenuBaseUtilisateurs::CBU_Utilisateurs);
  TRef<IErreur> erreur;
  EnvoyerOrdreReseauSynchrone(TypeDefinitionProtocole::TCP, FTcp->DuClientOuAuClient(0), erreur,
                              kAutorisationsBaseUtilisateurs, *commande);
  if (erreur || commande->FResultat) {
    const TRef<IResultat> echec = erreur ? TRef<IResultat>(erreur.get()) : commande->FResultat;
    FCauseEchecLogin = echec->GetMessage();
    return false;
  }
  if (TRef<IBaseUtilisateursReseau> base = BaseUtilisateurs())
    base->Lire(TypeContenuBaseUtilisateurs::CBU_Utilisateurs, commande->FFlux);
  return true;
}

bool TQsClient::DemanderInfosProfilsServeurs() {
  if (ApplicationTerminee()) return false;
  TRef<IBaseUtilisateursReseau> base = BaseUtilisateurs();
  if (base) base->Reinitialiser();
  TRef<TCommandeRecupererBaseUtilisateurs> commande =
      Creer<TCommandeRecupererBaseUtilisateurs>(TypeContenuBaseUtilisateurs::CBU_ProfilsServeurs);
  TRef<IErreur> erreur;
  EnvoyerOrdreReseauSynchrone(TypeDefinitionProtocole::TCP, FTcp->DuClientOuAuClient(0), erreur,
                              kAutorisationsBaseUtilisateurs, *commande);
  if (erreur || commande->FResultat) return false;
  if (base) base->Lire(TypeContenuBaseUtilisateurs::CBU_ProfilsServeurs, commande->FFlux);
  return true;
}

void TQsClient::TraiterDesactivationTcp() {
  FOrdresEnAttente.clear();
  TQsClientServeur::TraiterDesactivationTcp();
}

void TQsClient::ExecutionOrdreTcp(const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                                  int32_t AAutorisations, int32_t AInterlocuteur,
                                  std::vector<uint8_t> AOctets) {
  if (!ClasseConnue(ANom)) return;
  const int32_t moi = IdentConnexion();
  switch (AInfosEchange.Genre) {
    case TypeGenreEchange::GE_Unique:
      if (AInfosEchange.IdentConnexion != moi) return;
      break;
    case TypeGenreEchange::GE_TousConnectesSauf:
    case TypeGenreEchange::GE_TousLoguesSauf:
      if (AInfosEchange.IdentConnexion == moi) return;
      break;
    case TypeGenreEchange::GE_TousConnectes:
    case TypeGenreEchange::GE_TousLogues:
    case TypeGenreEchange::GE_TousLoguesAvecBasePublieeDemandee:
      break;
    default:
      return;
  }
  ExecuterOrdreTcp(AInfosEchange, ANom, AAutorisations, AInterlocuteur, AOctets, true);
}

void TQsClient::ExecutionOrdreUdp(const TCommunicationIp::TypeAdresse& AAdresse,
                                  const TypeInfosEchange& AInfosEchange, const std::string& ANom,
                                  int32_t AAutorisations, int32_t AInterlocuteur,
                                  std::vector<uint8_t> AOctets) {
  if (AInfosEchange.Genre != TypeGenreEchange::GE_Unique ||
      AInfosEchange.IdentConnexion != IdentConnexion() || !ClasseConnue(ANom))
    return;
  ExecuterOrdreUdp(AAdresse, AInfosEchange, ANom, AAutorisations, AInterlocuteur, AOctets);
}

void TQsClientDonnees::TraiterVerrouillageMaJBase() {
  FCommandesModification = std::make_unique<std::vector<TBufferCommandeModification>>();
}

bool TQsClientDonnees::IntercepterOrdre(const TypeInfosEchange& AInfosEchange,
                                        const std::string& ANom, int32_t AAutorisations,
                                        int32_t AInterlocuteur,
                                        const std::vector<uint8_t>& AOctets) {
  if (!FCommandesModification || !FTcp->GetMaJBaseVerrouillee() || !EstCommandeModification(ANom))
    return false;
  FCommandesModification->push_back({AInfosEchange, ANom, AAutorisations, AInterlocuteur, AOctets});
  return true;
}

void TQsClientDonnees::TraiterDeverrouillageMaJBase(bool AJouerCommandes) {
  const std::unique_ptr<std::vector<TBufferCommandeModification>> commandes =
      std::move(FCommandesModification);
  if (!AJouerCommandes || !commandes) return;
  for (const TBufferCommandeModification& commande : *commandes) {
    try {
      ExecuterOrdreTcp(commande.FInfosEchange, commande.FNomOrdre, commande.FAutorisationsSpeciales,
                       commande.FIdentifiantInterlocuteur, commande.FParametre, false);
    } catch (const std::exception&) {
      // One failed command does not keep the others from running.
    }
  }
}

void TQsClientDonnees::RemplirHostClient(TEnvoiHostClient& AHost) {
  if (FSurRemplirHostClient) FSurRemplirHostClient(AHost);
  TQsClient::RemplirHostClient(AHost);
}

void TQsClientDonnees::Deloguer(int32_t AIdentConnexion) {
  TQsClient::Deloguer(AIdentConnexion);
  FTcp->SetInfosFlux({});
  if (TRef<IGestionUtilisateurConnecte> utilisateur = UtilisateurConnecte()) utilisateur->Vider();
  TEvenementChangementStatut changement{TypeStatutConnection::NonAutorise};
  Declencher(changement);
}

void TQsClientDonnees::TraiterDeconnexionApplicatif(int32_t AIdentConnexion,
                                                    TypeModeDeconnexionApplicatif ACause,
                                                    double ADate) {
  FTcp->Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  TQsClient::TraiterDeconnexionApplicatif(AIdentConnexion, ACause, ADate);
}

}  // namespace calvane
