// A stand-in for an administered server, for the tests of the administration program. It lists
// itself among the machine's administered servers at the given version, serves its pipe with
// the super-user's authentication and the applicative administration service, signals its
// start to the administration program of its version, then writes "PRET" on its first output
// line. It appends one line per call it serves to the output file:
//   LIBELLES                      the labels were read
//   AFFECTER <name>|<description> the labels were changed
//   ADRESSE <address>             the data server's address was changed
//   PORT_TCP <port>, PORT_UDP <port> a data-server port was changed
//   TCP 1, TCP 0                  the connection to the data server was started or stopped
//   PUBLIER, ARRETER              the publication was started or stopped
//   SECURISE 1|0, PORT_ECOUTE <port>, ADRESSE_ECOUTE <address>, RACINE <root>,
//   ADRESSE_PUBLIQUE <address>    a publication setting was changed
//   LOGIN_ENT <login>, CAS 1|0, ENT 1|0, PORT_PRIVE_ENT <port>, IP_ENT <addresses>,
//   LOG_ENT 1|0, MOT_DE_PASSE_ENT, RESSOURCE_ENT <kind> 1|0, IDENTIFIANT_ENT <kind> <type>
//                                 an ENT setting was changed
//   SESSION <min>, QUARANTAINE 1|0, DUREE_QUARANTAINE <p>, TENTATIVES <n>, AJOUT_IP <a>,
//   SUPPRESSION_IP <a>, MODIFICATION_IP <a> <b>, EFFACER_BLACKLIST   a security setting
//   MAJ_PARAM <options> <hour> 1|0, MAJ_MEILLEURE <v>, MAJ_CHERCHER 1|0, MAJ_TELECHARGER <v>,
//   MAJ_INSTALLER <v>, MAJ_JOURNAL <categories> <index>   an update-client call (the options
//                                 as letters: A automatic, F fixed hour, D latest version)
//   WINHTTP                       the proxy settings were taken again
// and takes one order per line of its standard input:
//   MESSAGE <title>|<message>     pushes a server message
//   PROGRESSION <id> <caption>    pushes a progress window's creation, then its display
//   ARRET_MAJ                     pushes the stop for update
//   SIGNALER                      signals the start again
//   FIN                           ends the program
// (the end of the input ends nothing: the tests end the program by its process id)
//
// Options:
//   --version A.B.C.D     the listed version (default: the product's)
//   --identifiant NOM     the service name, key of the list entry
//   --guid GUID           the installation's identifier
//   --nom NOM             the label given at start
//   --mot-de-passe MDP    the super-user's password (none by default)
//   --sortie FICHIER      the output file
//   --ordres FICHIER      the orders come from that file as lines are added, not from the input
//   --base-chargee        connected to its data server with the base loaded (else searching)
//   --base-en-chargement  connected to its data server, the base still loading
//   --tentative A|P       searching with automatic reconnection towards the data server chosen
//                         at address A, port P, which does not answer
//   --brisquel            the spaces are served by the alternative spaces server
//   --usurpation-cas      the CAS test may replace the service address (debug)
//   --refus-publication T|M  publishing is refused with the title T and the message M
//   --adresses A,B        the machine's listening addresses (none by default)
//   --privilegiees A,B    the privileged addresses (none by default)
//   --port-prive-ent P    the ENT web service's private port (none by default)
//   --maj K=V,...         serves an update client: options (letters as above), heure
//                         (minutes), demarrage, connecte, internet, autres (0/1 or a count),
//                         meilleure and derniere (versions), disponible (1: already downloaded)
//   --presents P,Q        data servers found by the search, each "address|port|base" (an
//                         empty base: one that has not described itself yet)
// "PRET" comes once the server is listed and serves its pipe, before its start is signalled.

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "application/administration/GestionAdministrationADistanceServeurHttp.h"
#include "application/administration/ServiceASConnexionServeurSecondaire.h"
#include "application/administration/ServiceASPublicationServeurHttp.h"
#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ImplServiceGestionProxies.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/xi/CustomXi.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "platform/reseau/Resolution.h"
#include "shared/administration/ExceptionPublicationServeurHttp.h"
#include "shared/administration/I_MessagesServeur.h"
#include "shared/administration/I_NotificationsProgression.h"
#include "shared/administration/I_NotifieurCSMiseAJour.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/systeme/ImplParametresServiceNT.h"

namespace calvane {
namespace {

std::string GFichierSortie;

void Ecrire(const std::string& ALigne) {
  std::ofstream flux(GFichierSortie, std::ios::app);
  flux << ALigne << '\n';
}

// The users base: the super-user alone, row 1.
class TUtilisateursEssai : public TObjetInterfacable,
                           public virtual IUtilisateursAuthentificationAS {
  CALVANE_CLASSE(TUtilisateursEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IUtilisateursAuthentificationAS)

 public:
  explicit TUtilisateursEssai(const std::string& AMotDePasse) {
    FLogin.Creer("SPR");
    FMotDePasse.Creer(AMotDePasse);
  }
  bool TableExiste() override { return true; }
  uint32_t NumeroSuperUtilisateur() override { return 1; }
  uint32_t NumeroInvite() override { return 0; }
  std::vector<uint32_t> Numeros() override { return {1}; }
  void LireIdentifiants(uint32_t ANumero, TypeLoginChiffre& ALogin,
                        TypeMotDePasseChiffre& AMotDePasse) override {
    if (ANumero != 1) throw EExceptionArticleInexistant(nullptr, ANumero);
    ALogin = FLogin;
    AMotDePasse = FMotDePasse;
  }

 private:
  TypeLoginChiffre FLogin;
  TypeMotDePasseChiffre FMotDePasse;
};

// Writes a line each time the process takes its proxy settings again.
class TAbonneWinhttpEssai : public TObjetInterfacable, public virtual IAbonneReinitWinhttp {
  CALVANE_CLASSE(TAbonneWinhttpEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneReinitWinhttp)

 public:
  void SurReinitParamWinhttp() override { Ecrire("WINHTTP"); }
};

// The server's end, writing a line for each labels call it serves.
class TAdministrationEssai : public TGestionAdministrationADistanceServeurHttp {
  CALVANE_CLASSE(TAdministrationEssai, TGestionAdministrationADistanceServeurHttp)

 public:
  using TGestionAdministrationADistanceServeurHttp::TGestionAdministrationADistanceServeurHttp;
  void GetLibelles(std::string& ANom, std::string& ADescriptif) override {
    Ecrire("LIBELLES");
    TGestionAdministrationADistanceServeurHttp::GetLibelles(ANom, ADescriptif);
  }
  void AffecterLibelles(const std::string& ANom, const std::string& ADescriptif) override {
    Ecrire("AFFECTER " + ANom + "|" + ADescriptif);
    TGestionAdministrationADistanceServeurHttp::AffecterLibelles(ANom, ADescriptif);
  }
};

// The data-client module: keeps what it is given and writes a line for each change.
class TClientDonneesEssai : public TObjetInterfacable,
                            public virtual IClientDonneesAdministrationAS {
  CALVANE_CLASSE(TClientDonneesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IClientDonneesAdministrationAS)

 public:
  TypeParametresConnexion GetParametresConnexion() override { return FParametres; }
  bool GetActifUDP() override { return FActifUDP; }
  bool GetActifTCP() override { return FActifTCP; }
  void SetActifUDP(bool AActif) override { FActifUDP = AActif; }
  void SetActifTCP(bool AActif) override {
    FActifTCP = AActif;
    Ecrire(std::string("TCP ") + (AActif ? "1" : "0"));
  }
  bool GetConnecte() override { return (FBaseChargee || FConnecte) && FActifTCP; }
  bool GetServeursPresents(std::vector<TypeServeurPresent>& AServeurs) override {
    AServeurs = FActifUDP ? FPresents : std::vector<TypeServeurPresent>{};
    return true;
  }
  void SetAdresseIpServeur(const std::string& AAdresse) override {
    FParametres.AdresseIpServeur = AAdresse;
    Ecrire("ADRESSE " + AAdresse);
  }
  void SetPortTcpServeur(const std::string& APort) override {
    FParametres.PortTcpServeur = APort;
    Ecrire("PORT_TCP " + APort);
  }
  void SetPortUdpServeur(const std::string& APort) override {
    FParametres.PortUdpServeur = APort;
    Ecrire("PORT_UDP " + APort);
  }
  void SauverConnexion() override {}
  bool GetReconnexionAutomatique() override { return FReconnexion; }
  void SetReconnexionAutomatique(bool AValeur) override { FReconnexion = AValeur; }
  std::string GetNomBaseOuverte() override { return {}; }
  bool GetBaseChargee() override { return FBaseChargee && FActifTCP; }
  std::string GetIdentifiantBaseChargee() override { return {}; }

  std::vector<TypeServeurPresent> FPresents;

  void ChargerBase() {
    FBaseChargee = true;
    FActifUDP = false;
    FActifTCP = true;
  }
  void ConnecterSansBase() {
    FConnecte = true;
    FActifUDP = false;
    FActifTCP = true;
  }
  void TenterVers(const std::string& AAdresse, const std::string& APort) {
    FParametres.AdresseIpServeur = AAdresse;
    FParametres.PortTcpServeur = APort;
    FReconnexion = true;
  }

 private:
  TypeParametresConnexion FParametres{"", "", "49300", "49300"};
  bool FActifUDP = true;
  bool FActifTCP = false;
  bool FReconnexion = false;
  bool FBaseChargee = false;
  bool FConnecte = false;
};

// The security settings: kept, the privileged addresses as a sorted set; a line per change.
class TBlackListEssai : public TObjetInterfacable, public virtual IBlackListServeurHttp {
  CALVANE_CLASSE(TBlackListEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IBlackListServeurHttp)

 public:
  int32_t GetDureeExpirationSession() override { return FSession; }
  void SetDureeExpirationSession(int32_t AMinutes) override {
    FSession = AMinutes;
    Ecrire("SESSION " + std::to_string(AMinutes));
  }
  bool GetQuarantaineIPSuspecte() override { return FQuarantaine; }
  void SetQuarantaineIPSuspecte(bool AValeur) override {
    FQuarantaine = AValeur;
    Ecrire(std::string("QUARANTAINE ") + (AValeur ? "1" : "0"));
  }
  int32_t GetDureeQuarantaineIPSuspecte() override { return FDuree; }
  void SetDureeQuarantaineIPSuspecte(int32_t ACode) override {
    FDuree = ACode;
    Ecrire("DUREE_QUARANTAINE " + std::to_string(ACode));
  }
  int32_t GetNombreTentativesAvantBlacklistage() override { return FTentatives; }
  void SetNombreTentativesAvantBlacklistage(int32_t ANombre) override {
    FTentatives = ANombre;
    Ecrire("TENTATIVES " + std::to_string(ANombre));
  }
  std::vector<std::string> GetIPAdressesPrivilegiees() override {
    return {FAdresses.begin(), FAdresses.end()};
  }
  bool AjouterIPAdressePrivilegiee(const std::string& AAdresse) override {
    Ecrire("AJOUT_IP " + AAdresse);
    return FAdresses.insert(AAdresse).second;
  }
  void SupprimerIPAdressePrivilegiee(const std::string& AAdresse) override {
    Ecrire("SUPPRESSION_IP " + AAdresse);
    FAdresses.erase(AAdresse);
  }
  bool ModifierIPAdressePrivilegiee(const std::string& AAncienne,
                                    const std::string& ANouvelle) override {
    Ecrire("MODIFICATION_IP " + AAncienne + " " + ANouvelle);
    if (FAdresses.erase(AAncienne) == 0) return false;
    return FAdresses.insert(ANouvelle).second;
  }
  void SignalerEvenement(IConnexionHttp*, TypeEvenementAccesSurSite) override {}
  void SignalerEvenementInfos(const TypeInfosBlackList&, TypeEvenementAccesSurSite) override {}
  TypeInfosBlackList GetInfosBlackList(IConnexionHttp*) override { return {}; }
  std::string GetXml() override { return {}; }
  bool EstBlackListe(IConnexionHttp&) override { return false; }
  bool AccesRefuseParDefaut(IConnexionHttp&) override { return false; }
  bool EstDisponible() override { return true; }
  void EffacerBlackList() override { Ecrire("EFFACER_BLACKLIST"); }
  void Actualiser() override {}

  std::set<std::string> FAdresses;

 private:
  int32_t FSession = 45;
  bool FQuarantaine = true;
  int32_t FDuree = 2;
  int32_t FTentatives = 5;
};

// The publication: keeps its settings and writes a line for each change.
class TPublicationEssai : public TObjetInterfacable, public virtual IPublicationAdministrationAS {
  CALVANE_CLASSE(TPublicationEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPublicationAdministrationAS)

 public:
  TypeParametresPublicationAS GetParametres() override { return FParametres; }
  void SetSecurise(bool AValeur) override {
    FParametres.Securise = AValeur;
    Ecrire(std::string("SECURISE ") + (AValeur ? "1" : "0"));
  }
  void SetPortEcoute(const std::string& AValeur) override {
    FParametres.PortEcoute = AValeur;
    Ecrire("PORT_ECOUTE " + AValeur);
  }
  void SetAdresseEcoute(const std::string& AValeur) override {
    FParametres.AdresseEcoute = AValeur;
    Ecrire("ADRESSE_ECOUTE " + AValeur);
  }
  void SetRacine(const std::string& AValeur) override {
    FParametres.Racine = AValeur;
    Ecrire("RACINE " + AValeur);
  }
  void SetAdressePublique(const std::string& AValeur) override {
    FParametres.AdressePublique = AValeur;
    Ecrire("ADRESSE_PUBLIQUE " + AValeur);
  }
  void SetNomMachine(const std::string& AValeur) override { FParametres.NomMachine = AValeur; }
  bool EstPublie() override { return FPublie; }
  void Publier() override {
    Ecrire("PUBLIER");
    if (!FRefus.empty()) {
      const size_t barre = FRefus.find('|');
      throw ExceptionPublicationServeurHttp(
          FRefus.substr(0, barre), barre == std::string::npos ? "" : FRefus.substr(barre + 1));
    }
    FPublie = true;
  }
  void ArreterPublication() override {
    Ecrire("ARRETER");
    FPublie = false;
  }

  TypeParametresPublicationAS FParametres{{}, false, "80", "", "calvane", "", "serveur-essai"};
  std::string FRefus;

 private:
  bool FPublie = false;
};

// The ENT settings: none set.
class TParametresENTEssai : public TObjetInterfacable, public virtual IGestionParametresENT {
  CALVANE_CLASSE(TParametresENTEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionParametresENT)

 public:
  TParametresENTEssai() { FMotDePasse.Creer(""); }
  TypeParamAuthCas GetParamAuthCas() override { return FParamAuthCas; }
  void SetParamAuthCas(const TypeParamAuthCas& AParam) override {
    FParamAuthCas = AParam;
    Ecrire(std::string("CAS ") + (AParam.ActiverAuth ? "1" : "0"));
  }
  bool GetPublicationENT() override { return FActivation; }
  void SetPublicationENT(bool AActivation) override {
    FActivation = AActivation;
    Ecrire(std::string("ENT ") + (AActivation ? "1" : "0"));
  }
  std::string GetPortPriveWSENT() override { return FPortPrive; }
  void SetPortPriveWSENT(const std::string& APort) override {
    FPortPrive = APort;
    Ecrire("PORT_PRIVE_ENT " + APort);
  }
  std::string GetAdressePubliqueWSENT() override { return {}; }
  void SetAdressePubliqueWSENT(const std::string&) override {}
  std::string GetPortPublicWSENT() override { return {}; }
  void SetPortPublicWSENT(const std::string&) override {}
  std::string GetIPEntranteENT() override { return FIPEntrante; }
  void SetIPEntranteENT(const std::string& AIP) override {
    FIPEntrante = AIP;
    Ecrire("IP_ENT " + AIP);
  }
  bool GetLogTotalENT() override { return FLog; }
  void SetLogTotalENT(bool ALog) override {
    FLog = ALog;
    Ecrire(std::string("LOG_ENT ") + (ALog ? "1" : "0"));
  }
  std::string GetNomIdentifiantENT() override { return FLogin; }
  void SetNomIdentifiantENT(const std::string& ANom) override {
    FLogin = ANom;
    Ecrire("LOGIN_ENT " + ANom);
  }
  TypeMotDePasseChiffre GetMotDePasseIdentifiantENT() override { return FMotDePasse; }
  void SetMotDePasseIdentifiantENT(const TypeMotDePasseChiffre& AMotDePasse) override {
    FMotDePasse = AMotDePasse;
    Ecrire("MOT_DE_PASSE_ENT");
  }
  bool GetRessourceENTPubliee(int32_t AGenre) override {
    return AGenre >= 0 && AGenre < 3 && FPubliees[static_cast<size_t>(AGenre)];
  }
  void SetRessourceENTPubliee(int32_t AGenre, bool APubliee) override {
    if (AGenre >= 0 && AGenre < 3) FPubliees[static_cast<size_t>(AGenre)] = APubliee;
    Ecrire("RESSOURCE_ENT " + std::to_string(AGenre) + " " + (APubliee ? "1" : "0"));
  }
  uint32_t GetTypeIdentifiantRessourceENT(int32_t AGenre) override {
    return AGenre >= 0 && AGenre < 3 ? FTypes[static_cast<size_t>(AGenre)] : 0;
  }
  void SetTypeIdentifiantRessourceENT(int32_t AGenre, uint32_t AType) override {
    if (AGenre >= 0 && AGenre < 3) FTypes[static_cast<size_t>(AGenre)] = AType;
    Ecrire("IDENTIFIANT_ENT " + std::to_string(AGenre) + " " + std::to_string(AType));
  }

  std::string FPortPrive;

 private:
  TypeParamAuthCas FParamAuthCas;
  bool FActivation = false;
  std::string FIPEntrante;
  bool FLog = false;
  std::string FLogin;
  TypeMotDePasseChiffre FMotDePasse;
  std::array<bool, 3> FPubliees{};
  std::array<uint32_t, 3> FTypes{};
};

// The web spaces' server: only the remote log switch.
class TServeurEspacesEssai : public TObjetInterfacable, public virtual IServeurHttpEspaces {
  CALVANE_CLASSE(TServeurEspacesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServeurHttpEspaces)

 public:
  void SetCompressionActive(bool) override {}
  bool GetCompressionActive() override { return false; }
  void SetModeConnexion(uint8_t) override {}
  uint8_t GetModeConnexion() override { return 0; }
  void SetAutoriserLogADistance(bool AValeur) override { FLog = AValeur; }
  bool GetAutoriserLogADistance() override { return FLog; }
  void SetLogADistanceEtendu(bool) override {}
  bool GetLogADistanceEtendu() override { return false; }
  bool EstPublie() override { return false; }
  void Demarrer() override {}
  void Arreter() override {}
  std::string GetUrlTraitement(uint32_t) override { return {}; }
  bool SetUrlTraitement(uint32_t, const std::string&) override { return false; }

 private:
  bool FLog = false;
};

bool LireVersion(const std::string& ATexte, TypeVersion& AVersion) {
  unsigned numeros[4];
  char reste = 0;
  if (std::sscanf(ATexte.c_str(), "%3u.%3u.%3u.%3u%c", &numeros[0], &numeros[1], &numeros[2],
                  &numeros[3], &reste) != 4)
    return false;
  AVersion = TypeVersion{static_cast<uint8_t>(numeros[0]), static_cast<uint8_t>(numeros[1]),
                         static_cast<uint8_t>(numeros[2]), static_cast<uint8_t>(numeros[3])};
  return true;
}

// The parts of a list; an empty text has none.
std::vector<std::string> Decouper(const std::string& ATexte, char ASeparateur) {
  std::vector<std::string> parties;
  for (size_t debut = 0; debut < ATexte.size();) {
    const size_t fin = std::min(ATexte.find(ASeparateur, debut), ATexte.size());
    parties.push_back(ATexte.substr(debut, fin - debut));
    debut = fin + 1;
  }
  // "a|b|" ends with an empty part.
  if (!ATexte.empty() && ATexte.back() == ASeparateur) parties.emplace_back();
  return parties;
}

struct TSources {
  TRef<IInvocateurMultipleInterface> Progression =
      TInvocateurMultiple::CreerPourInterface<INotificationsProgression>();
  TRef<IInvocateurMultipleInterface> Messages =
      TInvocateurMultiple::CreerPourInterface<INotificationMessagesServeur>();
};

std::string LettresOptionsMaj(const TypeOptionsSvcMaj& AOptions) {
  std::string lettres;
  if (AOptions.Contient(osmMajAutomatique)) lettres += 'A';
  if (AOptions.Contient(osmMajHeureFixe)) lettres += 'F';
  if (AOptions.Contient(osmDerniereVersion)) lettres += 'D';
  return lettres.empty() ? "-" : lettres;
}

// The server's update client: what the options give, and a line for each change or action.
class TClientMajEssai : public TObjetInterfacable, public virtual IServiceASConfigMaj {
  CALVANE_CLASSE(TClientMajEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceASConfigMaj)

 public:
  void GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte,
                       TypeVersion& AMeilleureVersion) override {
    AParam = FParam;
    AConnecte = FConnecte;
    AMeilleureVersion = FMeilleure;
  }
  void SetParam(const TypeParamClientSvcMaj& AParam) override {
    FParam = AParam;
    Ecrire("MAJ_PARAM " + LettresOptionsMaj(AParam.OptionsMaj) + " " +
           std::to_string(AParam.HeureMaj) + " " + (AParam.MajDemarrage ? "1" : "0"));
  }
  void SetMeilleureVersion(const TypeVersion& AVersion) override {
    FMeilleure = AVersion;
    Ecrire("MAJ_MEILLEURE " + AVersion.EnChaine());
  }
  void ChercherDerniereVersionEx(bool AForcerInterrogation, TypeVersion& AVersion) override {
    Ecrire(std::string("MAJ_CHERCHER ") + (AForcerInterrogation ? "1" : "0"));
    AVersion = FDerniere;
  }
  bool VersionDisponible(const TypeVersion&) override { return FDisponible; }
  void TelechargerVersion(const TypeVersion& AVersion) override {
    Ecrire("MAJ_TELECHARGER " + AVersion.EnChaine());
  }
  int32_t NombreAutresClientsDeMemeExecutable() override { return FAutres; }
  void InstallerVersion(const TypeVersion& AVersion) override {
    Ecrire("MAJ_INSTALLER " + AVersion.EnChaine());
  }
  bool ServiceTelechargementAccessible() override { return FInternet; }
  bool DroitDEcrireDans(const std::string&) override { return true; }
  std::string GetJournal(const std::string& ACategories, int32_t AIndiceJournal) override {
    Ecrire("MAJ_JOURNAL " + ACategories + " " + std::to_string(AIndiceJournal));
    return "<Journal/>";
  }
  void Demarrer() override {}
  void AttendreConnexionServiceMaj() override {}

  // False on an option it does not know.
  bool Lire(const std::string& AOptions) {
    for (const std::string& entree : Decouper(AOptions, ',')) {
      const size_t egal = entree.find('=');
      if (egal == std::string::npos) return false;
      const std::string cle = entree.substr(0, egal), valeur = entree.substr(egal + 1);
      if (cle == "options") {
        for (char lettre : valeur) {
          if (lettre == 'A')
            FParam.OptionsMaj.Inclure(osmMajAutomatique);
          else if (lettre == 'F')
            FParam.OptionsMaj.Inclure(osmMajHeureFixe);
          else if (lettre == 'D')
            FParam.OptionsMaj.Inclure(osmDerniereVersion);
          else
            return false;
        }
      } else if (cle == "heure") {
        FParam.HeureMaj = std::stoi(valeur);
      } else if (cle == "demarrage") {
        FParam.MajDemarrage = valeur == "1";
      } else if (cle == "connecte") {
        FConnecte = valeur == "1";
      } else if (cle == "internet") {
        FInternet = valeur == "1";
      } else if (cle == "disponible") {
        FDisponible = valeur == "1";
      } else if (cle == "autres") {
        FAutres = std::stoi(valeur);
      } else if (cle == "meilleure") {
        if (!LireVersion(valeur, FMeilleure)) return false;
      } else if (cle == "derniere") {
        if (!LireVersion(valeur, FDerniere)) return false;
      } else {
        return false;
      }
    }
    return true;
  }

 private:
  TypeParamClientSvcMaj FParam;
  bool FConnecte = true;
  bool FInternet = true;
  bool FDisponible = false;
  int32_t FAutres = 0;
  TypeVersion FMeilleure;
  TypeVersion FDerniere;
};

void Executer(const std::string& AOrdre, TAdministrationEssai& AGestion, TSources& ASources,
              TBouclePrincipale& ABoucle) {
  const size_t espace = AOrdre.find(' ');
  const std::string mot = AOrdre.substr(0, espace);
  const std::string reste = espace == std::string::npos ? "" : AOrdre.substr(espace + 1);
  if (mot == "MESSAGE") {
    const size_t barre = reste.find('|');
    ASources.Messages->Invocateur<INotificationMessagesServeur>()->SurAjoutMessage(
        barre == std::string::npos ? reste : reste.substr(barre + 1), reste.substr(0, barre));
  } else if (mot == "PROGRESSION") {
    const size_t separation = reste.find(' ');
    const TGUID identifiant = TGUID::Depuis(reste.substr(0, separation));
    const auto progression = ASources.Progression->Invocateur<INotificationsProgression>();
    progression->Instancier(identifiant,
                            separation == std::string::npos ? "" : reste.substr(separation + 1),
                            TQSPatienceOptions{QSPOInfinie});
    progression->Afficher(identifiant);
  } else if (mot == "ARRET_MAJ") {
    AGestion.SurArretPourMaj();
  } else if (mot == "SIGNALER") {
    AGestion.DeclarerServeur(KDeclarerSignalerDemarrage);
  } else if (mot == "FIN") {
    ABoucle.Quitter();
  }
}

int Principal(const std::vector<std::string>& AArguments) {
  TypeVersion version = CreerInformationApplicationServeurHttp(TypeVersion{})->Version();
  std::string identifiant = "CalvaneServeurEssai", guid = "{00000000-0000-0000-0000-000000000000}",
              nom = "Serveur d'essai", motDePasse, ordres, refus, adresses, presents, privilegiees,
              portPriveENT, maj;
  bool avecMaj = false;
  bool baseChargee = false;
  bool baseEnChargement = false;
  std::string tentative;
  bool brisquel = false;
  bool usurpationCas = false;
  for (size_t i = 0; i < AArguments.size(); ++i) {
    const std::string& option = AArguments[i];
    const bool suivi = i + 1 < AArguments.size();
    if (option == "--version" && suivi) {
      if (!LireVersion(AArguments[++i], version)) return 2;
    } else if (option == "--identifiant" && suivi) {
      identifiant = AArguments[++i];
    } else if (option == "--guid" && suivi) {
      guid = AArguments[++i];
    } else if (option == "--nom" && suivi) {
      nom = AArguments[++i];
    } else if (option == "--mot-de-passe" && suivi) {
      motDePasse = AArguments[++i];
    } else if (option == "--ordres" && suivi) {
      ordres = AArguments[++i];
    } else if (option == "--base-chargee") {
      baseChargee = true;
    } else if (option == "--base-en-chargement") {
      baseEnChargement = true;
    } else if (option == "--tentative" && suivi) {
      tentative = AArguments[++i];
    } else if (option == "--brisquel") {
      brisquel = true;
    } else if (option == "--usurpation-cas") {
      usurpationCas = true;
    } else if (option == "--refus-publication" && suivi) {
      refus = AArguments[++i];
    } else if (option == "--adresses" && suivi) {
      adresses = AArguments[++i];
    } else if (option == "--port-prive-ent" && suivi) {
      portPriveENT = AArguments[++i];
    } else if (option == "--privilegiees" && suivi) {
      privilegiees = AArguments[++i];
    } else if (option == "--maj" && suivi) {
      avecMaj = true;
      maj = AArguments[++i];
    } else if (option == "--presents" && suivi) {
      presents = AArguments[++i];
    } else if (option == "--sortie" && suivi) {
      GFichierSortie = AArguments[++i];
    } else {
      return 2;
    }
  }
  EnregistrerClassesExceptionSerialisable();
  EnregistrerServicesInvocables();
  EnregistrerInterlocuteurServiceCommunication();
  EnregistrerServicesAdministrationApplicatif();
  EnregistrerGestionAdministrationADistanceServeurHttp();

  TBouclePrincipale boucle;
  TServicesApplication::Installer(&boucle);
  const TRef<IInformationApplication> information = CreerInformationApplicationServeurHttp(version);
  TParametresAdministrationADistance parametres;
  parametres.TexteFamille = information->MotProduit();
  parametres.TexteComposant = information->CodeGenre() + "-" + identifiant;
  parametres.TroisiemeTexte = KPaysAdministration;
  parametres.IdentifiantComposantAdministration = KComposantAdministration;
  parametres.NomApplication = nom;
  parametres.Version = version;
  parametres.IdentifiantInstallation = guid;
  parametres.ServiceNT = Creer<TParametresServiceNTStd>(identifiant, "Serveur d'essai", "Essai", "",
                                                        "", "", std::vector<std::string>{});
  parametres.Parametres = Creer<TPersistanceMemoire>();
  parametres.OuvrirListe = [information] { return OuvrirListeServeursAdministres(*information); };
  parametres.Journal = [](const std::string& ACategorie, const std::string& ATitre,
                          const std::string& ATexte) {
    std::fprintf(stderr, "%s: %s: %s\n", ACategorie.c_str(), ATitre.c_str(), ATexte.c_str());
  };
  TSources sources;
  parametres.SourceProgression = sources.Progression;
  TComposantsAdministrationServeurHttp composants;
  composants.Publication.ActiverServeurBrisquel = brisquel;
  composants.Publication.PermettreUsurpationUrlClientCas = usurpationCas;
  composants.Utilisateurs = Creer<TUtilisateursEssai>(motDePasse);
  const TRef<TClientDonneesEssai> clientDonnees = Creer<TClientDonneesEssai>();
  if (baseChargee) clientDonnees->ChargerBase();
  if (baseEnChargement) clientDonnees->ConnecterSansBase();
  if (!tentative.empty()) {
    const std::vector<std::string> champs = Decouper(tentative, '|');
    if (champs.size() != 2) return 2;
    clientDonnees->TenterVers(champs[0], champs[1]);
  }
  for (const std::string& entree : Decouper(presents, ',')) {
    const std::vector<std::string> champs = Decouper(entree, '|');
    if (champs.size() != 3) return 2;
    TypeServeurPresent present;
    present.Adresse = AnalyserAdresseIPv4(champs[0]).value_or(0);
    present.Hote = champs[0];
    present.PortTCPEcoute = static_cast<uint16_t>(std::stoi(champs[1]));
    present.NomFichier = champs[2];
    present.StrVersion = "24.0.5.17";
    clientDonnees->FPresents.push_back(present);
  }
  composants.ClientDonnees = clientDonnees;
  if (avecMaj) {
    const TRef<TClientMajEssai> clientMaj = Creer<TClientMajEssai>();
    if (!clientMaj->Lire(maj)) return 2;
    composants.ClientMaj = clientMaj;
  }
  const TRef<TBlackListEssai> blackList = Creer<TBlackListEssai>();
  for (const std::string& adresse : Decouper(privilegiees, ','))
    blackList->FAdresses.insert(adresse);
  composants.BlackList = blackList;
  const TRef<TPublicationEssai> publication = Creer<TPublicationEssai>();
  publication->FRefus = refus;
  composants.Publication.Publication = publication;
  const TRef<TParametresENTEssai> parametresENT = Creer<TParametresENTEssai>();
  parametresENT->FPortPrive = portPriveENT;
  composants.Publication.ParametresENT = parametresENT;
  composants.Publication.ServeurEspaces = Creer<TServeurEspacesEssai>();
  const std::vector<std::string> listeAdresses = Decouper(adresses, ',');
  composants.Publication.AdressesIP = [listeAdresses] { return listeAdresses; };
  TRef<TAdministrationEssai> gestion =
      Creer<TAdministrationEssai>(std::move(parametres), sources.Messages, std::move(composants));
  gestion->DeclarerServeur(KDeclarerActiverCanal);
  TSingletonSessionWinHttp::AbonnerPourReinit(Creer<TAbonneWinhttpEssai>());
  // Listed by hand: the server's own listing gives every entry of its executable its version,
  // and the stand-ins of several versions share one executable.
  TypeInfosServeurAdministre infos;
  infos.NomTubeNomme = gestion->NomTube();
  infos.Nom = nom;
  infos.IdentifiantServiceWindows = identifiant;
  infos.CheminCompletExe = CheminExecutable();
  infos.Version = version;
  infos.GUID = guid;
  TypeVersion ancienne;
  OuvrirListeServeursAdministres(*information)->AjouterInfosServeur(infos, ancienne);
  // Ready before the signal, which waits for the administration program's answer: the signal
  // goes on the loop's first pass.
  std::printf("PRET\n");
  std::fflush(stdout);
  boucle.Poster([&gestion] { gestion->DeclarerServeur(KDeclarerSignalerDemarrage); });

  // The orders are read apart and handed to the main loop, which never waits on them.
  const TPosteBoucle poste = boucle.Poste();
  std::thread lecteur([poste, gestion = gestion.get(), &sources, &boucle, ordres] {
    auto poster = [&](const std::string& ALigne) {
      poste.Poster(
          [ALigne, gestion, &sources, &boucle] { Executer(ALigne, *gestion, sources, boucle); });
    };
    if (ordres.empty()) {
      for (std::string ligne; std::getline(std::cin, ligne);) poster(ligne);
      return;
    }
    // The orders file grows as the test writes to it: read each whole line once.
    std::streamoff lu = 0;
    for (;;) {
      std::ifstream flux(ordres);
      flux.seekg(lu);
      std::string ligne;
      while (std::getline(flux, ligne) && !flux.eof()) {
        lu = flux.tellg();
        poster(ligne);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  });
  lecteur.detach();
  boucle.Executer();
  gestion->GetInterlocuteur()->SetActif(false);
  gestion->GetInterlocuteur()->ListeProxies()->Vider();
  std::fflush(nullptr);
  std::_Exit(0);
}

}  // namespace
}  // namespace calvane

int main(int argc, char** argv) {
  return calvane::Principal(std::vector<std::string>(argv + 1, argv + argc));
}
