#include "shared/administration/Type_ParamAuthCas.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/texte/XmlUtilitaire.h"

namespace calvane {

namespace {

constexpr std::array<const char*, KNombreAttributsCas> KElementsAttributs = {
    "NomAttributLogin",         "NomAttributCategories", "NomAttributNom",      "NomAttributPrenom",
    "NomAttributDateNaissance", "NomAttributCodePostal", "NomAttributIdProduit"};
constexpr std::array<const char*, KNombreCategoriesCas> KElementsFiltres = {
    "FiltresProfesseurs",         "FiltresEleves",      "FiltresParents",
    "FiltresMaitresDeStage",      "FiltresInspecteurs", "FiltresPersonnelsAdministratifs",
    "FiltresPersonnelsTechinques"};
constexpr std::array<const char*, 4> KNomsModes = {"ChercherParIdentite", "ChercherParIdProduit",
                                                   "DoubleAuth", "RefuserAcces"};
constexpr int KFiltrePersonnelsAdministratifs = 5;

std::string Minuscules(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ATexte;
}

bool FinitPar(const std::string& ATexte, std::string_view AFin) {
  std::string texte = Minuscules(ATexte);
  std::string fin = Minuscules(std::string(AFin));
  return texte.size() >= fin.size() &&
         texte.compare(texte.size() - fin.size(), fin.size(), fin) == 0;
}

void RetirerBarreFinale(std::string& AUrl) {
  if (!AUrl.empty() && AUrl.back() == '/') AUrl.pop_back();
}

std::string Booleen(bool AValeur) {
  return AValeur ? "true" : "false";
}

bool LireTexte(const TNoeudXml& ANoeud, std::string_view ANom, std::string& ATexte) {
  return TXmlUtilitaire::GetNoeudTexte(ATexte, ANoeud, ANom);
}

bool LireBooleen(const TNoeudXml& ANoeud, std::string_view ANom, bool ADefaut) {
  std::string texte;
  if (!LireTexte(ANoeud, ANom, texte)) return ADefaut;
  return Minuscules(texte) == "true";
}

std::vector<std::string> LireValeurs(const TNoeudXml& ANoeud, std::string_view ANom) {
  std::vector<std::string> valeurs;
  TNoeudXml filtre;
  if (!TXmlUtilitaire::GetNoeud(filtre, ANoeud, ANom)) return valeurs;
  TNoeudXml valeur;
  for (TXmlUtilitaire::GetFirst(valeur, filtre, "Valeur"); valeur;
       TXmlUtilitaire::GetNext(valeur, filtre, "Valeur")) {
    std::string texte;
    TXmlUtilitaire::GetNoeudTexte(texte, valeur);
    valeurs.push_back(texte);
  }
  return valeurs;
}

}  // namespace

const std::array<std::string, KNombreAttributsCas>& TypeParamAuthCas::NomsAttributsParDefaut() {
  static const std::array<std::string, KNombreAttributsCas> noms = {
      "login", "categories", "nom", "prenom", "dateNaissance", "codePostal", "idCalvane"};
  return noms;
}

const std::array<TypeFiltreCategoriesCas, KNombreCategoriesCas>&
TypeParamAuthCas::FiltresParDefaut() {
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
  if (!ConcatenerUrl(UrlClientCas, AParamUrl, url)) url = UrlClientCas + AParamUrl;
  return url;
}

std::string TypeParamAuthCas::GetUrlAuthServeurCas(const std::string& AParamUrl) const {
  if (ConfigStandard) {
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
  return !UrlLoginCas.empty() && !UrlValidationCas.empty();
}

std::string TypeParamAuthCas::GetMethodeValidation() const {
  if (ConfigStandard) return {};
  for (const char* methode : {"samlValidate", "serviceValidate", "proxyValidate"})
    if (FinitPar(UrlValidationCas, methode)) return methode;
  return {};
}

bool TypeParamAuthCas::Corriger(const std::string& AParamUrlBase,
                                const std::string& AAdressePublic) {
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
    if (NomsAttributs[i].empty()) {
      NomsAttributs[i] = NomsAttributsParDefaut()[i];
      change = true;
    }
  }
  return change;
}

void TypeParamAuthCas::SerialiserDansXml(const TNoeudXml& ANoeud) const {
  auto texte = [&](std::string_view ANom, const std::string& AValeur) {
    TXmlUtilitaire::CreerNoeudTexte(ANoeud, ANom, AValeur);
  };
  texte("Version", "1");
  texte("ParamRenseignes", Booleen(ParamRenseignes));
  texte("ActiverAuth", Booleen(ActiverAuth));
  texte("LoginDirect", Booleen(LoginDirect));
  texte("ConfigStandard", Booleen(ConfigStandard));
  texte("UrlServeurCas", UrlServeurCas);
  texte("UrlLoginCas", UrlLoginCas);
  texte("UrlValidationCas", UrlValidationCas);
  texte("ParamUrlBase", ParamUrlBase);
  texte("UrlClientCas", UrlClientCas);
  texte("UrlClientCasExplicite", Booleen(UrlClientCasExplicite));
  texte("ModePremiereConnexion", KNomsModes[static_cast<size_t>(ModePremiereConnexion)]);
  texte("UtiliserAttributLogin", Booleen(UtiliserAttributLogin));
  for (int i = 0; i < KNombreAttributsCas; ++i) texte(KElementsAttributs[i], NomsAttributs[i]);
  for (int i = 0; i < KNombreCategoriesCas; ++i) {
    TNoeudXml filtre = TXmlUtilitaire::AjouterNoeud(ANoeud, KElementsFiltres[i]);
    for (const std::string& valeur : FiltresCategories[i])
      TXmlUtilitaire::CreerNoeudTexte(filtre, "Valeur", valeur);
  }
}

void TypeParamAuthCas::DeserialiserDepuisXml(const TNoeudXml& ANoeud) {
  std::string texte;
  int32_t version = 0;
  if (LireTexte(ANoeud, "Version", texte)) {
    auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), version);
    if (erreur != std::errc() || fin != texte.data() + texte.size()) version = 0;
  }
  ParamRenseignes = LireBooleen(ANoeud, "ParamRenseignes", false) && version == 1;
  ActiverAuth = LireBooleen(ANoeud, "ActiverAuth", false);
  LoginDirect = LireBooleen(ANoeud, "LoginDirect", false);
  ConfigStandard = LireBooleen(ANoeud, "ConfigStandard", true);
  auto lire = [&](std::string_view ANom) {
    std::string valeur;
    LireTexte(ANoeud, ANom, valeur);
    return valeur;
  };
  UrlServeurCas = lire("UrlServeurCas");
  UrlLoginCas = lire("UrlLoginCas");
  UrlValidationCas = lire("UrlValidationCas");
  ParamUrlBase.clear();
  UrlClientCas = lire("UrlClientCas");
  UrlClientCasExplicite = LireBooleen(ANoeud, "UrlClientCasExplicite", false);
  ModePremiereConnexion = TypeModePremiereConnexionCas::mpcChercherParIdentite;
  std::string mode = lire("ModePremiereConnexion");
  for (size_t i = 0; i < KNomsModes.size(); ++i)
    if (mode == KNomsModes[i]) ModePremiereConnexion = static_cast<TypeModePremiereConnexionCas>(i);
  UtiliserAttributLogin = LireBooleen(ANoeud, "UtiliserAttributLogin", false);
  for (int i = 0; i < KNombreAttributsCas; ++i) {
    std::string nom;
    NomsAttributs[i] =
        LireTexte(ANoeud, KElementsAttributs[i], nom) ? nom : NomsAttributsParDefaut()[i];
  }
  for (int i = 0; i < KNombreCategoriesCas; ++i)
    FiltresCategories[i] = LireValeurs(ANoeud, KElementsFiltres[i]);
  if (FiltresCategories[KFiltrePersonnelsAdministratifs].empty())
    FiltresCategories[KFiltrePersonnelsAdministratifs] = LireValeurs(ANoeud, "FiltresPersonnels");
}

std::string LibellesCategoriesCas(const std::set<int>& ACategories,
                                  const std::string& ASeparateur) {
  std::string texte;
  bool premier = true;
  for (int index : ACategories) {
    if (index < 0 || index >= KNombreCategoriesCas) continue;
    texte += (premier ? "" : ASeparateur) + LibelleCategorieCas(index);
    premier = false;
  }
  return texte;
}

}  // namespace calvane
