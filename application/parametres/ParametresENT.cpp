/*
 * Keeps the settings for integration in a digital workspace, with CAS and without, and decides
 * when the warning about the second kind falls due. The constructor loads the XML section through
 * Charger(), which accepts older section versions; a setter changes its field and calls Sauver(),
 * which rewrites the settings in the current version. Loading and saving both end by refreshing
 * the block list, if there is one. The last functions do not depend on the object and serve the
 * monthly alert.
 */
#include "application/parametres/ParametresENT.h"

#include <array>
#include <cmath>
#include <ctime>

#include "foundation/formatage/XmlUtilitaire.h"

namespace calvane {

namespace {

constexpr const char* KSectionParametresENT = "PARAMETRESENT";
// Indexed by resource kind: teacher, parent, pupil. The identifier keys below use the same order,
// and these strings are node names in saved sections, so changing one would make existing values
// unreadable.
constexpr std::array<const char*, 3> KClesPublicationENT = {"PUBLIERPROFESSEURWS",
                                                            "PUBLIERPARENTWS", "PUBLIERELEVEWS"};
constexpr std::array<const char*, 3> KClesTypeIdentifiantENT = {
    "TYPEIDENTIFIANTPROFESSEUR", "TYPEIDENTIFIANTRESPONSABLE", "TYPEIDENTIFIANTELEVE"};

// Returns false and leaves ATexte as it was when the node is missing. Charger() relies on this: a
// text field without a node keeps the value it had.
bool LireTexteENT(const TNoeudXml& ASection, const std::string& AChemin, std::string& ATexte) {
  TNoeudXml noeud = ASection.SelectionnerNoeud(AChemin);
  if (!noeud) return false;
  ATexte = noeud.Texte();
  return true;
}

// Decimal digits only, within 32 bits; anything else reads as ADefaut.
int64_t LireEntierENT(const TNoeudXml& ASection, const std::string& AChemin, int64_t ADefaut) {
  std::string texte;
  // Ten digits are the most a 32-bit value needs, and they cannot overflow the 64-bit sum.
  // 4294967295 is accepted, 4294967296 passes the digit loop but fails the last test, and
  // 00000000001 is refused for its length.
  if (!LireTexteENT(ASection, AChemin, texte) || texte.empty() || texte.size() > 10) return ADefaut;
  int64_t valeur = 0;
  for (char c : texte) {
    if (c < '0' || c > '9') return ADefaut;
    valeur = valeur * 10 + (c - '0');
  }
  return valeur > UINT32_MAX ? ADefaut : valeur;
}

// Turns 56 hexadecimal digits into the 28-byte block of the old password format. AMotDePasse is
// assigned only after the whole text has been read, so a failure leaves it alone.
bool LireMotDePasseAncienENT(const std::string& ATexte, TypeMotDePasseChiffre& AMotDePasse) {
  std::array<uint8_t, 28> bloc{};
  if (ATexte.size() != bloc.size() * 2) return false;
  auto chiffre = [](char ACaractere) -> int {
    if (ACaractere >= '0' && ACaractere <= '9') return ACaractere - '0';
    if (ACaractere >= 'A' && ACaractere <= 'F') return ACaractere - 'A' + 10;
    if (ACaractere >= 'a' && ACaractere <= 'f') return ACaractere - 'a' + 10;
    return -1;
  };
  for (size_t i = 0; i < bloc.size(); ++i) {
    int fort = chiffre(ATexte[2 * i]);
    int faible = chiffre(ATexte[2 * i + 1]);
    if (fort < 0 || faible < 0) return false;
    // The first digit of a pair is the high one: A7 gives 10 * 16 + 7 = 167.
    bloc[i] = static_cast<uint8_t>(fort * 16 + faible);
  }
  AMotDePasse = TypeMotDePasseChiffre::DepuisV1(bloc);
  return true;
}

}  // namespace

TParametresENT::TParametresENT(TRef<IPersistanceParametresApplicatif> APersistance,
                               std::function<std::string()> AAdressePublique, bool AServeurBrisquel,
                               TRef<IBlackListServeurHttp> ABlackList)
    : FPersistance(std::move(APersistance)),
      FAdressePublique(std::move(AAdressePublique)),
      FServeurBrisquel(AServeurBrisquel),
      FBlackList(std::move(ABlackList)) {
  Charger();
}

void TParametresENT::Signaler() {
  if (FBlackList) FBlackList->Actualiser();
}

void TParametresENT::Charger() {
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  if (!FPersistance ||
      !FPersistance->ChercherElement(KSectionParametresENT, section, version, depuisDefauts) ||
      !section) {
    // Nothing usable is stored: the members keep the values they have, and the block list is still
    // refreshed.
    Signaler();
    return;
  }
  if (version >= 2) {
    if (TNoeudXml cas = section.SelectionnerNoeud("AVECCAS"))
      FParamAuthCas.DeserialiserDepuisXml(cas);
  }
  FActivationENT = LireEntierENT(section, "SANSCAS/ACTIVATION", 0) != 0;
  LireTexteENT(section, "SANSCAS/WEBSERVICE/ADRESSEPRIVE/PORT", FPortPriveWS);
  LireTexteENT(section, "SANSCAS/WEBSERVICE/ADRESSEPUBLIQUE/IP", FIPPubliqueWS);
  LireTexteENT(section, "SANSCAS/WEBSERVICE/ADRESSEPUBLIQUE/PORT", FPortPubliqueWS);
  LireTexteENT(section, "SANSCAS/IPSAUTORISEES", FIPEntranteENT);
  FLogTotalWS = LireEntierENT(section, "SANSCAS/LOGTOTALWS", 0) != 0;
  LireTexteENT(section, "SANSCAS/LOGIN", FLoginENT);
  std::string motDePasse;
  FMotDePasseENT = {};
  if (LireTexteENT(section, "SANSCAS/MOTDEPASSE", motDePasse) && !motDePasse.empty()) {
    // Up to version 2 the text is hexadecimal; later it is the form that EnChaine() writes in
    // Sauver(). Either way an unreadable password is replaced by a default-built one and the load
    // goes on.
    if (version <= 2) {
      if (!LireMotDePasseAncienENT(motDePasse, FMotDePasseENT)) FMotDePasseENT = {};
    } else {
      try {
        FMotDePasseENT.DepuisChaine(motDePasse);
      } catch (const Exception&) {
        FMotDePasseENT = {};
      }
    }
  }
  for (int32_t genre = 0; genre < KNombreGenresRessourceENT; ++genre) {
    // A missing or unreadable publication flag counts as 1, published, whereas a missing
    // identifier type counts as 0.
    FPublicationRessourceENT[genre] =
        LireEntierENT(section, std::string("SANSCAS/") + KClesPublicationENT[genre], 1) != 0;
    FTypeIdentifiantRessourceENT[genre] = static_cast<uint32_t>(
        LireEntierENT(section, std::string("SANSCAS/") + KClesTypeIdentifiantENT[genre], 0));
  }
  // The two integrations were exclusive before version 4.
  if ((version == 2 || version == 3) && FParamAuthCas.ActiverAuth) FActivationENT = false;
  // Settings taken from the defaults are written back at once, with the adjustments above applied.
  if (depuisDefauts) Sauver();
  Signaler();
}

void TParametresENT::Sauver() {
  if (FPersistance) {
    TNoeudXml section;
    // KVersionSection must move when the stored format changes, because Charger() chooses how to
    // read by version.
    FPersistance->ObtenirElement(KSectionParametresENT, KVersionSection, section, true);
    if (section) {
      FParamAuthCas.SerialiserDansXml(TXmlUtilitaire::AjouterNoeud(section, "AVECCAS"));
      TNoeudXml sansCas = TXmlUtilitaire::AjouterNoeud(section, "SANSCAS");
      TXmlUtilitaire::AjouterNoeud(sansCas, "PRODUIT");
      TXmlUtilitaire::CreerNoeudTexte(sansCas, "ACTIVATION", FActivationENT ? "1" : "0");
      TNoeudXml webService = TXmlUtilitaire::AjouterNoeud(sansCas, "WEBSERVICE");
      TXmlUtilitaire::CreerNoeudTexte(TXmlUtilitaire::AjouterNoeud(webService, "ADRESSEPRIVE"),
                                      "PORT", FPortPriveWS);
      TNoeudXml publique = TXmlUtilitaire::AjouterNoeud(webService, "ADRESSEPUBLIQUE");
      TXmlUtilitaire::CreerNoeudTexte(publique, "IP", FIPPubliqueWS);
      TXmlUtilitaire::CreerNoeudTexte(publique, "PORT", FPortPubliqueWS);
      TXmlUtilitaire::CreerNoeudTexte(sansCas, "IPSAUTORISEES", FIPEntranteENT);
      TXmlUtilitaire::CreerNoeudTexte(sansCas, "LOGTOTALWS", FLogTotalWS ? "1" : "0");
      TXmlUtilitaire::CreerNoeudTexte(sansCas, "MOTDEPASSE", FMotDePasseENT.EnChaine());
      TXmlUtilitaire::CreerNoeudTexte(sansCas, "LOGIN", FLoginENT);
      for (int32_t genre = 0; genre < KNombreGenresRessourceENT; ++genre)
        TXmlUtilitaire::CreerNoeudTexte(sansCas, KClesPublicationENT[genre],
                                        FPublicationRessourceENT[genre] ? "1" : "0");
      for (int32_t genre = 0; genre < KNombreGenresRessourceENT; ++genre)
        TXmlUtilitaire::CreerNoeudTexte(sansCas, KClesTypeIdentifiantENT[genre],
                                        std::to_string(FTypeIdentifiantRessourceENT[genre]));
      FPersistance->Sauver();
    }
  }
  Signaler();
}

// Changes only its argument, so it serves both the copy in GetParamAuthCas() and the member in
// SetParamAuthCas(). A Brisquel server passes a fixed path and no address, other servers an
// address and no path; an absent address function gives an empty text.
void TParametresENT::CorrigerCas(TypeParamAuthCas& AParametres) const {
  if (FServeurBrisquel)
    AParametres.Corriger("/trelvix/cas", "");
  else
    AParametres.Corriger("", FAdressePublique ? FAdressePublique() : std::string());
}

std::string TParametresENT::DescriptionCAS() {
  TypeParamAuthCas cas = GetParamAuthCas();
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement("Reponse");
  document.SetElementDocument(racine);
  TXmlUtilitaire::CreerNoeudTexte(racine, "CASActive", cas.ActiverAuth ? "true" : "false");
  TXmlUtilitaire::CreerNoeudTexte(racine, "URLCAS", cas.UrlServeurCas);
  TXmlUtilitaire::CreerNoeudTexte(
      racine, "URLService",
      cas.GetConfigServeurCas(FAdressePublique ? FAdressePublique() : std::string()));
  return document.EnTexte();
}

TypeParamAuthCas TParametresENT::GetParamAuthCas() {
  // Works on a copy: the correction is computed again at each call, with the public address of
  // that moment, and is not stored.
  TypeParamAuthCas copie = FParamAuthCas;
  CorrigerCas(copie);
  return copie;
}

void TParametresENT::SetParamAuthCas(const TypeParamAuthCas& AParametres) {
  FParamAuthCas = AParametres;
  CorrigerCas(FParamAuthCas);
  Sauver();
}

void TParametresENT::SetPublicationENT(bool AValeur) {
  FActivationENT = AValeur;
  Sauver();
}
void TParametresENT::SetPortPriveWSENT(const std::string& APort) {
  FPortPriveWS = APort;
  Sauver();
}
void TParametresENT::SetAdressePubliqueWSENT(const std::string& AAdresse) {
  FIPPubliqueWS = AAdresse;
  Sauver();
}
void TParametresENT::SetPortPublicWSENT(const std::string& APort) {
  FPortPubliqueWS = APort;
  Sauver();
}
void TParametresENT::SetIPEntranteENT(const std::string& AAdresse) {
  FIPEntranteENT = AAdresse;
  Sauver();
}
void TParametresENT::SetLogTotalENT(bool AValeur) {
  FLogTotalWS = AValeur;
  Sauver();
}
void TParametresENT::SetNomIdentifiantENT(const std::string& ANom) {
  FLoginENT = ANom;
  Sauver();
}
void TParametresENT::SetMotDePasseIdentifiantENT(const TypeMotDePasseChiffre& AMotDePasse) {
  FMotDePasseENT = AMotDePasse;
  Sauver();
}

bool TParametresENT::GetRessourceENTPubliee(int32_t AGenre) {
  // The range test comes first and short-circuits, so an index such as -1 or
  // KNombreGenresRessourceENT reads as not published and never touches the array.
  return AGenre >= 0 && AGenre < KNombreGenresRessourceENT && FPublicationRessourceENT[AGenre];
}
void TParametresENT::SetRessourceENTPubliee(int32_t AGenre, bool AValeur) {
  // An unknown kind is dropped without a save or a refresh.
  if (AGenre < 0 || AGenre >= KNombreGenresRessourceENT) return;
  FPublicationRessourceENT[AGenre] = AValeur;
  Sauver();
}
uint32_t TParametresENT::GetTypeIdentifiantRessourceENT(int32_t AGenre) {
  return AGenre >= 0 && AGenre < KNombreGenresRessourceENT ? FTypeIdentifiantRessourceENT[AGenre]
                                                           : 0;
}
void TParametresENT::SetTypeIdentifiantRessourceENT(int32_t AGenre, uint32_t AType) {
  if (AGenre < 0 || AGenre >= KNombreGenresRessourceENT) return;
  FTypeIdentifiantRessourceENT[AGenre] = AType;
  Sauver();
}

bool AlerteFinENTSansCASDue(bool AActivationENT, TDateTime AMaintenant, bool ADebug) {
  if (!AActivationENT) return false;
  // Debug skips the day test but not the activation test above.
  if (ADebug) return true;
  // Day 1 is 31 December 1899; the epoch day 25569 is 1 January 1970.
  auto secondes = static_cast<std::time_t>(std::floor(AMaintenant - 25569.0) * 86400.0);
  std::tm date{};
  // The day number is taken as it stands, and gmtime_r adds no time zone shift that could move the
  // date. For 44992.21 the fraction is dropped, 44992 - 25569 = 19423 days, and 19423 * 86400
  // seconds is 7 March 2023, so the result is true.
  gmtime_r(&secondes, &date);
  return date.tm_mday == 7;
}

TDateTime PremiereExecutionAlerteFinENTSansCAS(TDateTime AMaintenant, bool ADebug) {
  if (ADebug) return AMaintenant;
  TDateTime aujourdhui = std::floor(AMaintenant) + 5.0 / 24.0;
  // 05:00 is 5/24 of a day, about 0.2083. From 45000.10 the first run is at 45000.2083, the same
  // morning; from 45000.50 it is at 45001.2083, the next day. Exactly 05:00 still counts as today.
  return aujourdhui >= AMaintenant ? aujourdhui : aujourdhui + 1.0;
}

std::string TexteAlerteFinENTSansCAS() {
  return "ATTENTION : Intégration dans un ENT sans CAS\r\n\r\nNous vous informons qu'à partir de "
         "la version 2014 de Trelvix l'intégration avec un ENT sans CAS ne sera plus "
         "disponible.\r\nIl revient à votre ENT de prendre les mesures nécessaires afin de "
         "supporter le protocole CAS.";
}

}  // namespace calvane
