/*
 * Translates the kinds and types of title tags into their texts and back. Two tables indexed by
 * enumerator value give the texts, and Add hands those texts to the inherited list along with the
 * type. The way back is a search by text, so the wording and the order of the tables decide which
 * enumerator a tag is recognised as.
 */
#include "printing/rapports/UtilitaireMrv_ImpressionBalise.h"

#include <array>

namespace calvane {

namespace {

// The position is the TypeGenreBalise value, so GenreDomaineImp, 6, is "Période". A missing entry
// would still compile and leave an empty text at the end. The texts must stay distinct, because
// GenreBaliseNumero finds the kind by comparing them.
constexpr std::array<std::string_view, kNombreGenresBalise> kTextesGenres = {
    "Professeurs",
    "Groupes",
    "Classes",
    "Salles",
    "Cours",
    "Elèves",
    "Période",
    "Session",
    "Personnels",
    "Elèves délégués",
    "Responsables délégués",
    "Responsables",
    "Pôle d'activités",
    "x"};

struct TDescriptionBalise {
  // FMot is the word written inside the tag in a title; FDescription is the wording passed with it
  // to the list.
  std::string_view FMot;
  std::string_view FDescription;
};

// In TypeImpBalise order. "Nom" stands at both 2 and 29, and the search by text stops at the
// first.
constexpr std::array<TDescriptionBalise, kNombreTypesBalise> kTypesBalises = {{
    {"Abrev", "Abréviation"},
    {"Civilité", "Civilité"},
    {"Nom", "Nom"},
    {"Prénom", "Prénom"},
    {"InitPrenom", "Initiale du prénom"},
    {"Discipline", "Discipline"},
    {"DateDernièreInspection", "Date de la dernière inspection"},
    {"Capacité", "Capacité"},
    {"Infos", "Infos"},
    {"NbSalle", "Nombre de salle du groupe"},
    {"GroupeSalle", "Groupe de salle d'appartenance"},
    {"Date (du ... au ...)", "Date (du ... au ...)"},
    {"Jour", "Jour"},
    {"Période", "Période"},
    {"Quinzaine", "Quinzaine"},
    {"Semaine", "Numéro de semaine"},
    {"NomClasse", "Nom de la classe"},
    {"Session", "Session"},
    {"DateSession", "Dates de la session"},
    {"Pole", "Libellé du Pole"},
    {"Options", "Options"},
    {"Régime", "Régime"},
    {"NomEleve", "Nom élève"},
    {"NomProfesseur", "Nom professeur"},
    {"Classe/Partie", "Nom classe/partie"},
    {"Classe/Groupe/Partie", "Nom classe/groupe/partie"},
    {"NomResponsable", "Nom responsable"},
    {"NomPersonnel", "Nom personnel"},
    {"NomSalle", "Nom de la salle"},
    {"Nom", "Nom"},
    {"ClasseGroupe", "Nom classe ou groupe"},
    {"Nom classe", "Nom classe"},
    {"Nom élève", "Nom élève"},
    {"Nom période", "Nom période"},
    {"Nom groupe", "Nom groupe"},
    {"CivNomPrenomResp", "Civ + Nom + Prénom"},
    {"CivPrenomNomResp", "Civ + Prénom + Nom"},
    {"NomsResp", "Civ + Prénom + Nom des responsables"},
    {"Site", "Site"},
}};

}  // namespace

std::string_view TexteGenreBalise(TypeGenreBalise AGenre) {
  // An out-of-range value throws std::out_of_range instead of reading past the table.
  return kTextesGenres.at(AGenre);
}

bool GenreBaliseAvecPrenom(TypeGenreBalise AGenre) {
  switch (AGenre) {
    case GenreGroupeImp:
    case GenreClasseImp:
    case GenreSalleImp:
    case GenreCoursImp:
    case GenreDomaineImp:
    case GenreSessionImp:
    case GenrePoleImp:
      return false;
    // A kind added to the enumeration counts as having a first name until it is listed above.
    default:
      return true;
  }
}

std::string_view MotTypeBalise(TypeImpBalise AType) {
  return kTypesBalises.at(AType).FMot;
}

std::string_view DescriptionTypeBalise(TypeImpBalise AType) {
  return kTypesBalises.at(AType).FDescription;
}

void TImpBaliseListe::Add(TypeGenreBalise AGenre, TypeImpBalise AType) {
  Ajouter(AType, TexteGenreBalise(AGenre), MotTypeBalise(AType), DescriptionTypeBalise(AType));
}

std::string TImpBaliseListe::GetTexteBaliseType(TypeImpBalise AType) {
  // BaliseImpSemaine gives the word Semaine between double angle brackets, the exact form that
  // TypeBaliseNumero compares with.
  return "<<" + std::string(MotTypeBalise(AType)) + ">>";
}

TypeGenreBalise TImpBaliseListe::GenreBaliseNumero(int32_t APosition) const {
  const std::string& texte = Balise(APosition).FTexteGenre;
  for (int32_t genre = 0; genre < kNombreGenresBalise; ++genre)
    if (kTextesGenres.at(genre) == texte) return static_cast<TypeGenreBalise>(genre);
  return GenreProfesseurImp;
}

TypeImpBalise TImpBaliseListe::TypeBaliseNumero(int32_t APosition) const {
  const std::string texte = TexteBaliseNumero(APosition);
  const bool avecPrenom = GenreBaliseAvecPrenom(GenreBaliseNumero(APosition));
  for (int32_t type = 0; type < kNombreTypesBalise; ++type) {
    // The first-name type is passed over for kinds without one. A "Prénom" tag of the kind
    // "Classes" thus matches nothing, as no other type has that word, and ends as
    // BaliseImpAbreviation.
    if (type == BaliseImpPrenom && !avecPrenom) continue;
    if (GetTexteBaliseType(static_cast<TypeImpBalise>(type)) == texte)
      return static_cast<TypeImpBalise>(type);
  }
  return BaliseImpAbreviation;
}

}  // namespace calvane
