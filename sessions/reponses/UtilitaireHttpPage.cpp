#include "sessions/reponses/UtilitaireHttpPage.h"

#include <boost/json/serialize.hpp>
#include <filesystem>
#include <optional>

#include "platform/fichiers/FichierPrive.h"
#include "sessions/cryptage/CryptageInternet.h"
#include "sessions/cryptage/CryptageXml.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

namespace {

// The tables whose identifier texts the client's form carries.
constexpr const char* KTableElevesPage = "TXiEleve";
constexpr const char* KTablePeriodesPage = "TXiPeriodeNotation";
constexpr const char* KTablePaliersPage = "TXiPalier";
constexpr const char* KTableCompetencesPage = "TXiCompetence";
constexpr const char* KTableServicesPage = "TXiService";

// An integer member within its bounds; nothing when absent; false (through AValide) when it is
// not an integer or lies out of them.
std::optional<int64_t> EntierDePage(const boost::json::object& AObjet, std::string_view ACle,
                                    int64_t AMin, int64_t AMax, bool& AValide) {
  const boost::json::value* valeur = AObjet.if_contains(ACle);
  if (!valeur) return std::nullopt;
  int64_t entier = 0;
  if (valeur->is_int64()) {
    entier = valeur->get_int64();
  } else if (valeur->is_uint64() && valeur->get_uint64() <= static_cast<uint64_t>(AMax)) {
    entier = static_cast<int64_t>(valeur->get_uint64());
  } else {
    AValide = false;
    return std::nullopt;
  }
  if (entier < AMin || entier > AMax) {
    AValide = false;
    return std::nullopt;
  }
  return entier;
}

}  // namespace

std::string TUtilitaireHttpPage::ChargerOuCreerClePage(const std::string& ANomFichier) {
  std::string contenu;
  if (LireFichier(ANomFichier, contenu)) {
    while (!contenu.empty() && (contenu.back() == '\n' || contenu.back() == '\r'))
      contenu.pop_back();
    if (contenu.size() == KLongueurClePage) return contenu;
    throw Exception("Clé des pages illisible : " + ANomFichier);
  }
  std::error_code erreur;
  std::filesystem::create_directories(std::filesystem::path(ANomFichier).parent_path(), erreur);
  std::string cle = TCryptageInternet::GenererAleas(KLongueurClePage);
  if (!EcrireFichierPrive(ANomFichier, cle + "\n"))
    throw Exception("Clé des pages impossible à écrire : " + ANomFichier);
  return cle;
}

TUtilitaireHttpPage::TUtilitaireHttpPage(const TXmlDonnee& AXmlDonnee, bool AChiffrerAttributPage,
                                         std::string AClePage)
    : FXmlDonnee(AXmlDonnee),
      FChiffrerAttributPage(AChiffrerAttributPage),
      FClePage(std::move(AClePage)) {}

std::string TUtilitaireHttpPage::IdentifiantDeTable(uint32_t AIdent, const char* ANomTable) const {
  if (ICryptageXml* cryptage = FXmlDonnee.Cryptage())
    return cryptage->ChiffrerNumero(AIdent, ANomTable);
  return std::to_string(AIdent);
}

bool TUtilitaireHttpPage::PageVersChaine(const TypeHttpPage& APage, std::string& ATexte) const {
  boost::json::object objet;
  objet["Onglet"] = static_cast<int64_t>(APage.GenreOnglet);
  const auto article = [&objet](const char* ACle, const TypeHttpPageArticle& AArticle) {
    if (AArticle.IdentArticle != 0) objet[ACle] = AArticle.IdentArticle;
  };
  article("Utilisateur", APage.Utilisateur);
  article("Membre", APage.Membre);
  if (APage.GenreAffichage != -1) objet["Affichage"] = APage.GenreAffichage;
  article("Periode", APage.Periode);
  article("Palier", APage.Palier);
  article("Competence", APage.Competence);
  article("Service", APage.Service);
  if (APage.Date > 0) objet["Date"] = APage.Date;
  if (APage.GenreAbsence != TypeHttpRessource::HttpRessource_Aucune)
    objet["Absence"] = static_cast<int64_t>(APage.GenreAbsence);
  ATexte = boost::json::serialize(objet);
  if (FChiffrerAttributPage)
    ATexte = TCryptageInternet::FluxCrypteString(ATexte, FClePage, {}, false);
  return true;
}

bool TUtilitaireHttpPage::LireParametre(const std::string& AParametre, TypeHttpPage& APage) const {
  if (AParametre.size() > KTailleMaxParametre) return false;
  std::string texte = AParametre;
  if (FChiffrerAttributPage) {
    try {
      texte = TCryptageInternet::FluxDecrypteString(AParametre, FClePage, {}, false);
    } catch (const Exception&) {
      return false;
    }
  }
  std::optional<boost::json::object> objet = TJSONUtilitaire::Parse(texte);
  if (!objet) return false;
  bool valide = true;
  if (auto onglet = EntierDePage(*objet, "Onglet", 0, UINT8_MAX, valide))
    APage.GenreOnglet = static_cast<TypeGenreOngletInternet>(*onglet);
  if (auto affichage = EntierDePage(*objet, "Affichage", INT32_MIN, INT32_MAX, valide))
    APage.GenreAffichage = static_cast<int32_t>(*affichage);
  const auto article = [&](const char* ACle, TypeHttpPageArticle& AArticle) {
    if (auto ident = EntierDePage(*objet, ACle, 0, UINT32_MAX, valide))
      AArticle = {static_cast<uint32_t>(*ident), nullptr};
  };
  // The member of a link is a pupil.
  article("Membre", APage.Membre);
  article("Periode", APage.Periode);
  article("Palier", APage.Palier);
  article("Competence", APage.Competence);
  article("Service", APage.Service);
  if (const boost::json::value* date = objet->if_contains("Date")) {
    if (date->is_number())
      APage.Date = date->to_number<double>();
    else
      valide = false;
  }
  if (auto absence = EntierDePage(*objet, "Absence", 0, KDernierTypeHttpRessource, valide))
    APage.GenreAbsence = static_cast<TypeHttpRessource>(*absence);
  return valide;
}

bool TUtilitaireHttpPage::PageVersJSON(const std::string& AParametre, const TypeHttpPage& APage,
                                       std::string& ATexte) const {
  TypeHttpPage page = APage;
  if (!AParametre.empty() && !LireParametre(AParametre, page)) return false;
  boost::json::object objet;
  objet["Onglet"] = static_cast<int64_t>(page.GenreOnglet);
  if (page.GenreAffichage != -1) objet["Affichage"] = page.GenreAffichage;
  objet["Membre"] = IdentifiantDeTable(page.Membre.IdentArticle, KTableElevesPage);
  objet["Periode"] = IdentifiantDeTable(page.Periode.IdentArticle, KTablePeriodesPage);
  objet["Palier"] = IdentifiantDeTable(page.Palier.IdentArticle, KTablePaliersPage);
  objet["Competence"] = IdentifiantDeTable(page.Competence.IdentArticle, KTableCompetencesPage);
  objet["Service"] = IdentifiantDeTable(page.Service.IdentArticle, KTableServicesPage);
  if (page.Date > 0) objet["Date"] = page.Date;
  if (page.GenreAbsence != TypeHttpRessource::HttpRessource_Aucune)
    objet["Absence"] = static_cast<int64_t>(page.GenreAbsence);
  objet["message"] = page.Message;
  ATexte = boost::json::serialize(objet);
  return true;
}

}  // namespace calvane
