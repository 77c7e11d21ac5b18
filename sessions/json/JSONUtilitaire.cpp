/*
 * Reads and writes JSON objects for the web exchanges, on top of Boost.JSON. Writers go through
 * AddPair, which replaces a member of the same name, and readers go through a lookup that accepts
 * a null object and checks the JSON type before giving a value. Values that need a type beyond
 * JSON's own travel in a small envelope made by CreerVariable, with the type number under "_T" and
 * the content under "V"; GetVariable opens it. The product class adds grades, written with its
 * display settings, and Base64 files, and the last methods save an object to disk.
 */
#include "sessions/json/JSONUtilitaire.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <filesystem>

#include "foundation/texte/Utf16.h"
#include "foundation/formatage/HttpChaine.h"
#include "platform/fichiers/FichierPrive.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "sessions/notes/HttpChaineNote.h"

namespace calvane {

namespace {

// Treats a null object like a missing member, which lets the readers below be chained without a
// test at each step.
const boost::json::value* Pair(const boost::json::object* AObjet, std::string_view ANom) {
  return AObjet ? AObjet->if_contains(ANom) : nullptr;
}

// The first ALongueur UTF-16 code units of a UTF-8 text.
std::string Debut(const std::string& ATexte, size_t ALongueur) {
  // The length is counted in UTF-16 units, not bytes: "été" takes five bytes in UTF-8 but counts
  // for three.
  std::u16string texte = Utf8VersUtf16(ATexte);
  if (texte.size() <= ALongueur) return ATexte;
  texte.resize(ALongueur);
  return Utf16VersUtf8(texte);
}

// Brings the three line-break forms to one: "a\nb\rc\r\nd" becomes "a\r\nb\r\nc\r\nd".
std::string SautsDeLigneCRLF(std::string_view ATexte) {
  std::string texte;
  texte.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size(); ++i) {
    char c = ATexte[i];
    if (c == '\r') {
      texte += "\r\n";
      // Skips the line feed of an existing pair, which would otherwise be written as a second line
      // break.
      if (i + 1 < ATexte.size() && ATexte[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      texte += "\r\n";
    } else {
      texte += c;
    }
  }
  return texte;
}

}  // namespace

std::optional<boost::json::object> TJSONUtilitaire::Parse(std::string_view ATexte) {
  boost::system::error_code erreur;
  boost::json::value valeur = boost::json::parse(ATexte, erreur);
  // Valid JSON is not enough: a root that is an array, a number or a string is refused like a
  // syntax error, as callers work on an object.
  if (erreur || !valeur.is_object()) return std::nullopt;
  return std::move(valeur.get_object());
}

std::string TJSONUtilitaire::ToStr(const boost::json::object* AObjet) {
  if (!AObjet) return {};
  // Serializing allocates and can throw; a failure then gives the same empty text as a null
  // object.
  try {
    return boost::json::serialize(*AObjet);
  } catch (...) {
    return {};
  }
}

boost::json::object* TJSONUtilitaire::AddPair(boost::json::object* AObjet, std::string_view ANom,
                                              boost::json::value AValeur) {
  if (!AObjet || ANom.empty()) return nullptr;
  // emplace leaves an existing key as it is, so the old member must go first. The stable form
  // keeps the order of the others, and the replaced member ends up last. ANom must not be a view
  // of the key being erased, since it is read again afterwards.
  AObjet->stable_erase(ANom);
  AObjet->emplace(ANom, std::move(AValeur));
  return AObjet;
}

void TJSONUtilitaire::SetString(boost::json::object* AObjet, std::string_view ANom,
                                std::string_view AValeur) {
  AddPair(AObjet, ANom, boost::json::string(AValeur));
}
void TJSONUtilitaire::SetInteger(boost::json::object* AObjet, std::string_view ANom,
                                 int64_t AValeur) {
  AddPair(AObjet, ANom, AValeur);
}
void TJSONUtilitaire::SetCardinal(boost::json::object* AObjet, std::string_view ANom,
                                  uint32_t AValeur) {
  // Widened to 64 bits so that large values stay positive: 4294967295 is written as such and not
  // as -1.
  AddPair(AObjet, ANom, static_cast<int64_t>(AValeur));
}
void TJSONUtilitaire::SetDouble(boost::json::object* AObjet, std::string_view ANom,
                                double AValeur) {
  AddPair(AObjet, ANom, AValeur);
}
void TJSONUtilitaire::SetBoolean(boost::json::object* AObjet, std::string_view ANom, bool AValeur) {
  AddPair(AObjet, ANom, AValeur);
}

bool TJSONUtilitaire::GetString(const boost::json::object* AObjet, std::string_view ANom,
                                int64_t AMaximum, std::string& ATexte) {
  ATexte.clear();
  const boost::json::value* valeur = Pair(AObjet, ANom);
  if (!valeur || !valeur->is_string()) return false;
  ATexte = SautsDeLigneCRLF(valeur->get_string());
  // A negative maximum selects the default length, zero means no limit, and a positive one cuts
  // the text. The cut comes after the line breaks are converted, so the added characters count:
  // "a\nb" with a maximum of 3 gives "a\r\n".
  if (AMaximum < 0) AMaximum = static_cast<int64_t>(KLongueurParDefaut);
  if (AMaximum > 0) ATexte = Debut(ATexte, static_cast<size_t>(AMaximum));
  return true;
}

// Unlike GetString, leaves line breaks and length untouched, for texts whose exact content
// matters.
bool TJSONUtilitaire::GetStringBrute(const boost::json::object* AObjet, std::string_view ANom,
                                     std::string& ATexte) {
  ATexte.clear();
  const boost::json::value* valeur = Pair(AObjet, ANom);
  if (!valeur || !valeur->is_string()) return false;
  ATexte = valeur->get_string();
  return true;
}

bool TJSONUtilitaire::GetInteger(const boost::json::object* AObjet, std::string_view ANom,
                                 int64_t& AValeur) {
  AValeur = 0;
  const boost::json::value* valeur = Pair(AObjet, ANom);
  if (!valeur || !valeur->is_number()) return false;
  if (valeur->is_int64())
    AValeur = valeur->get_int64();
  else if (valeur->is_uint64())
    AValeur = static_cast<int64_t>(valeur->get_uint64());
  else {
    // A browser's number that no 64-bit integer holds (1e400 reads as
    // infinity) is no integer at all.
    const double reel = valeur->get_double();
    // Converting a double outside the 64-bit range is undefined in C++, so the range is tested
    // before the cast. Written as a negation, the test also refuses a NaN, which fails both
    // comparisons. The cast then drops the fraction: 3.9 reads as 3.
    if (!(reel > -0x1p63 && reel < 0x1p63)) return false;
    AValeur = static_cast<int64_t>(reel);
  }
  return true;
}

bool TJSONUtilitaire::GetCardinal(const boost::json::object* AObjet, std::string_view ANom,
                                  uint32_t& AValeur) {
  int64_t valeur = 0;
  // GetInteger leaves zero in its output when it fails, so AValeur is 0 whenever the result is
  // false.
  bool trouve = GetInteger(AObjet, ANom, valeur);
  AValeur = static_cast<uint32_t>(valeur);
  return trouve;
}

bool TJSONUtilitaire::GetDouble(const boost::json::object* AObjet, std::string_view ANom,
                                double& AValeur) {
  AValeur = 0;
  const boost::json::value* valeur = Pair(AObjet, ANom);
  if (!valeur || !valeur->is_number()) return false;
  // Integers are accepted as well as reals: a member written 12 reads as 12.0.
  AValeur = valeur->to_number<double>();
  return true;
}

bool TJSONUtilitaire::GetBoolean(const boost::json::object* AObjet, std::string_view ANom,
                                 bool& AValeur) {
  AValeur = false;
  const boost::json::value* valeur = Pair(AObjet, ANom);
  // Only a JSON true or false counts; 1 or "true" gives false as the result, with AValeur reset.
  if (!valeur || !valeur->is_bool()) return false;
  AValeur = valeur->get_bool();
  return true;
}

const boost::json::object* TJSONUtilitaire::GetObjet(const boost::json::object* AObjet,
                                                     std::string_view ANom) {
  // The pointer leads into AObjet itself: it must not outlive it, nor be kept across a change to
  // its members.
  const boost::json::value* valeur = Pair(AObjet, ANom);
  return valeur && valeur->is_object() ? &valeur->get_object() : nullptr;
}

boost::json::object* TJSONUtilitaire::GetObjet(boost::json::object* AObjet, std::string_view ANom) {
  boost::json::value* valeur = AObjet ? AObjet->if_contains(ANom) : nullptr;
  return valeur && valeur->is_object() ? &valeur->get_object() : nullptr;
}

const boost::json::array* TJSONUtilitaire::GetTableau(const boost::json::object* AObjet,
                                                      std::string_view ANom) {
  const boost::json::value* valeur = Pair(AObjet, ANom);
  return valeur && valeur->is_array() ? &valeur->get_array() : nullptr;
}

boost::json::object TJSONUtilitaire::CreerObjet(int64_t AGenre, std::string_view ALibelle,
                                                int64_t APosition) {
  boost::json::object objet;
  // Negative numbers and an empty label mean "leave out", while zero is written: genre 0, label
  // "Absence" and position -1 give {"G":0,"L":"Absence"}.
  if (AGenre >= 0) objet["G"] = AGenre;
  if (!ALibelle.empty()) objet["L"] = ALibelle;
  if (APosition >= 0) objet["P"] = APosition;
  return objet;
}

boost::json::object* TJSONUtilitaire::SetObjet(boost::json::object* AObjet, std::string_view ANom,
                                               std::string_view ALibelle, int64_t AGenre) {
  if (!AddPair(AObjet, ANom, CreerObjet(AGenre, ALibelle, -1))) return nullptr;
  // The child was moved into AObjet, so it is looked up there for the caller to fill in. Adding or
  // replacing another member of AObjet may move its storage, so the child should be completed
  // before that.
  return &(*AObjet)[ANom].get_object();
}

void TJSONUtilitaire::AjouterObjet(boost::json::object* AObjet, std::string_view ANom,
                                   std::optional<boost::json::object> AEnfant) {
  // Without a child nothing changes: a member already stored under that name stays.
  if (AEnfant) AddPair(AObjet, ANom, std::move(*AEnfant));
}

boost::json::array* TJSONUtilitaire::CreerTableau(boost::json::object* AObjet,
                                                  std::string_view ANom) {
  if (!AddPair(AObjet, ANom, boost::json::array())) return nullptr;
  return &(*AObjet)[ANom].get_array();
}

void TJSONUtilitaire::AddElement(boost::json::array* ATableau, boost::json::value AValeur) {
  // A JSON null is dropped and not stored, so the array may end up with fewer elements than there
  // were calls.
  if (ATableau && !AValeur.is_null()) ATableau->push_back(std::move(AValeur));
}

std::vector<const boost::json::object*> TJSONUtilitaire::GetItemsObject(
    const boost::json::array* ATableau) {
  std::vector<const boost::json::object*> objets;
  if (!ATableau) return objets;
  // Elements that are not objects are skipped, so positions can differ from the array's: in
  // [1,{},{}] the first object returned is the element at index 1.
  for (const boost::json::value& valeur : *ATableau)
    if (valeur.is_object()) objets.push_back(&valeur.get_object());
  return objets;
}

bool TJSONUtilitaire::GetLibelle(const boost::json::object* AObjet, std::string& ALibelle) {
  // The -1 asks GetString for its default maximum length.
  return GetString(AObjet, "L", -1, ALibelle);
}

boost::json::object TJSONUtilitaire::CreerVariable(TypeHttpVariable AType,
                                                   boost::json::value AValeur) {
  boost::json::object variable;
  variable["_T"] = static_cast<int64_t>(AType);
  variable["V"] = std::move(AValeur);
  return variable;
}

bool TJSONUtilitaire::GetTypeVariable(const boost::json::object* AVariable,
                                      TypeHttpVariable& AType) {
  uint32_t type = 0;
  // The number comes from the received text, so it is checked against the count of types before
  // becoming an enumeration value. On failure AType keeps what the caller had put in it.
  if (!GetCardinal(AVariable, "_T", type) || type >= KNombreTypesHttpVariable) return false;
  AType = static_cast<TypeHttpVariable>(type);
  return true;
}

const boost::json::value* TJSONUtilitaire::GetValueVariable(const boost::json::object* AVariable) {
  return Pair(AVariable, "V");
}

const boost::json::value* TJSONUtilitaire::GetVariable(const boost::json::object* AObjet,
                                                       std::string_view ANom,
                                                       TypeHttpVariable AType) {
  // An empty name means that AObjet is itself the envelope and not the object that holds it.
  const boost::json::object* variable = ANom.empty() ? AObjet : GetObjet(AObjet, ANom);
  TypeHttpVariable type{};
  // A variable of another type is treated as missing, so a caller never reads content written for
  // a different type.
  if (!GetTypeVariable(variable, type) || type != AType) return nullptr;
  return GetValueVariable(variable);
}

bool TJSONUtilitaire::GetVariable(const boost::json::object* AObjet, std::string_view ANom,
                                  std::string& ATexte, TypeHttpVariable AType) {
  ATexte.clear();
  const boost::json::value* valeur = GetVariable(AObjet, ANom, AType);
  if (!valeur || !valeur->is_string()) return false;
  // The text is taken as it stands, with neither the line-break conversion nor the length limit of
  // GetString.
  ATexte = valeur->get_string();
  return true;
}

boost::json::object TJSONUtilitaire::CreerDomaine(const TypeDomaine& ADomaine) {
  return CreerVariable(TypeHttpVariable::TypeHttpDomaine,
                       boost::json::string(THttpChaine::TypeDomaineToStringCourte(ADomaine)));
}

void TJSONUtilitaire::SetDomaine(boost::json::object* AObjet, std::string_view ANom,
                                 const TypeDomaine& ADomaine) {
  AddPair(AObjet, ANom, CreerDomaine(ADomaine));
}

boost::json::object TJSONUtilitaire::CreerEnsembleCardinal(const TypeEnsembleCardinal& AEnsemble) {
  return CreerVariable(TypeHttpVariable::TypeHttpEnsembleCardinal,
                       boost::json::string(THttpChaine::EnsembleCardinalToString(AEnsemble)));
}

void TJSONUtilitaire::SetEnsembleCardinal(boost::json::object* AObjet, std::string_view ANom,
                                          const TypeEnsembleCardinal& AEnsemble) {
  AddPair(AObjet, ANom, CreerEnsembleCardinal(AEnsemble));
}

boost::json::object TJSONUtilitaire::CreerEnsembleNombre(const TypeEnsembleCardinal& AEnsemble) {
  // Same text as CreerEnsembleCardinal; only the type number tells the reader which kind of set it
  // receives.
  return CreerVariable(TypeHttpVariable::TypeHttpEnsembleNombre,
                       boost::json::string(THttpChaine::EnsembleCardinalToString(AEnsemble)));
}

boost::json::object TJSONUtilitaire::CreerEnsembleNombre(const TypeEnsembleInteger& AEnsemble) {
  return CreerVariable(TypeHttpVariable::TypeHttpEnsembleNombre,
                       boost::json::string(THttpChaine::EnsembleIntegerToString(AEnsemble)));
}

void TJSONUtilitaire::SetEnsembleNombre(boost::json::object* AObjet, std::string_view ANom,
                                        const TypeEnsembleCardinal& AEnsemble) {
  AddPair(AObjet, ANom, CreerEnsembleNombre(AEnsemble));
}

void TJSONUtilitaire::SetEnsembleNombre(boost::json::object* AObjet, std::string_view ANom,
                                        const TypeEnsembleInteger& AEnsemble) {
  AddPair(AObjet, ANom, CreerEnsembleNombre(AEnsemble));
}

void TJSONUtilitaire::SetColor(boost::json::object* AObjet, std::string_view ANom,
                               int32_t ACouleur) {
  // Stored as a bare string, without the envelope, so GetVariable does not find it.
  AddPair(AObjet, ANom, boost::json::string(THttpChaine::TColorToString(ACouleur)));
}

boost::json::object* TJSONUtilitaire::SetElement(boost::json::object* AObjet, std::string_view ANom,
                                                 boost::json::object AElement) {
  if (!AddPair(AObjet, ANom, CreerVariable(TypeHttpVariable::TypeHttpElement, std::move(AElement))))
    return nullptr;
  // Returns the inner object under "V", not the envelope, so that members added by the caller land
  // in the element.
  return &(*AObjet)[ANom].get_object()["V"].get_object();
}

boost::json::object TJSONUtilitaire::CreerStringBrute(std::string_view ATexte) {
  return CreerVariable(TypeHttpVariable::TypeHttpChaineBrute, boost::json::string(ATexte));
}

boost::json::object TJSONUtilitaire::CreerDateTime(bool AAvecHeure, TDateTime ADate) {
  return CreerVariable(TypeHttpVariable::TypeHttpDateTime,
                       boost::json::string(THttpChaine::TDateTimeToString(AAvecHeure, ADate)));
}

void TJSONUtilitaire::SetDateTime(boost::json::object* AObjet, std::string_view ANom,
                                  bool AAvecHeure, TDateTime ADate) {
  // A zero or negative date stands for no date and writes nothing; a NaN is also caught by this
  // negated form. A member already present under that name is kept.
  if (!(ADate > 0)) return;
  AddPair(AObjet, ANom, CreerDateTime(AAvecHeure, ADate));
}

bool TJSONUtilitaire::GetDateTime(const boost::json::object* AObjet, std::string_view ANom,
                                  bool AAvecHeure, TDateTime& ADate) {
  ADate = 0;
  std::string texte;
  if (!GetVariable(AObjet, ANom, texte, TypeHttpVariable::TypeHttpDateTime)) return false;
  ADate = THttpChaine::StringToTDateTime(texte, AAvecHeure);
  // True means that a date variable was found; the value itself is whatever the conversion made of
  // its text.
  return true;
}

void TJSONUtilitaire::SetHtml(boost::json::object* AObjet, std::string_view ANom,
                              std::string_view AHtml) {
  AddPair(AObjet, ANom, CreerVariable(TypeHttpVariable::TypeHttpHtml, boost::json::string(AHtml)));
}

void TJSONUtilitaire::SetStringBrute(boost::json::object* AObjet, std::string_view ANom,
                                     std::string_view ATexte) {
  AddPair(AObjet, ANom, CreerStringBrute(ATexte));
}

boost::json::array* TJSONUtilitaire::CreerListeElements(boost::json::object* AObjet,
                                                        std::string_view ANom) {
  return CreerTableauDeVariables(AObjet, ANom, TypeHttpVariable::TypeHttpElement);
}

boost::json::array* TJSONUtilitaire::CreerTableauDeVariables(boost::json::object* AObjet,
                                                             std::string_view ANom,
                                                             TypeHttpVariable AType) {
  // The array sits inside an envelope, unlike CreerTableau's bare one; the pointer returned is to
  // the array, ready for AddElement.
  if (!AddPair(AObjet, ANom, CreerVariable(AType, boost::json::array()))) return nullptr;
  return &(*AObjet)[ANom].get_object()["V"].get_array();
}

void TJSONUtilitaire::SetArrondi(boost::json::object* AObjet, std::string_view ANom,
                                 TypeArrondiNote AArrondi) {
  // The rounding travels as the enumerator's number in a string, not as a JSON number.
  AddPair(AObjet, ANom,
          CreerVariable(TypeHttpVariable::TypeHttpArrondi,
                        boost::json::string(std::to_string(static_cast<int>(AArrondi)))));
}

bool TJSONUtilitaire::CreerFichierJSON(const boost::json::object* AObjet,
                                       const std::string& ADossier, const std::string& ANom) {
  if (!AObjet) return false;
  try {
    std::error_code erreur;
    std::filesystem::create_directories(ADossier, erreur);
    // The error code is tested and not the return value, since create_directories also returns
    // false when the folder already exists.
    if (erreur) return false;
    return EcrireFichierPrive((std::filesystem::path(ADossier) / (ANom + ".json")).string(),
                              ToStr(AObjet));
  } catch (...) {
    return false;
  }
}

boost::json::object TJSONUtilitaireProduit::CreerNote(TypeNote ANote) const {
  return TJSONUtilitaire::CreerVariable(
      TypeHttpVariable::TypeHttpNote,
      boost::json::string(THttpChaineNote::TypeNoteToString(FVisu, ANote)));
}

void TJSONUtilitaireProduit::SetNote(boost::json::object* AObjet, std::string_view ANom,
                                     TypeNote ANote) const {
  TJSONUtilitaire::AddPair(AObjet, ANom, CreerNote(ANote));
}

void TJSONUtilitaireProduit::AddNote(boost::json::array* ATableau, TypeNote ANote) const {
  // Elements are bare strings, whereas SetNote wraps the same text in a typed variable.
  TJSONUtilitaire::AddElement(ATableau,
                              boost::json::string(THttpChaineNote::TypeNoteToString(FVisu, ANote)));
}

std::optional<boost::json::object> TJSONUtilitaireProduit::CreerFichierBase64(
    std::string_view ABase64, boost::json::array* ACollection) {
  if (!ACollection) return std::nullopt;
  ACollection->push_back(boost::json::string(ABase64));
  // The variable holds only the file's index in ACollection, the content staying in the
  // collection: with two files already there, the new one gets 2. Removing or reordering entries
  // later would break these references.
  return TJSONUtilitaire::CreerVariable(TypeHttpVariable::TypeHttpFichierBase64,
                                        static_cast<int64_t>(ACollection->size() - 1));
}

bool TJSONUtilitaire::CreerFichierJSONStockageDefaut(const boost::json::object* AObjet,
                                                     const std::string& ADossierDebug,
                                                     const std::string& ANom) {
  // Debug copies go to a "Requetes" subfolder, which CreerFichierJSON creates when needed.
  return CreerFichierJSON(AObjet, (std::filesystem::path(ADossierDebug) / "Requetes").string(),
                          ANom);
}

}  // namespace calvane
