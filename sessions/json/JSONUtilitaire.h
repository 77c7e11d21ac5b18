#pragma once

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/collections/EnsembleInteger.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/notes/Note.h"

namespace calvane {

// The kinds of the typed variables {"_T": kind, "V": value} of the replies.
enum class TypeHttpVariable : uint8_t {
  TypeHttpCategorie,
  TypeHttpCardinal,
  TypeHttpBoolean,
  TypeHttpString,
  TypeHttpColor,
  TypeHttpAlignment_Inutilise,
  TypeHttpFontStyles_Inutilise,
  TypeHttpDateTime,
  TypeHttpDomaine,
  TypeHttpTraduction,
  TypeHttpNote,
  TypeHttpEnsembleCardinal,
  TypeHttpLongNote,
  TypeHttpDouble,
  TypeHttpArrondi,
  TypeHttpEnsemble,
  TypeHttpIP,
  TypeHttpUrl,
  TypeHttpSetOf,
  TypeHttpDoubleNote,
  TypeHttpInteger,
  TypeHttpHtml,
  TypeHttpJSON,
  TypeHttpChaineBrute,
  TypeHttpElement,
  TypeHttpFichierBase64,
  TypeHttpEnsembleNombre,
};
inline constexpr uint32_t KNombreTypesHttpVariable = 27;

// How the web dialogue reads and writes JSON. Nothing raises: getters answer false with a
// neutral value, setters do nothing on a missing object. Pairs keep their writing order,
// and writing a pair replaces the pair of the same name.
class TJSONUtilitaire {
 public:
  TJSONUtilitaire() = delete;

  // GetString's default limit (maximum -1).
  static constexpr size_t KLongueurParDefaut = 1000;

  // Nothing when the text is not JSON or not an object.
  static std::optional<boost::json::object> Parse(std::string_view ATexte);
  static std::string ToStr(const boost::json::object* AObjet);

  static boost::json::object* AddPair(boost::json::object* AObjet, std::string_view ANom,
                                      boost::json::value AValeur);
  static void SetString(boost::json::object* AObjet, std::string_view ANom,
                        std::string_view AValeur);
  static void SetInteger(boost::json::object* AObjet, std::string_view ANom, int64_t AValeur);
  static void SetCardinal(boost::json::object* AObjet, std::string_view ANom, uint32_t AValeur);
  static void SetDouble(boost::json::object* AObjet, std::string_view ANom, double AValeur);
  static void SetBoolean(boost::json::object* AObjet, std::string_view ANom, bool AValeur);

  // Line breaks become CR LF; AMaximum 0 is no limit, -1 is KLongueurParDefaut characters.
  static bool GetString(const boost::json::object* AObjet, std::string_view ANom, int64_t AMaximum,
                        std::string& ATexte);
  static bool GetStringBrute(const boost::json::object* AObjet, std::string_view ANom,
                             std::string& ATexte);
  static bool GetInteger(const boost::json::object* AObjet, std::string_view ANom,
                         int64_t& AValeur);
  static bool GetCardinal(const boost::json::object* AObjet, std::string_view ANom,
                          uint32_t& AValeur);
  static bool GetDouble(const boost::json::object* AObjet, std::string_view ANom, double& AValeur);
  static bool GetBoolean(const boost::json::object* AObjet, std::string_view ANom, bool& AValeur);
  static const boost::json::object* GetObjet(const boost::json::object* AObjet,
                                             std::string_view ANom);
  static boost::json::object* GetObjet(boost::json::object* AObjet, std::string_view ANom);
  static const boost::json::array* GetTableau(const boost::json::object* AObjet,
                                              std::string_view ANom);

  // {"G": genre, "L": label, "P": position}, each only when given.
  static boost::json::object CreerObjet(int64_t AGenre, std::string_view ALibelle,
                                        int64_t APosition);
  static boost::json::object* SetObjet(boost::json::object* AObjet, std::string_view ANom,
                                       std::string_view ALibelle, int64_t AGenre);
  static void AjouterObjet(boost::json::object* AObjet, std::string_view ANom,
                           std::optional<boost::json::object> AEnfant);
  static boost::json::array* CreerTableau(boost::json::object* AObjet, std::string_view ANom);
  static void AddElement(boost::json::array* ATableau, boost::json::value AValeur);
  static std::vector<const boost::json::object*> GetItemsObject(const boost::json::array* ATableau);
  static bool GetLibelle(const boost::json::object* AObjet, std::string& ALibelle);

  static boost::json::object CreerVariable(TypeHttpVariable AType, boost::json::value AValeur);
  static bool GetTypeVariable(const boost::json::object* AVariable, TypeHttpVariable& AType);
  static const boost::json::value* GetValueVariable(const boost::json::object* AVariable);
  // The variable under ANom (or AObjet itself when ANom is empty) when its kind is AType.
  static const boost::json::value* GetVariable(const boost::json::object* AObjet,
                                               std::string_view ANom, TypeHttpVariable AType);
  static bool GetVariable(const boost::json::object* AObjet, std::string_view ANom,
                          std::string& ATexte, TypeHttpVariable AType);

  static void SetDomaine(boost::json::object* AObjet, std::string_view ANom,
                         const TypeDomaine& ADomaine);
  // Nothing written for a date that is not positive.
  static void SetDateTime(boost::json::object* AObjet, std::string_view ANom, bool AAvecHeure,
                          TDateTime ADate);
  static bool GetDateTime(const boost::json::object* AObjet, std::string_view ANom, bool AAvecHeure,
                          TDateTime& ADate);
  static boost::json::object CreerDateTime(bool AAvecHeure, TDateTime ADate);
  static boost::json::object CreerDomaine(const TypeDomaine& ADomaine);
  static void SetEnsembleCardinal(boost::json::object* AObjet, std::string_view ANom,
                                  const TypeEnsembleCardinal& AEnsemble);
  static boost::json::object CreerEnsembleCardinal(const TypeEnsembleCardinal& AEnsemble);
  static void SetEnsembleNombre(boost::json::object* AObjet, std::string_view ANom,
                                const TypeEnsembleCardinal& AEnsemble);
  static void SetEnsembleNombre(boost::json::object* AObjet, std::string_view ANom,
                                const TypeEnsembleInteger& AEnsemble);
  static boost::json::object CreerEnsembleNombre(const TypeEnsembleCardinal& AEnsemble);
  static boost::json::object CreerEnsembleNombre(const TypeEnsembleInteger& AEnsemble);
  // A plain string pair: the colour's text.
  static void SetColor(boost::json::object* AObjet, std::string_view ANom, int32_t ACouleur);
  // The element under a variable of kind TypeHttpElement; answers the element as stored, or
  // null when nothing was written.
  static boost::json::object* SetElement(boost::json::object* AObjet, std::string_view ANom,
                                         boost::json::object AElement);
  static boost::json::object CreerStringBrute(std::string_view ATexte);
  static void SetHtml(boost::json::object* AObjet, std::string_view ANom, std::string_view AHtml);
  static void SetStringBrute(boost::json::object* AObjet, std::string_view ANom,
                             std::string_view ATexte);
  static boost::json::array* CreerListeElements(boost::json::object* AObjet, std::string_view ANom);
  static boost::json::array* CreerTableauDeVariables(boost::json::object* AObjet,
                                                     std::string_view ANom, TypeHttpVariable AType);
  static void SetArrondi(boost::json::object* AObjet, std::string_view ANom,
                         TypeArrondiNote AArrondi);

  // Writes folder + name + ".json", readable by its owner only (it may hold what a user
  // typed). False on any error.
  static bool CreerFichierJSON(const boost::json::object* AObjet, const std::string& ADossier,
                               const std::string& ANom);
  // Into "Requetes" under the application's debug folder.
  static bool CreerFichierJSONStockageDefaut(const boost::json::object* AObjet,
                                             const std::string& ADossierDebug,
                                             const std::string& ANom);
};

class TRequetesVisuCalculMoyenne;

// Grades and base64 file collections, with the grade formatter of the base.
class TJSONUtilitaireProduit {
 public:
  explicit TJSONUtilitaireProduit(const TRequetesVisuCalculMoyenne& AVisu) : FVisu(AVisu) {}

  boost::json::object CreerNote(TypeNote ANote) const;
  void SetNote(boost::json::object* AObjet, std::string_view ANom, TypeNote ANote) const;
  void AddNote(boost::json::array* ATableau, TypeNote ANote) const;
  // Nothing without a collection; else the text is appended and the variable names its place.
  static std::optional<boost::json::object> CreerFichierBase64(std::string_view ABase64,
                                                               boost::json::array* ACollection);

 private:
  const TRequetesVisuCalculMoyenne& FVisu;
};

}  // namespace calvane
