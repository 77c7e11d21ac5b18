/*
 * Builds the addresses a web space uses to talk to its CAS server and keeps the record behind them
 * complete. ConfigStandard decides the source of the addresses: either everything derives from
 * UrlServeurCas, or the login and validation addresses are given separately. The service address
 * is built and encoded the same way for login and validation, as CAS compares the two when it
 * validates a ticket. Corriger should run before the addresses are built, since it fills
 * UrlClientCas and strips final slashes. The text functions convert category filters to and from
 * an editable line.
 */
#include "shared/administration/Type_ParamAuthCas.h"

#include <array>
#include <cctype>
#include <set>

#include "foundation/texte/ParametresUrl.h"

namespace calvane {

namespace {

std::string Minuscules(std::string ATexte) {
  // The cast to unsigned char is required: std::tolower is undefined for negative values, which
  // accented bytes give where char is signed.
  for (char& c : ATexte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ATexte;
}

bool FinitPar(const std::string& ATexte, std::string_view AFin) {
  std::string texte = Minuscules(ATexte);
  std::string fin = Minuscules(std::string(AFin));
  // The length test comes first because the subtraction on the next line would wrap around for a
  // text shorter than the ending.
  return texte.size() >= fin.size() &&
         texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}

void RetirerBarreFinale(std::string& AUrl) {
  if (!AUrl.empty() && AUrl.back() == '/') AUrl.pop_back();
}

}  // namespace

const std::array<std::string, KNombreAttributsCas>& TypeParamAuthCas::NomsAttributsParDefaut() {
  // The order is that of TypeAttributUtilisateurCas, whose values index this array.
  static const std::array<std::string, KNombreAttributsCas> noms = {
      "login", "categories", "nom", "prenom", "dateNaissance", "codePostal", "idCalvane"};
  return noms;
}

const std::array<TypeFiltreCategoriesCas, KNombreCategoriesCas>&
TypeParamAuthCas::FiltresParDefaut() {
  // One filter per TypeProfilUtilisateurCas value, in that order. The empty ones, for
  // pucMaitresDeStage and pucPersonnelsTechniques, have no default category.
  static const std::array<TypeFiltreCategoriesCas, KNombreCategoriesCas> filtres = {
      TypeFiltreCategoriesCas{"National_3"},
      {"National_1"},
      {"National_2"},
      {},
      {"National_7"},
      {"National_4", "National_5", "National_6"},
      {}};
  return filtres;
}

std::string TypeParamAuthCas::AdresseService(const std::string& AParamUrl) const {
  std::string url;
  // When the two parts cannot be combined by ConcatenerUrl, they are simply joined, so an address
  // is still returned.
  if (!ConcatenerUrl(UrlClientCas, AParamUrl, url)) url = UrlClientCas + AParamUrl;
  return url;
}

std::string TypeParamAuthCas::GetUrlAuthServeurCas(const std::string& AParamUrl) const {
  if (ConfigStandard) {
    // An empty result tells the caller that the server is not configured.
    if (UrlServeurCas.empty()) return {};
    return UrlServeurCas + "/login?service=" + EncoderParametreUrl(AdresseService(AParamUrl));
  }
  if (UrlLoginCas.empty()) return {};
  return UrlLoginCas + "?service=" + EncoderParametreUrl(AdresseService(AParamUrl));
}

std::string TypeParamAuthCas::GetUrlValidServeurCas(const std::string& AParamUrl,
                                                    const std::string& AReqValidation,
                                                    const std::string& ATicketCas) const {
  std::string url;
  if (ConfigStandard) {
    if (UrlServeurCas.empty()) return {};
    // AReqValidation must bring everything between the server address and the encoded service,
    // such as "/serviceValidate?service=". The other branch ignores it.
    url = UrlServeurCas + AReqValidation + EncoderParametreUrl(AdresseService(AParamUrl));
  } else {
    if (UrlValidationCas.empty()) return {};
    url = UrlValidationCas +
          (FinitPar(UrlValidationCas, "samlValidate") ? "?TARGET=" : "?service=") +
          EncoderParametreUrl(AdresseService(AParamUrl));
  }
  if (!ATicketCas.empty()) url += "&ticket=" + ATicketCas;
  return url;
}

std::string TypeParamAuthCas::GetConfigServeurCas(const std::string& AAdressePublic) const {
  std::string adresse = RetirerParametresUrl(AAdressePublic);
  return adresse + (!adresse.empty() && adresse.back() == '/' ? "**" : "/**");
}

std::string TypeParamAuthCas::GetUrlLoginDirect(const std::string& AAdressePublic) const {
  return AAdressePublic + "/?" + "login" + "=true";
}

bool TypeParamAuthCas::UrlCasEstRenseignee() const {
  if (ConfigStandard) return !UrlServeurCas.empty();
  // Both addresses are needed here, one to send the user to log in and the other to check the
  // ticket.
  return !UrlLoginCas.empty() && !UrlValidationCas.empty();
}

std::string TypeParamAuthCas::GetMethodeValidation() const {
  if (ConfigStandard) return {};
  // The method is deduced from the end of the validation address, ignoring case:
  // ".../SamlValidate" gives "samlValidate". An unknown ending gives an empty text.
  for (const char* methode : {"samlValidate", "serviceValidate", "proxyValidate"})
    if (FinitPar(UrlValidationCas, methode)) return methode;
  return {};
}

bool TypeParamAuthCas::Corriger(const std::string& AParamUrlBase,
                                const std::string& AAdressePublic) {
  // A record never filled in is reset to the defaults as a whole, and the true result asks for it
  // to be saved. ParamUrlBase stays empty until the next call, which copies AParamUrlBase.
  if (!ParamRenseignes) {
    ParamRenseignes = true;
    ActiverAuth = false;
    LoginDirect = false;
    ConfigStandard = true;
    UrlServeurCas.clear();
    UrlLoginCas.clear();
    UrlValidationCas.clear();
    ParamUrlBase.clear();
    UrlClientCas = AAdressePublic;
    UrlClientCasExplicite = false;
    UtiliserAttributLogin = false;
    ModePremiereConnexion = TypeModePremiereConnexionCas::mpcChercherParIdentite;
    NomsAttributs = NomsAttributsParDefaut();
    FiltresCategories = FiltresParDefaut();
    return true;
  }
  bool change = false;
  // The address builders add "/login" or a query directly after these texts, and FinitPar would
  // not recognise "samlValidate/".
  RetirerBarreFinale(UrlServeurCas);
  RetirerBarreFinale(UrlValidationCas);
  RetirerBarreFinale(UrlLoginCas);
  if (ParamUrlBase != AParamUrlBase) {
    ParamUrlBase = AParamUrlBase;
    change = true;
  }
  if (UrlClientCas != AAdressePublic) {
    UrlClientCas = AAdressePublic;
    change = true;
  }
  for (int i = 0; i < KNombreAttributsCas; ++i) {
    // Only empty names are refilled, so customised ones survive. Filters are left alone, because
    // an empty filter is a legitimate value.
    if (NomsAttributs[i].empty()) {
      NomsAttributs[i] = NomsAttributsParDefaut()[i];
      change = true;
    }
  }
  return change;
}


std::string FiltresEnTexte(const TypeFiltreCategoriesCas& AFiltre) {
  std::string texte;
  for (const std::string& valeur : AFiltre) texte += (texte.empty() ? "" : ";") + valeur;
  return texte;
}

TypeFiltreCategoriesCas TexteEnFiltres(const std::string& ATexte) {
  // The set gives the order and uniqueness that TypeFiltreCategoriesCas requires: "b; a;;b"
  // becomes {"a", "b"}.
  std::set<std::string> valeurs;
  size_t debut = 0;
  // The bound is inclusive so that a text ending in ';' or an empty text still ends normally; the
  // empty last piece is dropped.
  while (debut <= ATexte.size()) {
    size_t fin = ATexte.find(';', debut);
    if (fin == std::string::npos) fin = ATexte.size();
    std::string piece = ATexte.substr(debut, fin - debut);
    size_t gauche = piece.find_first_not_of(" \t\r\n");
    if (gauche != std::string::npos)
      valeurs.insert(piece.substr(gauche, piece.find_last_not_of(" \t\r\n") - gauche + 1));
    debut = fin + 1;
  }
  return {valeurs.begin(), valeurs.end()};
}

std::string LibelleCategorieCas(int AIndex) {
  static constexpr std::array<const char*, KNombreCategoriesCas> KLibelles = {
      "Enseignants",
      "Élèves",
      "Parents",
      "Entreprise (Maîtres de stage)",
      "Académie (Inspecteurs pédagogiques)",
      "Vie Scolaire (Personnels)",
      "Appariteurs"};
  // An index outside the table gives an empty label instead of reading past it.
  if (AIndex < 0 || AIndex >= KNombreCategoriesCas) return {};
  return KLibelles[static_cast<size_t>(AIndex)];
}

}  // namespace calvane
