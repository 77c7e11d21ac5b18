#include "shared/administration/Type_ParamAuthCas.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "foundation/formatage/XmlUtilitaire.h"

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
