#pragma once

#include <bitset>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/calcul/Mathematique.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/collections/EnsembleInteger.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "foundation/formatage/TelephonePortable.h"

namespace calvane {

// Sets of small ordinals (1 to 80) as the web requests write them.
using TypeEnsemble80 = std::bitset<81>;

// Text forms of values in the web requests and replies of the spaces, read back leniently.
class THttpChaine {
 public:
  // A range of more members than this makes a set text unreadable, so that a short text
  // cannot make a huge set.
  static constexpr uint64_t C_MaxMembresEnsemble = 1000000;

  static std::string BooleanToString(bool AValeur) { return AValeur ? "true" : "false"; }
  // "1" or any text that reads "TRUE" once upper-cased.
  static bool StringToBoolean(std::string_view ATexte);
  static std::string CardinalToString(uint32_t AValeur, int ALargeur = 0);
  static std::string IntegerToString(int32_t AValeur, int ALargeur = 0);
  static uint32_t StringToCardinal(std::string_view ATexte);
  static int32_t StringToInteger(std::string_view ATexte);
  // The general text with "," as decimal separator.
  static std::string DoubleToString(double AValeur);
  // Two decimals, "," as separator, no digit before it below 1.
  static std::string TypeDoubleNoteToString(double AValeur);
  // "dd/mm/yyyy", then " hh:nn:ss" when asked and the time is not midnight.
  static std::string TDateTimeToString(bool AAvecHeure, TDateTime ADate);
  // Any failure answers 0.
  static TDateTime StringToTDateTime(std::string_view ATexte, bool AAvecHeure);
  static bool DecoderString(std::string& ATexte, std::string_view ASeparateur,
                            std::string& AValeur);
  static bool DecoderInteger(std::string& ATexte, std::string_view ASeparateur, int32_t& AValeur);
  static bool DecoderCardinal(std::string& ATexte, std::string_view ASeparateur, uint32_t& AValeur);
  // "[1..3,5,80]"; "[]" when empty.
  static std::string TypeEnsembleToString(const TypeEnsemble80& AEnsemble);
  static TypeEnsemble80 StringToTypeEnsemble(std::string_view ATexte);
  // A bracketed list of numbers and ranges, or a string of flags ("0101" gives {1, 3}).
  static bool StringToEnsembleCardinal(std::string_view ATexte, TypeEnsembleCardinal& AEnsemble);
  static std::string EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble);
  static std::string EnsembleIntegerToString(const TypeEnsembleInteger& AEnsemble);
  // The short text form of a week set; a text that does not read gives the empty set.
  static std::string TypeDomaineToStringCourte(const TypeDomaine& ADomaine) {
    return ADomaine.ToString();
  }
  static TypeDomaine StringCourteToTypeDomaine(std::string_view ATexte);
  // The rounding kind's ordinal in decimal.
  static std::string TypeArrondiToString(TypeArrondi AArrondi);
  // The set's bytes (AValeur holds them as the type describes) read as one little-endian
  // unsigned number, in decimal; empty when the type is not a set.
  static std::string SetOfToString(const void* AValeur, const TInfoType& AType);
  template <class S>
  static std::string SetOfToString(const S& AValeur) {
    return SetOfToString(&AValeur, InfoType<S>());
  }
  // "#RRGGBB"; a negative (system) colour is taken as F0F0F0.
  static std::string TColorToString(int32_t ACouleur);
  // Without the control characters other than tab, LF and CR, and without DEL.
  static std::string SupprimerCaracteresInterditsXml(std::string_view ATexte);
};

// Sets the dialling prefix that the number's overseas mobile prefix requires, or the default
// prefix when none is given; AMessage tells what was changed (empty: nothing).
TypeTelephonePortable CorrigerIndicatif(const TypeTelephonePortable& ATelephone,
                                        const std::string& AIndicatifParDefaut,
                                        std::string& AMessage);

}  // namespace calvane
