/*
 * Runs the life of the web spaces' publication: construction prepares the router, the journals and
 * one of two possible HTTP servers, and Demarrer and Arreter open and close the listening.
 * AfterConstruction does the part that calls overridable methods, so journals, routes and settings
 * exist before the server is made. Demarrer reads the publication settings again, checks the
 * files, starts the request analyser and then the server; a step that fails is journalled,
 * reported through SignalerErreurPublication, and ends the start. The address list of the journal
 * page is rebuilt from the remote-log switches whenever one of them changes through its setter.
 */
#include "http/espaces/ImplServeurHttpEspaces.h"

#include <charconv>

#include "foundation/formatage/XmlUtilitaire.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/Hexa.h"
#include "http/journaux/JournalHttpCommun.h"
#include "shared/internet/Certificat.h"
#include "shared/systeme/AdminConfigHttp.h"

namespace calvane {

namespace {

constexpr const char* KSection = "PARAMETRESSERVEURHTTPESPACES";
constexpr TChaineRessource kSPublicationImpossible{"ImplServeurHttpEspaces_SPublicationImpossible",
                                                   69000, "Publication impossible"};
constexpr TChaineRessource kSImpossibleDemarrer{"ImplServeurHttpEspaces_SImpossibleDemarrer", 69001,
                                                "Impossible de démarrer le ServeurHttp"};
constexpr TChaineRessource kSPortUtilise{"ImplServeurHttpEspaces_SPortUtilise", 69002,
                                         "Le port http %s est utilisé par une autre application."};
constexpr TChaineRessource kSModifierPort{
    "ImplServeurHttpEspaces_SModifierPort", 69003,
    "Vous pouvez modifier le port http à partir de l'onglet Paramètres de publication."};

// The PEM file (certificate, then its private key) of the machine store's certificate bound to
// the port: the binding of the listening interface first, then those of every IPv4 and IPv6
// address, then any other of the port.
std::string FichierCertificatLie(TAdminConfigHttp& AConfig, uint16_t APort,
                                 const std::string& AInterface) {
  const std::string port = ":" + std::to_string(APort);
  const std::vector<TypeLiaisonCertificat> liaisons = AConfig.ListerLiaisonsCertificats();
  const TypeLiaisonCertificat* choisie = nullptr;
  // One above the worst rank, so a binding of rank 3 is still taken when nothing better is listed.
  int rangChoisi = 4;
  for (const TypeLiaisonCertificat& liaison : liaisons) {
    if (!liaison.MasqueReseau.ends_with(port)) continue;
    const std::string adresse =
        liaison.MasqueReseau.substr(0, liaison.MasqueReseau.size() - port.size());
    const int rang = !AInterface.empty() && adresse == AInterface ? 0
                     : adresse == "0.0.0.0"                       ? 1
                     : adresse == "[::]"                          ? 2
                                                                  : 3;
    // Strictly lower, so the first listed wins between equal ranks. The pointer kept here aims
    // into the local list, which must stay unchanged until the end of the function.
    if (rang < rangChoisi) {
      rangChoisi = rang;
      choisie = &liaison;
    }
  }
  if (!choisie)
    throw Exception(Formater("Aucune liaison avec un certificat n'a été définie pour le port %d.",
                             {uint32_t{APort}}));
  const TRef<IMagasinCertificats> magasin = OuvrirMagasinCertificats(choisie->NomMagasin, true);
  // A binding can name a certificate that the store does not hold; raising here lets Demarrer
  // report it before the server is given a file path.
  if (!magasin->ChercherParEmpreinte(choisie->Sha1Certificat))
    throw Exception("Le certificat est introuvable.");
  return magasin->GetDossier() + "/" + HexaDepuisOctets20(choisie->Sha1Certificat.Valeur) + ".pem";
}

// The publication path with its leading slash: "calvane" and "/calvane" both give "/calvane", and
// an empty setting stays empty, so callers can append to the result directly.
std::string Chemin(const TypeParametresPublicationHttp& AParametres) {
  std::string chemin = AParametres.Prefixe;
  if (!chemin.empty() && chemin.front() != '/') chemin.insert(chemin.begin(), '/');
  return chemin;
}

}  // namespace

void TGestionServeurHttpEspaces::DeclarerChaines() {
  static constexpr TChaineRessource kChaines[] = {kSPublicationImpossible, kSImpossibleDemarrer,
                                                  kSPortUtilise, kSModifierPort};
  DeclarerChainesRessources(kChaines);
}

// Makes the parts that need no overridable call; the rest waits for AfterConstruction, because a
// virtual call made here would not reach the derived class.
TGestionServeurHttpEspaces::TGestionServeurHttpEspaces(
    TRef<IPersistanceParametresApplicatif> APersistance, std::string ARepertoireJournaux,
    TRef<IParametresPublicationServeurHttp> AParametres, bool AServeurBrisquel,
    TBouclePrincipale* ABoucle)
    : FPersistance(std::move(APersistance)),
      FRepertoireJournaux(std::move(ARepertoireJournaux)),
      FParametres(std::move(AParametres)),
      FAvecServeurBrisquel(AServeurBrisquel),
      FBoucle(ABoucle),
      FAiguilleur(Creer<TAiguilleurHttp>()) {
  FListeJournaux = std::make_unique<TListeJournauxHttp>(
      TSingletonDictionnaireExtensions::Extension<IPersistanceParametresApplicatif>());
  // The page's handler works on the journal list by reference, so the list has to be made first.
  FConsultationPossedee =
      std::make_unique<TTraitementRequeteConsultationJournalHttp>(*FListeJournaux);
  // Kept beside the owning pointer because PrendreTraitementConsultation moves the ownership out;
  // DefinirIpsLogs still reaches the handler through this one.
  FConsultation = FConsultationPossedee.get();
  FCompresseurs.AjouterCompresseur(Creer<TZCompresseurHttp>());
  FCompresseurs.Actif = true;
}

// The order matters: CreerJournaux sets the trigger trace that the server receives below, and
// LireParametres sets the remote-log switch that DefinirIpsLogs reads. One server is made, never
// both, and Demarrer is what makes it listen.
void TGestionServeurHttpEspaces::AfterConstruction() {
  CreerJournaux(FRepertoireJournaux);
  EnregistrerTraitements();
  LireParametres();
  DefinirIpsLogs();
  if (FAvecServeurBrisquel) {
    FServeurBrisquel = std::make_unique<TQsServeurHttp>(
        FAiguilleur.get(), &FCompresseurs, &FJournaux, FBoucle ? FBoucle->Poste() : TPosteBoucle());
    InitialiserServeurBrisquel();
    FServeurBrisquel->ModeConnexion = FModeConnexion;
    FServeurBrisquel->TraceDeclencheur = FTraceDeclencheur;
  } else {
    FServeurConnexion =
        Creer<TServeurConnexionHttp>("", &FJournaux, &FCompresseurs, FAiguilleur.get(), FBoucle);
    FServeurConnexion->TraceDeclencheur = FTraceDeclencheur;
    FServeurConnexion->ModeConnexion = FModeConnexion;
  }
}

TGestionServeurHttpEspaces::~TGestionServeurHttpEspaces() {
  ArreterAnalyse();
  FJournaux.Vider();
  FCompresseurs.Vider();
  // The servers were given plain pointers to the router, the journals and the compressors, so both
  // are let go here, while those members still exist.
  if (FServeurConnexion && FServeurConnexion->GetActif()) FServeurConnexion->SetActif(false);
  FServeurConnexion = nullptr;
  FServeurBrisquel.reset();
}

std::string TGestionServeurHttpEspaces::PrefixeUrl(
    const TypeParametresPublicationHttp& AParametres) {
  std::string hote = AParametres.Interface.empty() || AParametres.Interface == "0.0.0.0"
                         ? "+"
                         : AParametres.Interface;
  return std::string(AParametres.Https ? "https" : "http") + "://" + hote + ":" + AParametres.Port +
         Chemin(AParametres) + "/";
}

// Starting values, which a derived class may replace. Demarrer overwrites the port at each start,
// but the address only when the settings name an interface.
void TGestionServeurHttpEspaces::InitialiserServeurBrisquel() {
  FServeurBrisquel->Port = "8000";
  FServeurBrisquel->Adresse = "0.0.0.0";
}

void TGestionServeurHttpEspaces::AjouterJournalCree(TRef<IAdministrationJournal> AJournal,
                                                    bool ADistribue, const std::string& ACle) {
  // A journal that does not serve IJournalHttp is left out of the event distribution without an
  // error, and is still kept and listed below.
  if (ADistribue)
    if (TRef<IJournalHttp> journal = Interroger<IJournalHttp>(AJournal))
      FJournaux.AjouterJournal(journal);
  FJournauxCrees.push_back(AJournal);
  FListeJournaux->AjouterJournal(AJournal, ACle);
}

// File names are appended to ARepertoire as they are, so it must end with its separator.
void TGestionServeurHttpEspaces::CreerJournaux(const std::string& ARepertoire) {
  auto ajouter = [&](TRef<IAdministrationJournal> AJournal, bool ADistribue,
                     const std::string& ACle) { AjouterJournalCree(AJournal, ADistribue, ACle); };
  // The answered requests, the blacklist's decisions, the connections and the password
  // recoveries are kept whatever the administrator does: no switch, no deletion.
  auto evenements = Creer<TJournalHttpEvenementsStats>("Evenements", "Evenements", "", false, 100,
                                                       true, ARepertoire + "Evenements\\.log");
  evenements->SetActif(true);
  ajouter(evenements, true, "");
  auto declencheur = Creer<TJournalTriggerDocument>("TriggerDocument", "", true, 10, true,
                                                    ARepertoire + "TriggerDocument\\.log");
  // Kept apart because the server writes to this journal through its TraceDeclencheur; it is
  // therefore not distributed with the events.
  FTraceDeclencheur = declencheur;
  ajouter(declencheur, false, "");
  ajouter(Creer<TTraceHttpCommun>("Traces", "", true, 5, true, ARepertoire + "Traces\\.txt"), true,
          "");
  // This journal is made elsewhere and may be absent. It is only listed for administration, under
  // its own settings key, and does not join the journals created here.
  if (TCustomJournal* application = TCustomJournal::GetJournalParNom("Application"))
    FListeJournaux->AjouterJournal(TRef<IAdministrationJournal>(application),
                                   std::string(KNoeudJournalApplication));
  struct TSimple {
    const char* Nom;
    const char* Fichier;
    int32_t Taille;
    const char* Cle;
  };
  for (const TSimple& s : {TSimple{"Exceptions", "Exceptions\\.log", 5, ""},
                           TSimple{"Saisie", "Saisies\\.log", 5, KNoeudJournalSaisie.data()},
                           TSimple{"FichiersExternes", "FichiersExternes\\.log", 5, ""},
                           TSimple{"Performance", "Performance\\.log", 10, ""}}) {
    auto journal = Creer<TJournalHttpPeriodiqueSimple>(s.Nom, true, s.Taille, false, true, true,
                                                       ARepertoire + s.Fichier);
    journal->SetActif(true);
    ajouter(journal, false, s.Cle);
  }
  auto blacklist = Creer<TJournalHttpXml>("Blacklist", "", "", true, "", false, 20, true,
                                          "Journaux/Blacklist.xsl", "Blacklist",
                                          ARepertoire + "Blacklist\\.log");
  blacklist->SetActif(true);
  ajouter(blacklist, false, "");
  // The name serves as journal name, style sheet name and log folder at once: "Connexions" needs
  // "Journaux/Connexions.xsl". Renaming one means renaming its style sheet too.
  for (const char* nom : {"Connexions", "RecupMdp"}) {
    auto journal = Creer<TJournalHttpXmlStats>(nom, nom, "", "", true, "", false, 5, true,
                                               std::string("Journaux/") + nom + ".xsl", nom,
                                               ARepertoire + nom + "\\.log");
    journal->SetActif(true);
    ajouter(journal, false, "");
  }
}

void TGestionServeurHttpEspaces::Journal(const std::string& ATexte) {
  TCustomJournal::TracerDansJournal("Application", ATexte);
}

// Without persistence or without the section, the members keep their initial values, so remote
// reading of the logs stays off.
void TGestionServeurHttpEspaces::LireParametres() {
  if (!FPersistance) return;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  if (!FPersistance->ChercherElement(KSection, section, version, depuisDefauts)) return;
  // The section comes from the defaults, so the current values are written out and there is
  // nothing further to read.
  if (depuisDefauts) {
    SauverParametres();
    return;
  }
  TNoeudXml options;
  std::string texte;
  if (TXmlUtilitaire::GetNoeud(options, section, "OPTIONS") &&
      TXmlUtilitaire::GetNoeudTexte(texte, options, "AUTORISERLOGADISTANCE")) {
    int32_t valeur = 0;
    auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    // The whole text must be a number other than zero: "1" switches on, while "0", "1x", an empty
    // text or a number too large for 32 bits leave remote reading off.
    FLogADistance = erreur == std::errc() && fin == texte.data() + texte.size() && valeur != 0;
  }
}

void TGestionServeurHttpEspaces::SauverParametres() {
  if (!FPersistance) return;
  TNoeudXml section;
  FPersistance->ObtenirElement(KSection, 3, section, false);
  if (!section) return;
  // The old node goes before the new one is added, so that repeated saves do not pile up OPTIONS
  // nodes.
  TXmlUtilitaire::DetruireNoeud(section, "OPTIONS");
  TNoeudXml options = TXmlUtilitaire::AjouterNoeud(section, "OPTIONS");
  TXmlUtilitaire::CreerNoeudTexte(options, "AUTORISERLOGADISTANCE", FLogADistance ? "1" : "0");
  FPersistance->Sauver();
}

void TGestionServeurHttpEspaces::DefinirIpsLogs() {
  std::string liste = "127.0.0.1";
  auto ajouter = [&](const std::string& AAdresses) {
    if (!AAdresses.empty()) liste += "; " + AAdresses;
  };
  // The extended switch counts only under the main one; with the main one off, the local machine
  // alone remains whatever the lists hold.
  if (FLogADistance) {
    ajouter(AdressesLogADistance);
    if (FLogADistanceEtendu) ajouter(AdressesLogADistanceEtendu);
  }
  FIpsLogs = liste;
  if (FConsultation) {
    FConsultation->DefinirIpsAutorisees(liste);
    FConsultation->DefinirProxysDeConfiance(ProxysLogs);
  }
}

void TGestionServeurHttpEspaces::SetCompressionActive(bool AValeur) {
  FCompresseurs.Actif = AValeur;
  SauverParametres();
}

// The value is kept as well as passed on, because AfterConstruction copies it to the server it
// makes.
void TGestionServeurHttpEspaces::SetModeConnexion(uint8_t AValeur) {
  FModeConnexion = AValeur;
  if (FServeurBrisquel) FServeurBrisquel->ModeConnexion = AValeur;
  if (FServeurConnexion) FServeurConnexion->ModeConnexion = AValeur;
  SauverParametres();
}

void TGestionServeurHttpEspaces::SetAutoriserLogADistance(bool AValeur) {
  // Set before DefinirIpsLogs, which reads it to build the list.
  FLogADistance = AValeur;
  DefinirIpsLogs();
  SauverParametres();
}

// Unlike the main switch, this one is not saved, so it is off again in a new object.
void TGestionServeurHttpEspaces::SetLogADistanceEtendu(bool AValeur) {
  FLogADistanceEtendu = AValeur;
  DefinirIpsLogs();
}

// Failures of the checks and starts below are reported and not raised to the caller; EstPublie
// tells whether the publication succeeded.
void TGestionServeurHttpEspaces::Demarrer() {
  // Without a settings provider the defaults apply: plain HTTP on port 80, every interface, no
  // path.
  TypeParametresPublicationHttp parametres =
      FParametres ? FParametres->GetParametres() : TypeParametresPublicationHttp{};
  Journal("Démarrage serveur http");
  std::string message;
  if (FichiersIncorrects(message)) {
    Journal("Erreur publication : fichiers incorrects DeclarationFichiersServeurHttp");
    SignalerErreurPublication(message, ChaineRessource(kSPublicationImpossible));
    return;
  }
  try {
    // Started before either server, so that the analyser is ready when the first request arrives.
    DemarrerAnalyse();
  } catch (const std::exception& e) {
    Journal(std::string("Erreur publication [AnalyseRequeteXml] : ") + e.what());
    SignalerErreurPublication(ChaineRessource(kSPublicationImpossible), e.what());
    return;
  }
  // A server already active is left as it is, so changed settings take effect only after Arreter
  // and a new start.
  if (FServeurConnexion && !FServeurConnexion->GetActif()) {
    std::string fichierCertificat;
    if (parametres.Https) {
      try {
        // Inside the try because a port text that does not begin with a number raises here, and is
        // then reported like a certificate failure.
        const auto port = static_cast<uint16_t>(std::stoi(parametres.Port));
        TAdminConfigHttp config;
        config.VerifierLiaisonsCertificatsAveclePort(port);
        fichierCertificat = FichierCertificatLie(config, port, parametres.Interface);
      } catch (const std::exception& e) {
        Journal(std::string("Impossible de démarrer le ServeurHttp, échec certificat : ") +
                e.what());
        SignalerErreurPublication(ChaineRessource(kSPublicationImpossible), e.what());
        return;
      }
    }
    try {
      std::string prefixe = PrefixeUrl(parametres);
      // The same file is given twice because it holds the certificate and its private key; for
      // plain HTTP both are empty.
      FServeurConnexion->SetPrefixeUrl(prefixe, fichierCertificat, fichierCertificat);
      // HTTPS asks the administrator's reservation of the prefix as it asks the binding of the
      // port; a plain-HTTP publication listens without either.
      FServeurConnexion->PrefixeReserve = nullptr;
      // The check is cleared before this test because the server object serves several starts: one
      // left by an earlier HTTPS start would otherwise still apply to a plain-HTTP one.
      if (parametres.Https)
        FServeurConnexion->PrefixeReserve = [](const std::string& APrefixe) {
          return TAdminConfigHttp().PrefixeUrlDejaReserve(APrefixe);
        };
      // The root has no final slash, unlike the prefix, and is set before the activation, as
      // everything the server needs to listen.
      FServeurConnexion->Racine = Chemin(parametres);
      FServeurConnexion->SetActif(true);
      // A port held by another program fails the start now, not at the next pump: nothing
      // listens, so the publication fails here.
      if (!FServeurConnexion->GetActif())
        throw Exception(FServeurConnexion->PrendreEchecDemarrage());
      Journal("Démarrage serveur http - url réservation : " + prefixe);
    } catch (const std::exception& e) {
      // The detailed cause goes to the journal; the report carries only the general texts.
      Journal(std::string("Impossible de démarrer le ServeurHttp : ") + e.what());
      SignalerErreurPublication(ChaineRessource(kSPublicationImpossible),
                                ChaineRessource(kSImpossibleDemarrer));
      return;
    }
  }
  if (FServeurBrisquel) {
    FServeurBrisquel->Racine = Chemin(parametres);
    FServeurBrisquel->Port = parametres.Port;
    if (!parametres.Interface.empty()) FServeurBrisquel->Adresse = parametres.Interface;
    const std::string lieu = "sur le port \"" + FServeurBrisquel->Port +
                             "\" et sur l'interface \"" + FServeurBrisquel->Adresse + "\"";
    try {
      FServeurBrisquel->Start();
    } catch (const std::exception&) {
      Journal("Impossible de démarrer le ServeurHttp Brisquel " + lieu);
      // The port fills the text's "%s": with 8080 it reads "Le port http 8080 est utilisé par une
      // autre application."
      SignalerErreurPublication(Formater(ChaineRessource(kSPortUtilise), {FServeurBrisquel->Port}),
                                ChaineRessource(kSModifierPort));
      return;
    }
    // Published once the server listens.
    Journal("Démarrage du ServeurHttp Brisquel " + lieu);
    FPublie = true;
    return;
  }
  // Reached with the server over the HTTP service listening, whether it was started now or was
  // already active.
  FPublie = true;
}

// Undoes Demarrer in reverse: the publication is first marked as ended, then the server stops, and
// the analyser goes last so that it outlasts the requests still being served.
void TGestionServeurHttpEspaces::Arreter() {
  FPublie = false;
  if (FServeurBrisquel) {
    Journal("Arrêt ServeurHttp Brisquel");
    FServeurBrisquel->Stop();
  }
  if (FServeurConnexion && FServeurConnexion->GetActif()) {
    Journal("Arrêt serveur http");
    FServeurConnexion->SetActif(false);
  }
  ArreterAnalyse();
}

// Gives the router's address without its leading slash, "/eleve.html" becoming "eleve.html". Empty
// when the space has no handler or the router has no address for it.
std::string TGestionServeurHttpEspaces::GetUrlTraitement(uint32_t AGenreEspace) {
  auto trouve = FTraitementsEspaces.find(AGenreEspace);
  if (trouve == FTraitementsEspaces.end()) return {};
  std::string url = FAiguilleur->GetUrlDuTraitement(trouve->second);
  if (!url.empty() && url.front() == '/') url.erase(0, 1);
  return url;
}

// False for a space without handler; otherwise the router's own answer. The address is changed for
// GET requests and handed over as given, without restoring the slash that GetUrlTraitement
// removes.
bool TGestionServeurHttpEspaces::SetUrlTraitement(uint32_t AGenreEspace, const std::string& AUrl) {
  auto trouve = FTraitementsEspaces.find(AGenreEspace);
  if (trouve == FTraitementsEspaces.end()) return false;
  return FAiguilleur->ChangerUrlDuTraitement(trouve->second, TypeGenreRequeteHttp::GRH_Get, AUrl);
}

}  // namespace calvane
