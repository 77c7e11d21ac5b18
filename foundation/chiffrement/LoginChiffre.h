#pragma once

#include <array>
#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// An enciphered login or password (see ChiffrementQuelm.h) with the comparison
// mode that equality tests use: flags 1 ignore case, 2 ignore accents; 0 exact.
struct TypeValeurChiffree {
  std::vector<uint8_t> FValeurChiffree;
  uint32_t FModeComparaison = 0;

  // Stores the envelope of the text without its surrounding blanks; mode 0.
  void Creer(std::string_view AClair);
  // The deciphered text normalised by the mode (1 lower case, 3 lower case
  // without accents); "Erreur de déchiffrement." when it does not decipher.
  std::string EnClair() const;
  // The same with the ignore-accents flag of the mode cleared.
  std::string EnClairSensibleAuxAccents() const;

  // 0 when both envelopes hold the same bytes; otherwise both texts compared by
  // the locale with the union of both modes.
  static int Comparer(const TypeValeurChiffree& AValeur1, const TypeValeurChiffree& AValeur2);
  bool MemeValeurQue(const TypeValeurChiffree& AAutre) const {
    return Comparer(*this, AAutre) == 0;
  }
  // The clear text without its surrounding blanks, compared under this value's mode.
  bool MemeValeurQue(std::string_view AClair) const;

  // The envelope's bytes in upper-case hexadecimal, then the 4 bytes of the
  // mode, least significant first, as 8 digits.
  std::string EnChaine() const;
  // The inverse; bad hexadecimal raises EConvertError.
  void DepuisChaine(std::string_view ATexte);

 protected:
  // From an older fixed-size value: its text, trimmed, enciphered anew, mode 1.
  void DepuisV1(const uint8_t* AValeur, size_t ATaille);
};

struct TypeMotDePasseChiffre : TypeValeurChiffree {
  static TypeMotDePasseChiffre DepuisV1(const std::array<uint8_t, 28>& AAncienne);
};

struct TypeLoginChiffre : TypeValeurChiffree {
  // Logins are created ignoring case: the envelope of the trimmed text, mode 1.
  void Creer(std::string_view AClair);
  // A login's clear text is the text as it was entered: the mode only says
  // how it compares. "Erreur de déchiffrement." when it does not decipher.
  std::string EnClair() const;
  // The clear text normalised by the mode (1 lower case, 3 lower case
  // without accents), as the comparisons see it.
  std::string EnClairNormalise() const { return TypeValeurChiffree::EnClair(); }
  // The same with the ignore-accents flag of the mode cleared.
  std::string EnClairNormaliseCasse() const { return EnClairSensibleAuxAccents(); }
  static TypeLoginChiffre DepuisV1(const std::array<uint8_t, 68>& AAncienne);
  // For the indexes of logins: the mode given replaces the union.
  static int ComparerPourIndex(const TypeLoginChiffre& ALogin1, const TypeLoginChiffre& ALogin2,
                               uint32_t AMode);
};

// The fields of a stored value: the envelope's bytes, then the mode.
BOOST_DESCRIBE_STRUCT(TypeValeurChiffree, (), (FValeurChiffree, FModeComparaison))
BOOST_DESCRIBE_STRUCT(TypeMotDePasseChiffre, (TypeValeurChiffree), ())
BOOST_DESCRIBE_STRUCT(TypeLoginChiffre, (TypeValeurChiffree), ())

// Removes the characters up to the space at both ends, as stored texts are trimmed.
std::string_view ChaineSansBlancs(std::string_view ATexte);

}  // namespace calvane
