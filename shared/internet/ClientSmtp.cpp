#include "shared/internet/ClientSmtp.h"

#include <algorithm>
#include <cctype>

#include "foundation/texte/Format.h"
#include "foundation/texte/Traceur.h"
#include "platform/crypto/EffacementSecret.h"
#include "platform/reseau/SocketTcp.h"
#include "platform/texte/Encodages.h"
#include "platform/tls/SessionTLS.h"
#include "shared/internet/Certificat.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

constexpr size_t KTailleLecture = 65536;
// A reply longer than this is not an SMTP reply.
constexpr size_t KTailleMaximaleReponse = 1 << 20;
// Reads wait in slices so that an interruption is seen promptly; with a waiter,
// shorter ones, between which the main thread handles its messages.
constexpr int32_t KTrancheAttenteMs = 100;
constexpr int32_t KTrancheAttenteAsynchroneMs = 10;

bool CommencePar(std::string_view ATexte, std::string_view ADebut) {
  return ATexte.substr(0, ADebut.size()) == ADebut;
}

std::string EnMinuscules(std::string_view ATexte) {
  std::string resultat(ATexte);
  for (char& c : resultat) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return resultat;
}

}  // namespace

bool TypeParametresSmtp::SontIncomplets() const {
  if (!Confirmes || NomServeur.empty() || PortTcpServeur == 0 || NomExpediteur.empty() ||
      AdresseExpediteur.empty())
    return true;
  if (ConserverUneCopie && AdresseDesCopies.empty()) return true;
  if (AvecAuthentification) {
    // A value that does not decipher counts as missing.
    auto vide = [](const TypeValeurChiffree& AValeur) {
      if (AValeur.FValeurChiffree.empty()) return true;
      try {
        std::string clair = AValeur.EnClair();
        const bool resultat = clair.empty();
        EffacerSecret(clair);
        return resultat;
      } catch (const Exception&) {
        return true;
      }
    };
    if (vide(Identifiant) || vide(MotDePasse)) return true;
  }
  return false;
}

std::string DonneesSmtpAvecPoints(std::string_view ADonnees) {
  std::string resultat;
  resultat.reserve(ADonnees.size() + 16);
  bool debutDeLigne = true;
  for (const char c : ADonnees) {
    if (debutDeLigne && c == '.') resultat += '.';
    resultat += c;
    debutDeLigne = c == '\n';
  }
  if (!resultat.ends_with("\r\n")) resultat += "\r\n";
  return resultat;
}

TClientSmtp::TClientSmtp(const TypeParametresSmtp& AParametres,
                         TRef<IAttenteRetourAsynchrone> AAttente, TCustomTraceur* ATraceur)
    : FParametres(AParametres),
      FAttente(std::move(AAttente)),
      FTraceur(ATraceur),
      FSocket(std::make_unique<TSocketTcp>()),
      FSessionTLS(std::make_unique<TSessionTLS>()),
      FHorloge(&CompteurMillisecondes) {
  if (FParametres.SontIncomplets())
    throw Exception("Les paramètres d'envoi des e-mails sont incomplets.");
  // A server that asks for a client certificate gets one of the user's store "MY".
  FSessionTLS->DefinirChoixCertificatClient([](const std::vector<std::string>& AAutorites) {
    return CertificatClientPourAutorites(*OuvrirMagasinCertificats("MY", false), AAutorites);
  });
}

TClientSmtp::~TClientSmtp() = default;

uint32_t TClientSmtp::DelaiAttente() const {
  return FParametres.TimeOut != 0 ? FParametres.TimeOut : KDelaiSansTimeOut;
}

void TClientSmtp::DefinirDomainesInternes(std::vector<std::string> ADomaines,
                                          TypeConfirmationEnvoi AConfirmation) {
  FDomainesInternes = std::move(ADomaines);
  FConfirmation = std::move(AConfirmation);
}

void TClientSmtp::Interrompre() {
  FInterrompu = true;
  if (FAttente) FAttente->Interrompre();
}

void TClientSmtp::VerifierInterruption() const {
  if (FInterrompu) throw EAbort("L'envoi d'un courrier électronique a été interrompu.");
}

void TClientSmtp::Tracer(const std::string& ATexte) {
  if (FTraceur) FTraceur->TracerChaine(ATexte);
}

bool TClientSmtp::SessionTLSUtilisee() const {
  return FSessionTLS->Etat() != estNonInitialisee;
}

void TClientSmtp::EtapeAttente(uint32_t ADebut) {
  VerifierInterruption();
  if (FHorloge() - ADebut > DelaiAttente())
    throw Exception("Délai d'attente dépassé, le serveur SMTP n'a pas répondu.");
  if (FSocket->FermeParLePair() || !FSocket->Connecte())
    throw Exception("Reçu buffer de taille nulle. Déconnecté ?");
  if (FAttente) {
    // The read's short wait is over: let the main thread handle what came meanwhile.
    FAttente->Reveiller();
    FAttente->TraiterMessages();
  }
}

std::string TClientSmtp::Recevoir() {
  return FSocket->Recevoir(KTailleLecture,
                           FAttente ? KTrancheAttenteAsynchroneMs : KTrancheAttenteMs);
}

bool TLecteurReponseSmtp::Ajouter(std::string_view AOctets) {
  FOctets += AOctets;
  if (FOctets.size() > KTailleMaximaleReponse)
    throw Exception("Echec de l'échange SMTP. Message du serveur : (réponse trop longue)");
  return AOctets.ends_with("\r\n");
}

std::string TLecteurReponseSmtp::Texte() const {
  return DecoderTexte(FOctets, TypeEncodage::ASCII);
}

std::string TClientSmtp::LireReponseEnClair() {
  const uint32_t debut = FHorloge();
  TLecteurReponseSmtp lecteur;
  for (;;) {
    VerifierInterruption();
    const std::string lus = Recevoir();
    if (lus.empty()) {
      EtapeAttente(debut);
      continue;
    }
    if (lecteur.Ajouter(lus)) break;
  }
  std::string reponse = lecteur.Texte();
  Tracer("<< " + reponse);
  return reponse;
}

std::string TClientSmtp::EchangeTLS() {
  const uint32_t debut = FHorloge();
  TLecteurReponseSmtp lecteur;
  try {
    while (FSessionTLS->EtatEchange() != eetHorsEchange) {
      VerifierInterruption();
      switch (FSessionTLS->EtatEchange()) {
        case eetPreteAEnvoyer: {
          const std::string sortie = FSessionTLS->OctetsAEnvoyer();
          FSocket->Envoyer(sortie);
          Tracer(Formater("  [TLS] >> %d octets", {sortie.size()}));
          break;
        }
        case eetAttenteDonnees: {
          const std::string lus = Recevoir();
          if (lus.empty()) {
            EtapeAttente(debut);
            break;
          }
          Tracer(Formater("  [TLS] << %d octets", {lus.size()}));
          FSessionTLS->DonnerOctetsRecus(lus);
          break;
        }
        case eetDonneesRecues: {
          if (!lecteur.Ajouter(FSessionTLS->DonneesDechiffrees()))
            FSessionTLS->AttendreMessageSuivant();
          break;
        }
        case eetHorsEchange:
          break;
      }
    }
  } catch (const Exception&) {
    FSessionTLS->Abandonner();
    throw;
  } catch (const std::exception& e) {
    FSessionTLS->Abandonner();
    throw Exception(e.what());
  }
  std::string reponse = lecteur.Texte();
  if (!reponse.empty()) Tracer("<< " + reponse);
  return reponse;
}

std::string TClientSmtp::EnvoyerCommande(std::string_view ACommande, std::string_view ACodeAttendu,
                                         bool ASecret, bool AReponseVideRefusee, bool ADonnees) {
  VerifierInterruption();
  // An address or a name holding a line break would smuggle a command in.
  if (!ADonnees && ACommande.find_first_of("\r\n") != std::string_view::npos)
    throw Exception("Echec de l'échange SMTP. Message du serveur : (commande invalide)");
  std::string octets = EncoderTexte(ACommande, TypeEncodage::ASCII);
  octets += "\r\n";
  Tracer(">> " + (ASecret ? std::string("********") : std::string(ACommande)));
  std::string reponse;
  try {
    if (SessionTLSUtilisee()) {
      FSessionTLS->Chiffrer(octets);
      EffacerSecret(octets);
      reponse = EchangeTLS();
    } else {
      FSocket->Envoyer(octets);
      EffacerSecret(octets);
      reponse = LireReponseEnClair();
    }
  } catch (const Exception&) {
    throw;
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
  if ((!ACodeAttendu.empty() && !CommencePar(reponse, ACodeAttendu)) ||
      (AReponseVideRefusee && reponse.empty()))
    throw Exception(Formater("Echec de l'échange SMTP. Message du serveur : %s", {reponse}));
  return reponse;
}

std::string TClientSmtp::Connecter() {
  try {
    FSocket->Connecter(FParametres.NomServeur, FParametres.PortTcpServeur,
                       static_cast<int32_t>(std::min<uint32_t>(DelaiAttente(), INT32_MAX)));
  } catch (const std::exception& e) {
    throw Exception(e.what());
  }
  std::string accueil;
  if (FParametres.TLSImplicite) {
    accueil = DebutTLS();
    if (accueil.empty()) {
      FSessionTLS->AttendreMessageSuivant();
      accueil = EchangeTLS();
    }
  } else {
    accueil = LireReponseEnClair();
  }
  auto verifier = [](const std::string& AReponse) {
    if (!CommencePar(AReponse, "220"))
      throw Exception(Formater("Echec de l'échange SMTP. Message du serveur : %s", {AReponse}));
  };
  verifier(accueil);
  if (EnMinuscules(accueil).find("proxy") != std::string::npos) {
    if (SessionTLSUtilisee()) {
      FSessionTLS->AttendreMessageSuivant();
      accueil = EchangeTLS();
    } else {
      accueil = LireReponseEnClair();
    }
    verifier(accueil);
  }
  FESmtp = accueil.find("ESMTP") != std::string::npos;
  return accueil;
}

std::string TClientSmtp::DebutTLS() {
  Tracer("(Négociation TLS)");
  try {
    FSessionTLS->InitialiserClient(FParametres.NomServeur);
  } catch (const std::exception& e) {
    FSessionTLS->Abandonner();
    throw Exception(e.what());
  }
  std::string reponse = EchangeTLS();
  Tracer("Info TLS : " + FSessionTLS->Description());
  return reponse;
}

std::string TClientSmtp::FinTLS() {
  Tracer("(Fin TLS)");
  FSessionTLS->Finaliser();
  return EchangeTLS();
}

std::string TClientSmtp::EnvoyerEhlo() {
  const std::string hote = NomHoteLocal();
  if (!FESmtp) return EnvoyerCommande("HELO " + hote, "250");
  std::string reponse = EnvoyerCommande("EHLO " + hote, "250");
  while (reponse.find("250 ") == std::string::npos) {
    if (SessionTLSUtilisee()) {
      FSessionTLS->AttendreMessageSuivant();
      reponse += EchangeTLS();
    } else {
      reponse += LireReponseEnClair();
    }
  }
  return reponse;
}

std::string TClientSmtp::EnvoyerStartTls() {
  return EnvoyerCommande("STARTTLS", "220");
}
std::string TClientSmtp::EnvoyerAuthLogin() {
  return EnvoyerCommande("AUTH LOGIN", "334");
}

std::string TClientSmtp::EnvoyerIdentifiantBase64() {
  std::string login = FParametres.Identifiant.EnClair();
  std::string jeton = EncoderBase64(login);
  EffacerSecret(login);
  try {
    std::string reponse = EnvoyerCommande(jeton, "334", true, true);
    EffacerSecret(jeton);
    return reponse;
  } catch (...) {
    EffacerSecret(jeton);
    throw;
  }
}

std::string TClientSmtp::EnvoyerMotDePasseBase64() {
  std::string motDePasse = FParametres.MotDePasse.EnClair();
  std::string jeton = EncoderBase64(motDePasse);
  EffacerSecret(motDePasse);
  try {
    std::string reponse = EnvoyerCommande(jeton, "235", true, true);
    EffacerSecret(jeton);
    return reponse;
  } catch (...) {
    EffacerSecret(jeton);
    throw;
  }
}

std::string TClientSmtp::EnvoyerQuit() {
  return EnvoyerCommande("QUIT", "221");
}
std::string TClientSmtp::EnvoyerRSet() {
  return EnvoyerCommande("RSET", "");
}

std::string TClientSmtp::EnvoyerMailFrom() {
  return EnvoyerCommande("MAIL FROM: <" + FParametres.AdresseExpediteur + ">", "250");
}

std::string TClientSmtp::EnvoyerData() {
  return EnvoyerCommande("DATA", "354");
}

std::string TClientSmtp::EnvoyerRcptTo(const std::string& ADestinataire) {
  return EnvoyerCommande("RCPT TO: <" + ADestinataire + ">", "250");
}

std::string TClientSmtp::EnvoyerDonnees(const std::string& ADonnees) {
  return EnvoyerCommande(DonneesSmtpAvecPoints(ADonnees) + ".", "250", false, false, true);
}

void TClientSmtp::Deconnecter() {
  if (FSessionTLS->Etat() == estEtablie) FinTLS();
  FSessionTLS->Abandonner();
  FSocket->Fermer();
}

void TClientSmtp::DebutSessionSmtp() {
  try {
    Connecter();
    std::string reponse = EnvoyerEhlo();
    if (!FParametres.IgnorerStartTls && reponse.find("STARTTLS") != std::string::npos) {
      EnvoyerStartTls();
      DebutTLS();
      EnvoyerEhlo();
    }
    if (FParametres.AvecAuthentification) {
      // The credentials go in clear only when the settings ask for a plain session.
      if (!FParametres.IgnorerStartTls && !SessionTLSUtilisee())
        throw Exception(
            "Le serveur de messagerie ne propose pas de communication chiffrée : "
            "l'identifiant et le mot de passe n'ont pas été envoyés. Choisissez "
            "\"Communication non chiffrée\" pour les envoyer sans chiffrement.");
      EnvoyerAuthLogin();
      EnvoyerIdentifiantBase64();
      EnvoyerMotDePasseBase64();
    }
  } catch (const Exception& e) {
    Tracer("Exception : " + e.Message());
    throw;
  }
}

void TClientSmtp::Envoyer(const std::string& ADonnees,
                          const std::vector<std::string>& ADestinataires) {
  auto estInterne = [this](const std::string& AAdresse) {
    return std::any_of(
        FDomainesInternes.begin(), FDomainesInternes.end(), [&](const std::string& ADomaine) {
          return !ADomaine.empty() && AAdresse.find("@" + ADomaine) != std::string::npos;
        });
  };
  std::vector<std::string> destinataires;
  const bool expediteurInterne = estInterne(FParametres.AdresseExpediteur);
  for (const auto& destinataire : ADestinataires) {
    if (expediteurInterne && !estInterne(destinataire) &&
        !(FConfirmation && FConfirmation(destinataire)))
      continue;
    destinataires.push_back(destinataire);
  }
  if (destinataires.empty())
    throw Exception("Impossible d'envoyer un courrier électronique sans destinataire.");
  try {
    if (FReinitialisationNecessaire) EnvoyerRSet();
    EnvoyerMailFrom();
    for (const auto& destinataire : destinataires) EnvoyerRcptTo(destinataire);
    EnvoyerData();
    EnvoyerDonnees(ADonnees);
  } catch (Exception& e) {
    std::string message;
    if (destinataires.size() == 1) {
      message = Formater("Le courrier électronique n'a pas pu être délivré à %s.",
                         {destinataires.front()});
    } else {
      message = "Le courrier électronique n'a pas pu être délivré à :";
      for (const auto& destinataire : destinataires) message += "\r\n\t" + destinataire;
    }
    e.SetMessage(message + "\r\n" + e.Message());
    Tracer("Exception : " + e.Message());
    FReinitialisationNecessaire = true;
    throw;
  }
  FReinitialisationNecessaire = true;
}

void TClientSmtp::FinSessionSmtp() noexcept {
  try {
    EnvoyerQuit();
    Deconnecter();
  } catch (const std::exception& e) {
    try {
      Tracer(std::string("Exception ignorée : ") + e.what());
    } catch (...) {
    }
    FSessionTLS->Abandonner();
    FSocket->Fermer();
  }
}

void TClientSmtp::Tester() {
  DebutSessionSmtp();
  EnvoyerMailFrom();
  FinSessionSmtp();
}

}  // namespace calvane
