#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "sessions/json/JSONUtilitaire.h"

namespace calvane {

// Writes program values into a reply as typed variables {"_T": kind, "V": text} (or the
// bare text when the caller asks for no kind), writes labelled elements {"G", "L"}, and
// reads the same forms back from the data of a request. Writers never raise: a value that
// cannot be set becomes an empty text. Readers reset their value first and answer false on
// a missing element or any failure.
class TXmlUtilitaireProduit {
 public:
  TXmlUtilitaireProduit() = default;
  virtual ~TXmlUtilitaireProduit() = default;

  // The general writer: the member ANom of AParent, its text cleared of the characters
  // that XML forbids. Answers the new member.
  static boost::json::value* CreerVariable(boost::json::object& AParent, std::string_view ANom,
                                           TypeHttpVariable AType, std::string_view AValeur,
                                           bool AAvecType);

  static boost::json::value* CreerCardinal(boost::json::object& AParent, std::string_view ANom,
                                           uint32_t AValeur);
  static boost::json::value* CreerInteger(boost::json::object& AParent, std::string_view ANom,
                                          int32_t AValeur, bool AAvecType = true);
  static boost::json::value* CreerBoolean(boost::json::object& AParent, std::string_view ANom,
                                          bool AValeur, bool AAvecType = true);
  static boost::json::value* CreerString(boost::json::object& AParent, std::string_view ANom,
                                         std::string_view AValeur, bool AAvecType = true);
  static boost::json::value* CreerHtml(boost::json::object& AParent, std::string_view ANom,
                                       std::string_view AValeur, bool AAvecType = true);
  static boost::json::value* CreerColor(boost::json::object& AParent, std::string_view ANom,
                                        int32_t ACouleur);
  // Nothing for a date of 0 or less: the answer is then null, the parent untouched.
  static boost::json::value* CreerDateTime(boost::json::object& AParent, std::string_view ANom,
                                           TDateTime ADate, bool AAvecHeure = false,
                                           bool AAvecType = true);
  static boost::json::value* CreerDomaine(boost::json::object& AParent, std::string_view ANom,
                                          const TypeDomaine& ADomaine);
  static boost::json::value* CreerEnsembleCardinal(boost::json::object& AParent,
                                                   std::string_view ANom,
                                                   const TypeEnsembleCardinal& AEnsemble);
  static boost::json::value* CreerDouble(boost::json::object& AParent, std::string_view ANom,
                                         double AValeur);
  // Two decimals after ",", no integer digit when the integer part is 0 (",50").
  static boost::json::value* CreerDoubleNote(boost::json::object& AParent, std::string_view ANom,
                                             double AValeur);
  static boost::json::value* CreerArrondi(boost::json::object& AParent, std::string_view ANom,
                                          TypeArrondiNote AArrondi);
  static boost::json::value* CreerJSON(boost::json::object& AParent, std::string_view ANom,
                                       std::string_view ATexteJSON);
  // "{}" without an object.
  static boost::json::value* CreerJSON(boost::json::object& AParent, std::string_view ANom,
                                       const boost::json::object* AObjet);

  // A labelled element: "G" when the kind is 0 or more, "L" when a label is given.
  static boost::json::object* CreerNoeud(boost::json::object& AParent, std::string_view ANom,
                                         int64_t AGenre, std::string_view ALibelle = {});
  // An inactive element gets "A" = "1" (on AParent itself when ANom is empty); an active
  // one is left alone. False when the element is missing.
  static bool SetActif(boost::json::object& AParent, std::string_view ANom, bool AActif);

  // Readers. The element is the member ANom of AObjet (AObjet itself when ANom is empty).
  static bool GetGenre(const boost::json::object* AObjet, std::string_view ANom, uint32_t& AGenre);
  // True when the element has a kind; the text only when the kind is the expected one.
  static bool GetValeur(const boost::json::object* AObjet, std::string_view ANom,
                        TypeHttpVariable AType, std::string& ATexte);
  static bool GetBoolean(const boost::json::object* AObjet, std::string_view ANom, bool& AValeur);
  static bool GetCardinal(const boost::json::object* AObjet, std::string_view ANom,
                          uint32_t& AValeur);
  static bool GetInteger(const boost::json::object* AObjet, std::string_view ANom,
                         int32_t& AValeur);
  // AMaximum -1 keeps 1000 characters, 0 keeps everything.
  static bool GetString(const boost::json::object* AObjet, std::string_view ANom, int64_t AMaximum,
                        std::string& AValeur);
  static bool GetDateTime(const boost::json::object* AObjet, std::string_view ANom, bool AAvecHeure,
                          TDateTime& AValeur);
};

}  // namespace calvane
