#include "sessions/analyse/AnalyseRequeteXML.h"

#include <set>
#include <vector>

#include "foundation/serialisation/FluxTexte.h"
#include "http/commun/CustomJournal.h"
#include "http/espaces/SessionErreur.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

namespace {

using E = TypeHttpErreurRequete;

std::string Minuscules(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ATexte;
}

// The segments of a path, empty ones dropped.
std::vector<std::string> Segments(const std::string& AChemin) {
  std::vector<std::string> segments;
  size_t debut = 0;
  while (debut <= AChemin.size()) {
    size_t fin = AChemin.find('/', debut);
    if (fin == std::string::npos) fin = AChemin.size();
    if (fin > debut) segments.push_back(AChemin.substr(debut, fin - debut));
    debut = fin + 1;
  }
  return segments;
}

// A cardinal of at most ten digits; 0 otherwise.
uint64_t LireCardinal(const std::string& ATexte) {
  if (ATexte.empty() || ATexte.size() > 10) return 0;
  uint64_t valeur = 0;
  for (char c : ATexte) {
    if (c < '0' || c > '9') return 0;
    valeur = valeur * 10 + static_cast<uint64_t>(c - '0');
  }
  return valeur;
}

}  // namespace

TServiceNettoyageSessions::TServiceNettoyageSessions(TAnalyseRequeteXML& AAnalyse)
    : FAnalyse(AAnalyse) {
  TServicesApplication::Ajouter(this, dsiIdle, psiEnDernier, false);
}

TServiceNettoyageSessions::~TServiceNettoyageSessions() {
  SetActif(false);
  TServicesApplication::SignalerDestruction(this);
}

bool TServiceNettoyageSessions::Executer() {
  if (FAnalyse.NombreSessions() == 0) SetActif(false);
  if (!GetActif()) return true;
  const int64_t maintenant = FAnalyse.Horloge().TicksMillisecondes();
  if (FDernierNettoyage && maintenant - *FDernierNettoyage < KIntervalleMs &&
      maintenant >= *FDernierNettoyage)
    return true;
  FDernierNettoyage = maintenant;
  FAnalyse.NettoyerSessions(FAnalyse.Horloge().Maintenant());
  return true;
}

TAnalyseRequeteXML::TAnalyseRequeteXML(TRef<IBlackListServeurHttp> ABlackList,
                                       TOptionsDialogueHttp AOptions, const TCleRsaEspaces* ACleRsa,
                                       const THorlogeSessions& AHorloge)
    : FBlackList(std::move(ABlackList)),
      FOptions(std::move(AOptions)),
      FCleRsa(ACleRsa),
      FHorloge(AHorloge),
      FServiceNettoyage(Creer<TServiceNettoyageSessions>(*this)) {}

TAnalyseRequeteXML::~TAnalyseRequeteXML() {
  AbonnerModeExclusif(nullptr);
  LibererToutesLesSessions();
  FServiceNettoyage.Reset();
}

uint32_t TAnalyseRequeteXML::TirerNumeroSession() {
  uint32_t tirage = 0;
  RemplirOctetsAleatoires(reinterpret_cast<uint8_t*>(&tirage), sizeof tirage);
  return 1 + tirage % (KNumeroSessionMax - 1);
}

TSessionXML* TAnalyseRequeteXML::TrouverSession(uint32_t ANumeroSession) {
  auto trouvee = FSessions.find(ANumeroSession);
  if (trouvee == FSessions.end() || !trouvee->second) return nullptr;
  if (trouvee->second->EstLiberable()) {
    FSessions.erase(trouvee);
    return nullptr;
  }
  return trouvee->second.get();
}

uint32_t TAnalyseRequeteXML::CreerSession(IConnexionHttp& AConnexion,
                                          TypeGenreEspace AGenreEspace) {
  if (FSessions.size() >= KNombreMaxSessions) return 0;
  uint32_t numero = TirerNumeroSession();
  for (size_t pas = 0; TrouverSession(numero) && pas < KNombreMaxSessions; ++pas)
    numero = numero >= KNumeroSessionMax ? 1 : numero + 1;
  if (TrouverSession(numero)) return 0;
  std::string cle = TCryptageInternet::GenererAleas(16);
  std::string challenge = TCryptageInternet::GenererAleas(16);
  TRef<ICryptageXml> cryptage;
  if (FOptions.ChiffrementNumeroRessource)
    cryptage = Creer<TCryptageXml>(numero, FOptions.ChiffrementNumeroRessourceParTable);
  std::unique_ptr<TPolling> polling;
  if (FOptions.ActiverPolling) polling = std::make_unique<TPolling>(FHorloge);
  std::unique_ptr<TSessionUtilisateurXml> utilisateur = CreerSessionUtilisateur(
      numero, AGenreEspace, challenge, cle, std::move(cryptage), std::move(polling));
  FSessions[numero] = Creer<TSessionXML>(AConnexion, numero, cle, std::move(utilisateur),
                                         FBlackList, FOptions, FHorloge);
  FDernierNumeroSession = numero;
  FServiceNettoyage->SetActif(true);
  return numero;
}

std::unique_ptr<TSessionUtilisateurXml> TAnalyseRequeteXML::CreerSessionUtilisateur(
    uint32_t ANumeroSession, TypeGenreEspace AGenreEspace, std::string AChallenge,
    std::string ACleAES, TRef<ICryptageXml> ACryptageXml, std::unique_ptr<TPolling> APolling) {
  TRef<TParametresHttpSession> parametres = Creer<TParametresHttpSession>(
      ANumeroSession, FEtatModeExclusif, std::move(AChallenge), std::move(ACleAES),
      std::move(ACryptageXml), std::move(APolling), FHorloge);
  return std::make_unique<TSessionUtilisateurXml>(FGestionnaireRequetes, std::move(parametres),
                                                  AGenreEspace, FCleRsa, FHorloge);
}

TRef<ISessionHttpEspace> TAnalyseRequeteXML::ObtenirSession(uint32_t ANumeroSession) {
  return TRef<ISessionHttpEspace>(TrouverSession(ANumeroSession));
}

void TAnalyseRequeteXML::SupprimerSession(uint32_t ANumeroSession) {
  FSessions.erase(ANumeroSession);
}

void TAnalyseRequeteXML::LibererToutesLesSessions() {
  FActif = false;
  LibererSessions();
}

void TAnalyseRequeteXML::Activer() {
  if (!FGestionnaireRequetes) {
    FActif = false;
    throw Exception("La base n'est pas chargée");
  }
  FActif = true;
  ActualiserEtatModeExclusif();
}

void TAnalyseRequeteXML::ActualiserEtatModeExclusif() {
  using M = TypeEtatModeExclusifHttp;
  FEtatModeExclusif = FConsultationModeExclusif && FConsultationModeExclusif()
                          ? M::emeh_ModeExclusif
                          : M::emeh_Normal;
  if (FGestionnaireRequetes) CopierModeExclusifDialogue(FEtatModeExclusif == M::emeh_ModeExclusif);
}

void TAnalyseRequeteXML::AbonnerModeExclusif(TGestionnaireInvocateursMultiples* AGestionnaire) {
  using TEvenement = TEvenementChangementModeExclusif;
  const auto methode =
      TPtrMethode<void(TEvenement&)>::template De<&TAnalyseRequeteXML::SurChangementModeExclusif>(
          this);
  if (FEvenementsModeExclusif)
    FEvenementsModeExclusif->InvocateurDeMethode<void(TEvenement&)>()->Desabonner(methode);
  FEvenementsModeExclusif = AGestionnaire;
  if (FEvenementsModeExclusif)
    FEvenementsModeExclusif->InvocateurDeMethode<void(TEvenement&)>()->Abonner(methode);
}

void TAnalyseRequeteXML::SurChangementModeExclusif(TEvenementChangementModeExclusif& AEvenement) {
  OnChangementModeExclusif(AEvenement.AModeExclusif, AEvenement.AModificationsValidees);
}

void TAnalyseRequeteXML::ChangerEtatSessions(TypeEtatModeExclusifHttp AEtat) {
  std::vector<uint32_t> numeros;
  numeros.reserve(FSessions.size());
  for (const auto& [numero, session] : FSessions) numeros.push_back(numero);
  for (uint32_t numero : numeros) {
    auto trouvee = FSessions.find(numero);
    if (trouvee == FSessions.end()) continue;
    if (!trouvee->second->SessionUtilisateur().ChangementEtat(FGestionnaireRequetes, AEtat))
      FSessions.erase(trouvee);
  }
}

void TAnalyseRequeteXML::NettoyerSessions(TDateTime AMaintenant) {
  std::vector<uint32_t> numeros;
  numeros.reserve(FSessions.size());
  for (const auto& [numero, session] : FSessions) numeros.push_back(numero);
  for (uint32_t numero : numeros) {
    auto trouvee = FSessions.find(numero);
    if (trouvee == FSessions.end()) continue;
    trouvee->second->NettoyerSession();
    if (trouvee->second->EstLiberable(AMaintenant)) FSessions.erase(trouvee);
  }
}

void TAnalyseRequeteXML::OnChangementModeExclusif(bool AModeExclusif, bool AModificationsValidees) {
  using M = TypeEtatModeExclusifHttp;
  try {
    FEtatModeExclusif = AModeExclusif ? M::emeh_ModeExclusif : M::emeh_Normal;
    if (FGestionnaireRequetes) {
      if (!AModeExclusif && AModificationsValidees) {
        FEtatModeExclusif = M::emeh_BaseARechargerApresModeExclusif;
        FGestionnaireRequetes.Reset();
      } else {
        CopierModeExclusifDialogue(AModeExclusif);
      }
    }
    ChangerEtatSessions(FEtatModeExclusif);
  } catch (const Exception& erreurLevee) {
    TCustomJournal::TracerDansJournal("Exceptions", "OnChangementModeExclusif> [Erreur] " +
                                                        std::string(erreurLevee.Classe().Nom) +
                                                        "; " + erreurLevee.Message() + ";");
  }
}

std::string TAnalyseRequeteXML::AppelFonction(IConnexionHttp& AConnexion,
                                              TParametresAppelFonction& AParametres) {
  // The request name is kept to its first 1000 characters, line breaks as CR LF.
  boost::json::object nom;
  nom["nom"] = AParametres.Nom;
  TJSONUtilitaire::GetString(&nom, "nom", -1, AParametres.Nom);
  TSuiviConnexionHttp& suivi = AConnexion.GetSuivi();
  suivi.NumeroSession = AParametres.NumeroSession;
  suivi.NumeroOrdre = 0;
  suivi.NomAppel = AParametres.Nom;
  AParametres.CodeErreur = E::HttpErreurRequete_Aucune;
  std::string reponse;
  TRef<TSessionXML> session(TrouverSession(AParametres.NumeroSession));
  if (!session) {
    AParametres.CodeErreur = E::HttpErreurRequete_PageExpiree_1;
    reponse = TSessionErreur::RenvoyerErreur(AParametres.CodeErreur);
  } else {
    reponse = session->Execute(AConnexion, AParametres);
    if (AParametres.SessionExpiree) {
      SupprimerSession(AParametres.NumeroSession);
      if (AParametres.CodeErreur != E::HttpErreurRequete_Aucune)
        reponse = TSessionErreur::RenvoyerErreur(AParametres.CodeErreur);
    }
  }
  suivi.Erreur = NomErreurRequete(AParametres.CodeErreur);
  return reponse;
}

std::string TAnalyseRequeteXML::UploadFichier(IConnexionHttp& AConnexion, uint32_t ANumeroSession,
                                              std::unique_ptr<TFluxSerialisable> AFlux,
                                              const std::string& AIDFichier,
                                              const std::string& ANomFichier,
                                              const std::string& AIDSaisie,
                                              const std::string& ANumeroOrdre) {
  TSuiviConnexionHttp& suivi = AConnexion.GetSuivi();
  suivi.NumeroSession = ANumeroSession;
  suivi.NumeroOrdre = 0;
  suivi.NomAppel = "UploadFichier";
  TypeHttpErreurRequete code = E::HttpErreurRequete_Aucune;
  std::string reponse;
  TRef<TSessionXML> session(TrouverSession(ANumeroSession));
  if (!session) {
    code = E::HttpErreurRequete_PageExpiree_1;
    reponse = TSessionErreur::RenvoyerErreur(code);
  } else {
    bool expiree = false;
    reponse = session->UploadFichier(AConnexion, ANumeroOrdre, AIDSaisie, ANomFichier, AIDFichier,
                                     std::move(AFlux), code, expiree);
    if (expiree) {
      SupprimerSession(ANumeroSession);
      if (code == E::HttpErreurRequete_Aucune) code = E::HttpErreurRequete_PageExpiree_1;
      reponse = TSessionErreur::RenvoyerErreur(code);
    }
  }
  suivi.Erreur = NomErreurRequete(code);
  return reponse;
}

void TAnalyseRequeteXML::Polling(IConnexionHttp& AConnexion,
                                 TParametresRequetePolling& AParametres) {
  TRef<TSessionXML> session(TrouverSession(AParametres.NumeroSession));
  if (!session) {
    AConnexion.SetReponseDifferee(false);
    AConnexion.RepondreNonTrouve();
    return;
  }
  bool expiree = false;
  session->Polling(AConnexion, AParametres, expiree);
  if (expiree) {
    SupprimerSession(AParametres.NumeroSession);
    AConnexion.SetReponseDifferee(false);
  }
}

bool TAnalyseRequeteXML::VerifierPost(IConnexionHttp& AConnexion) {
  std::vector<std::string> segments = Segments(AConnexion.GetCheminSansPrefixe());
  size_t indice = 0;
  // The handler's own segment ("appelfonction", "uploadfichier" ...).
  if (indice < segments.size()) ++indice;
  bool resultat = true;
  uint64_t numero = 0;
  if (indice < segments.size() && Minuscules(segments[indice]).starts_with("appelgadget"))
    return true;
  if (indice < segments.size()) numero = LireCardinal(segments[indice++]);
  if (numero < 1 || numero > KNumeroSessionMax) {
    AConnexion.GetSuivi().Erreur = "Erreur numero session";
    resultat = false;
  }
  TSessionXML* session = TrouverSession(static_cast<uint32_t>(numero));
  if (!session) return true;
  if (resultat) {
    std::string ordre = indice < segments.size() ? segments[indice] : std::string();
    bool valide = false;
    try {
      valide = session->VerifierNumeroOrdre(&AConnexion, ordre);
    } catch (const Exception&) {
      valide = false;
    }
    if (!valide) {
      // Refused, but the session lives on: order numbers are easy to guess, and a stranger's
      // bad number must not end someone else's session.
      AConnexion.GetSuivi().Erreur = "Erreur numero ordre";
      resultat = false;
    }
  }
  return resultat;
}

std::string TAnalyseRequeteXML::DecrypterFlux(const std::string& AFlux, uint32_t ANumeroSession) {
  TSessionXML* session = TrouverSession(ANumeroSession);
  if (!session) return {};
  try {
    return TCryptageInternet::FluxDecrypteString(
        AFlux, session->Authentifie() ? session->Parametres().FCleAES : std::string(),
        session->Parametres().FVecteurInitialisationAES, false);
  } catch (const Exception&) {
    return {};
  }
}

void TAnalyseRequeteXML::ListerSessionsParEspace(
    std::map<TypeGenreEspace, size_t>& AEspaces) const {
  std::map<TypeGenreEspace, std::set<uint32_t>> utilisateurs;
  for (const auto& [numero, session] : FSessions)
    if (session->Authentifie())
      utilisateurs[session->SessionUtilisateur().GenreEspace()].insert(
          session->Parametres().FIdentUtilisateur);
  AEspaces.clear();
  for (const auto& [genre, liste] : utilisateurs) AEspaces[genre] = liste.size();
}

std::string TAnalyseRequeteXML::GetNomEspace(TypeGenreEspace AGenreEspace) const {
  return std::to_string(static_cast<int>(AGenreEspace));
}

std::string TAnalyseRequeteXML::GetXMLConnexions() {
  std::string texte =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><?xml-stylesheet "
      "href=\"Journaux/ConnexionsEnCours.xsl\" type=\"text/xsl\"?><Connexions>";
  if (FSessions.empty()) return texte + "<Message>Aucune connexion en cours</Message></Connexions>";
  std::map<TypeGenreEspace, size_t> espaces;
  ListerSessionsParEspace(espaces);
  texte += "<ListeEspaces>";
  for (const auto& [genre, nombre] : espaces)
    texte += "<Espace G=\"" + EchapperXml(GetNomEspace(genre), true) + "\" N=\"" +
             std::to_string(nombre) + "\" />";
  texte += "</ListeEspaces><ListeConnexions>";
  for (const auto& [numero, session] : FSessions) texte += session->GetConnexionPourJournal();
  return texte + "</ListeConnexions></Connexions>";
}

}  // namespace calvane
