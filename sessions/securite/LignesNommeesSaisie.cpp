/*
 * Collects the rows that a write names by walking two trees, the JSON "donnees" and then the
 * parameters XML, into one list. A single reader object holds that list, so both walks share its
 * row limit. A row's kind comes from the name of its element or list and, failing that, from its
 * "G"; its "N" is copied without being decoded. A false from any level stops the walk, and the
 * caller gets nullopt instead of a partial list.
 */
#include "sessions/securite/LignesNommeesSaisie.h"

#include <algorithm>
#include <boost/json.hpp>
#include <string_view>

#include "schooldata/publication/GenresEvenementsVieScolaire.h"
#include "sessions/reponses/LecteurParametresHttp.h"
#include "sessions/reponses/XmlDonnee.h"
#include "sessions/scolaire/ParametresHttpConsultation.h"

namespace calvane {

namespace {

using G = TypeLigneNommeeSaisie;

// As deep as the parameters XML may nest; more rows than any sheet of a school holds.
constexpr int KProfondeurMaxSaisie = TParametresHttpRequeteCP::KProfondeurMaxXmlParametres;
// Counted over JSON and XML together; one row more makes the whole reading fail.
constexpr size_t KNombreMaxLignesSaisie = 100000;

struct TNomLigneSaisie {
  std::string_view Nom;
  std::string_view Liste;
  G Genre;
};

// Absence and Retard have no entry: they are recognised by "G" alone, and NomLigneNommeeSaisie
// names them itself.
constexpr TNomLigneSaisie KNomsLignesSaisie[] = {
    {"Service", "ListeServices", G::Service},
    {"Devoir", "ListeDevoirs", G::Devoir},
    {"Evaluation", "ListeEvaluations", G::Evaluation},
    {"Cours", "ListeCours", G::Cours},
    {"Classe", "ListeClasses", G::Classe},
    {"Groupe", "ListeGroupes", G::Groupe},
    {"Eleve", "ListeEleves", G::Eleve},
    {"ExecutionQCM", "ListeExecutionsQCM", G::ExecutionQCM},
    {"Actualite", "ListeActualites", G::Actualite},
    {"Stage", "ListeStages", G::Stage},
};

// The row kinds of an internship and of a quiz run, as their pages name them.
constexpr int64_t KGenreStage = 30;
constexpr int64_t KGenreExecutionQCM = 56;

// Names are compared as a handler might read them: a reader that ignores case must not find a
// row that the check did not see.
std::optional<G> GenreDeNom(std::string_view ANom) {
  for (const TNomLigneSaisie& nom : KNomsLignesSaisie)
    if (TLecteurParametresHttp::NomsEquivalents(ANom, nom.Nom) ||
        TLecteurParametresHttp::NomsEquivalents(ANom, nom.Liste))
      return nom.Genre;
  return std::nullopt;
}

// Gives the kind for a "G" when no name has settled it: 30 gives Stage and 56 gives ExecutionQCM.
// An unlisted value gives nullopt, and the row is then not collected.
std::optional<G> GenreDeRessource(int64_t AGenre) {
  using R = TypeHttpRessource;
  switch (static_cast<R>(AGenre)) {
    case R::HttpRessource_Classe:
      return G::Classe;
    case R::HttpRessource_Groupe:
      return G::Groupe;
    case R::HttpRessource_Eleve:
      return G::Eleve;
    default:
      break;
  }
  switch (AGenre) {
    case HttpRessource_Absence:
      return G::Absence;
    case HttpRessource_Retard:
      return G::Retard;
    case KGenreStage:
      return G::Stage;
    case KGenreExecutionQCM:
      return G::ExecutionQCM;
    default:
      return std::nullopt;
  }
}

class TLecteurLignesSaisie {
 public:
  // AGenreNom is the kind drawn from the key that holds this value. Arrays pass it on to their
  // elements, but objects do not pass it to their members: {"Eleve": {"N": "1", "Classe": {"N":
  // "2"}}} gives an Eleve 1 and a Classe 2.
  bool LireJSON(const boost::json::value& AValeur, std::optional<G> AGenreNom, int AProfondeur) {
    if (AProfondeur > KProfondeurMaxSaisie) return false;
    if (const boost::json::array* liste = AValeur.if_array()) {
      for (const boost::json::value& element : *liste)
        if (!LireJSON(element, AGenreNom, AProfondeur + 1)) return false;
      return true;
    }
    const boost::json::object* objet = AValeur.if_object();
    if (!objet) return true;
    if (const boost::json::value* identifiant = objet->if_contains("N")) {
      std::optional<G> genre = AGenreNom;
      const boost::json::value* ressource = objet->if_contains("G");
      if (!genre && ressource && ressource->is_int64())
        genre = GenreDeRessource(ressource->get_int64());
      if (genre && !Ajouter(*genre, TexteIdentifiant(*identifiant))) return false;
    }
    for (const auto& membre : *objet)
      if (membre.key() != "N" &&
          !LireJSON(membre.value(), GenreDeNom(membre.key()), AProfondeur + 1))
        return false;
    return true;
  }

  bool LireXml(const TNoeudXml& ANoeud, std::optional<G> AGenreListe, int AProfondeur) {
    if (AProfondeur > KProfondeurMaxSaisie) return false;
    if (!ANoeud || ANoeud.Type() != TypeNoeudXml::Element) return true;
    const std::string nom = ANoeud.NomLocal();
    std::optional<G> genre = GenreDeNom(nom);
    // The element's own name comes first: a Classe inside ListeEleves is a class, while an unknown
    // name there takes the list's kind, Eleve.
    if (!genre) genre = AGenreListe;
    if (ANoeud.AttributPresent("N")) {
      std::optional<G> genreLigne = genre;
      uint32_t ressource = 0;
      if (!genreLigne && ANoeud.AttributPresent("G")) {
        const std::string texte = ANoeud.Attribut("G");
        // With one or two digits at most, std::stoul can neither throw nor overflow; any other
        // text leaves ressource at 0.
        if (!texte.empty() && texte.size() <= 2 &&
            texte.find_first_not_of("0123456789") == std::string::npos)
          ressource = static_cast<uint32_t>(std::stoul(texte));
        genreLigne = GenreDeRessource(ressource);
      }
      if (genreLigne && !Ajouter(*genreLigne, ANoeud.Attribut("N"))) return false;
    }
    // Only a list's own children are its rows.
    const bool liste = nom.size() > 5 && TLecteurParametresHttp::NomsEquivalents(
                                             std::string_view(nom).substr(0, 5), "Liste");
    for (TNoeudXml fils = ANoeud.PremierFils(); fils; fils = fils.Suivant())
      if (!LireXml(fils, liste ? genre : std::nullopt, AProfondeur + 1)) return false;
    return true;
  }

  std::vector<TLigneNommeeSaisie> Lignes;

 private:
  // An integer "N" becomes its decimal text, 12 giving "12". Other types give an empty text, yet
  // the row is still collected, so the caller sees that one was named.
  static std::string TexteIdentifiant(const boost::json::value& AIdentifiant) {
    if (const boost::json::string* texte = AIdentifiant.if_string()) return std::string(*texte);
    if (AIdentifiant.is_int64()) return std::to_string(AIdentifiant.get_int64());
    if (AIdentifiant.is_uint64()) return std::to_string(AIdentifiant.get_uint64());
    return {};
  }

  bool Ajouter(G AGenre, std::string AIdentifiant) {
    if (Lignes.size() >= KNombreMaxLignesSaisie) return false;
    Lignes.push_back({AGenre, std::move(AIdentifiant)});
    return true;
  }
};

}  // namespace

// data() can serve as a C string here because each Nom views a whole string literal, which ends in
// a null character.
const char* NomLigneNommeeSaisie(TypeLigneNommeeSaisie AGenre) {
  for (const TNomLigneSaisie& nom : KNomsLignesSaisie)
    if (nom.Genre == AGenre) return nom.Nom.data();
  switch (AGenre) {
    case G::Absence:
      return "Absence";
    case G::Retard:
      return "Retard";
    default:
      return "";
  }
}

// An empty vector means that no row was named, nullopt that the parameters were not read to the
// end, so callers have to tell the two apart. A row named in both forms appears twice.
std::optional<std::vector<TLigneNommeeSaisie>> LignesNommeesSaisie(
    const TParametresHttpConsultation& AParametres) {
  TLecteurLignesSaisie lecteur;
  if (const boost::json::value* donnees = AParametres.FJSONRacineParametres.if_contains("donnees"))
    if (!lecteur.LireJSON(*donnees, std::nullopt, 0)) return std::nullopt;
  if (!lecteur.LireXml(AParametres.FNoeudParametres, std::nullopt, 0)) return std::nullopt;
  return std::move(lecteur.Lignes);
}

}  // namespace calvane
