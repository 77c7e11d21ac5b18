/*
 * Turns typed values into text and back. Writers build a UTF-8 text and pass it to the virtual
 * EcrireJeton, which adds the header and converts to the stream's encoding; readers take a token
 * from the virtual LireJeton, parse it and return the byte count LireJeton gave. Text that cannot
 * be parsed raises EConvertError, or ERangeError for an enumeration name, but a real without a
 * number leaves its target unchanged. The token is consumed before it is parsed, so the stream has
 * already moved on when a conversion fails.
 */
#include "http/formateurs/CustomFormateurTexte.h"

#include <charconv>
#include <cstdio>
#include <limits>

#include "http/commun/DateHeure.h"
#include "platform/texte/Utf.h"

namespace calvane {

namespace {

// Accepts a whole decimal integer and nothing else: from_chars takes neither leading blanks nor a
// "+", and the end check refuses a remainder, so "12x" fails although 12 was parsed. An empty text
// fails too.
int64_t LireInt64Texte(const std::string& ATexte) {
  int64_t valeur = 0;
  auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (erreur == std::errc::result_out_of_range) throw EConvertError("Débordement d'entier");
  if (erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    throw EConvertError("'" + ATexte + "' n'est pas un entier valide");
  return valeur;
}

// APrecision also selects the type compared: up to 9 digits float, up to 17 double, beyond that
// Extended. With %Lg a precision below the number of integer digits gives an exponent: 12 fails at
// precision 1 ("1e+01") and gives "12" at 2, while 100 already reads back from "1e+02".
std::string TexteReel(Extended AValeur, int APrecision) {
  char tampon[64];
  std::snprintf(tampon, sizeof tampon, "%.*Lg", APrecision, AValeur);
  // The shortest text that reads back to the same value at that precision.
  for (int precision = 1; precision <= APrecision; ++precision) {
    char essai[64];
    std::snprintf(essai, sizeof essai, "%.*Lg", precision, AValeur);
    Extended relu = std::strtold(essai, nullptr);
    // Both sides are narrowed to the source type before comparing. The float nearest 0.1, widened
    // to Extended, differs from the parsed "0.1", yet both narrow to the same float, so "0.1" is
    // kept instead of nine digits.
    bool egal = APrecision <= 9    ? static_cast<float>(relu) == static_cast<float>(AValeur)
                : APrecision <= 17 ? static_cast<double>(relu) == static_cast<double>(AValeur)
                                   : relu == AValeur;
    if (egal) return essai;
  }
  // Reached when no attempt compares equal, as with a NaN, which differs even from itself.
  return tampon;
}

}  // namespace

TCustomFormateurTexte::TCustomFormateurTexte(TypeEncodage AEncodage, std::string AEntete,
                                             bool ALeverExceptions, TStream& AFlux)
    : TCustomFormateur(AFlux), FEncodage(AEncodage), FEntete(std::move(AEntete)) {
  SetLeverExceptions(ALeverExceptions);
}

// The count returned is in encoded bytes and includes the header when this call wrote it.
int32_t TCustomFormateurTexte::EcrireJeton(std::string_view ATexte) {
  if (ATexte.empty()) return 0;
  TStream& flux = *GetFlux();
  // The header depends on the stream position alone, not on a flag: a formatter opened on a stream
  // already past 0 writes none. An empty token returns earlier, so it never triggers the header.
  std::string texte = flux.Position() == 0 ? FEntete + std::string(ATexte) : std::string(ATexte);
  std::string octets = FEncodage == TypeEncodage::UTF8 ? texte : EncoderTexte(texte, FEncodage);
  int64_t ecrits = flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  // A short write ends in EchecEcriture, which raises or answers a failure code according to the
  // setting made in the constructor.
  if (ecrits < static_cast<int64_t>(octets.size())) return EchecEcriture();
  return static_cast<int32_t>(ecrits);
}

// With this empty token, reading a boolean, a character, an integer or a date raises
// EConvertError, reals stay unchanged and strings come back empty. A descendant that reads must
// override it.
int32_t TCustomFormateurTexte::LireJeton(std::string& ATexte) {
  ATexte.clear();
  return 0;
}

int32_t TCustomFormateurTexte::EcrireBoolean(bool AValeur) {
  return EcrireJeton(AValeur ? "true" : "false");
}

// The match is exact: "True", "1" or an empty token raise, and AValeur is then left as it was.
int32_t TCustomFormateurTexte::LireBoolean(uint8_t& AValeur) {
  std::string jeton;
  int32_t lus = LireJeton(jeton);
  if (jeton == "true")
    AValeur = 1;
  else if (jeton == "false")
    AValeur = 0;
  else
    throw EConvertError("'" + jeton + "' n'est pas une valeur booléenne");
  return lus;
}

int32_t TCustomFormateurTexte::EcrireChar(char16_t AValeur) {
  return EcrireJeton(PointDeCodeEnUtf8(AValeur));
}

int32_t TCustomFormateurTexte::LireChar(char16_t& AValeur) {
  std::string jeton;
  int32_t lus = LireJeton(jeton);
  size_t position = 0;
  char32_t c = jeton.empty() ? 0 : LirePointDeCode(jeton, position);
  // The token must be one code point that fits in 16 bits. "é" takes two UTF-8 bytes, so position
  // reaches 2, the token's size, and it passes; "ab" stops at 1 of 2 and is refused, as is a code
  // point above U+FFFF.
  if (jeton.empty() || position != jeton.size() || c > 0xFFFF)
    throw EConvertError("L'expression \"" + jeton + "\" n'a pas le nombre de caractères attendu.");
  AValeur = static_cast<char16_t>(c);
  return lus;
}

// Parses as 64 bits first, then narrows after a range check, so 300 or -1 read into a uint8_t
// raises instead of wrapping. The bounds of the narrower types used here, uint32_t included, fit
// in int64_t, which keeps the comparison exact.
template <class T>
int32_t TCustomFormateurTexte::LireEntier(T& AValeur) {
  std::string jeton;
  int32_t lus = LireJeton(jeton);
  int64_t valeur = LireInt64Texte(jeton);
  if constexpr (std::is_same_v<T, int64_t>) {
    AValeur = valeur;
  } else {
    if (valeur < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        valeur > static_cast<int64_t>(std::numeric_limits<T>::max()))
      throw EConvertError("Débordement d'entier");
    AValeur = static_cast<T>(valeur);
  }
  return lus;
}

int32_t TCustomFormateurTexte::EcrireSingle(float AValeur) {
  return EcrireJeton(TexteReel(AValeur, 9));
}
int32_t TCustomFormateurTexte::EcrireDouble(double AValeur) {
  return EcrireJeton(TexteReel(AValeur, 17));
}
int32_t TCustomFormateurTexte::EcrireExtended(Extended AValeur) {
  return EcrireJeton(TexteReel(AValeur, 21));
}

// ALu tells the callers whether a number was found, since the byte count cannot: a token without
// one is still consumed and counted.
int32_t TCustomFormateurTexte::LireReel(Extended& AValeur, bool& ALu) {
  std::string jeton;
  int32_t lus = LireJeton(jeton);
  ALu = false;
  if (jeton.empty()) return lus;
  char* fin = nullptr;
  Extended valeur = std::strtold(jeton.c_str(), &fin);
  if (fin == jeton.c_str()) return lus;
  AValeur = valeur;
  ALu = true;
  return lus;
}

// Reads through a local Extended and assigns only when lu is set, so a default the caller placed
// in AValeur survives an empty token.
int32_t TCustomFormateurTexte::LireSingle(float& AValeur) {
  Extended valeur = 0;
  bool lu = false;
  int32_t lus = LireReel(valeur, lu);
  if (lu) AValeur = static_cast<float>(valeur);
  return lus;
}

int32_t TCustomFormateurTexte::LireDouble(double& AValeur) {
  Extended valeur = 0;
  bool lu = false;
  int32_t lus = LireReel(valeur, lu);
  if (lu) AValeur = static_cast<double>(valeur);
  return lus;
}

// Needs no local value or test of lu: LireReel assigns its target only on success.
int32_t TCustomFormateurTexte::LireExtended(Extended& AValeur) {
  bool lu = false;
  return LireReel(AValeur, lu);
}

// Stops at whole seconds; any fraction in AValeur is not written.
int32_t TCustomFormateurTexte::EcrireDateTime(TDateTime AValeur) {
  TypeDateHeureDecodee d = DecoderDateHeure(AValeur);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02dT%02d:%02d:%02d", d.Annee, d.Mois, d.Jour,
                d.Heure, d.Minute, d.Seconde);
  return EcrireJeton(texte);
}

int32_t TCustomFormateurTexte::LireDateTime(TDateTime& AValeur) {
  std::string jeton;
  int32_t lus = LireJeton(jeton);
  static constexpr size_t longueurs[] = {4, 2, 2, 2, 2, 2};
  int parties[6] = {};
  size_t position = 0;
  // Before each part, non-digits are skipped, then a fixed number of digits is taken.
  // "2024-03-05T07:08:09" gives 2024, 3, 5, 7, 8, 9, and so does "20240305070809". A one-digit
  // month as in "2024-3-05" fails on the "-", and text after the seconds is ignored.
  for (size_t i = 0; i < 6; ++i) {
    while (position < jeton.size() && (jeton[position] < '0' || jeton[position] > '9')) ++position;
    if (position + longueurs[i] > jeton.size()) throw EConvertError("Mauvais format");
    for (size_t j = 0; j < longueurs[i]; ++j) {
      char c = jeton[position + j];
      if (c < '0' || c > '9') throw EConvertError("Mauvais format");
      parties[i] = parties[i] * 10 + (c - '0');
    }
    position += longueurs[i];
  }
  AValeur =
      EncoderDateHeure(parties[0], parties[1], parties[2], parties[3], parties[4], parties[5]);
  return lus;
}

int32_t TCustomFormateurTexte::LireGUID(TGUID& AValeur) {
  std::string jeton;
  int32_t lus = LireJeton(jeton);
  // Translates the parser's exception so that callers meet the same EConvertError as for the other
  // types.
  try {
    AValeur = TGUID::Depuis(jeton);
  } catch (const std::invalid_argument&) {
    throw EConvertError("'" + jeton + "' n'est pas un GUID valide");
  }
  return lus;
}

namespace {

// Reads the value at the width and sign its type information declares: a byte 0xFF gives -1 as
// otSByte but 255 as otUByte. False means the storage kind is none of those listed, and AOrdinal
// is then untouched.
bool OrdinalEnumeration(const void* AValeur, const TInfoType& AType, int64_t& AOrdinal) {
  switch (AType.Ordinal) {
    case TypeOrdinal::otSByte:
      AOrdinal = *static_cast<const int8_t*>(AValeur);
      return true;
    case TypeOrdinal::otUByte:
      AOrdinal = *static_cast<const uint8_t*>(AValeur);
      return true;
    case TypeOrdinal::otSWord:
      AOrdinal = *static_cast<const int16_t*>(AValeur);
      return true;
    case TypeOrdinal::otUWord:
      AOrdinal = *static_cast<const uint16_t*>(AValeur);
      return true;
    case TypeOrdinal::otSLong:
      AOrdinal = *static_cast<const int32_t*>(AValeur);
      return true;
    case TypeOrdinal::otULong:
      AOrdinal = *static_cast<const uint32_t*>(AValeur);
      return true;
  }
  return false;
}

// Mirror of OrdinalEnumeration: writes exactly the declared width, so memory next to a one-byte
// enumeration is not touched.
void EcrireOrdinal(void* AValeur, const TInfoType& AType, int64_t AOrdinal) {
  switch (AType.Ordinal) {
    case TypeOrdinal::otSByte:
      *static_cast<int8_t*>(AValeur) = static_cast<int8_t>(AOrdinal);
      break;
    case TypeOrdinal::otUByte:
      *static_cast<uint8_t*>(AValeur) = static_cast<uint8_t>(AOrdinal);
      break;
    case TypeOrdinal::otSWord:
      *static_cast<int16_t*>(AValeur) = static_cast<int16_t>(AOrdinal);
      break;
    case TypeOrdinal::otUWord:
      *static_cast<uint16_t*>(AValeur) = static_cast<uint16_t>(AOrdinal);
      break;
    case TypeOrdinal::otSLong:
      *static_cast<int32_t*>(AValeur) = static_cast<int32_t>(AOrdinal);
      break;
    case TypeOrdinal::otULong:
      *static_cast<uint32_t*>(AValeur) = static_cast<uint32_t>(AOrdinal);
      break;
  }
}

}  // namespace

int32_t TCustomFormateurTexte::EcrireDonnee(const void* AValeur, const TInfoType& AType) {
  if (AType.Genre != TypeGenre::tkEnumeration || !AType.NomsValeurs)
    return TCustomFormateur::EcrireDonnee(AValeur, AType);
  int64_t ordinal = 0;
  // The bounds are checked before the name table is indexed. The table starts at Min: with Min =
  // 1, ordinal 3 uses entry 2.
  if (!OrdinalEnumeration(AValeur, AType, ordinal) || ordinal < AType.Min || ordinal > AType.Max)
    throw ERangeError("Erreur d'écriture dans le flux");
  return EcrireJeton(AType.NomsValeurs[ordinal - AType.Min]);
}

int32_t TCustomFormateurTexte::LireDonnee(void* AValeur, const TInfoType& AType) {
  if (AType.Genre != TypeGenre::tkEnumeration || !AType.NomsValeurs)
    return TCustomFormateur::LireDonnee(AValeur, AType);
  std::string jeton;
  int32_t lus = LireJeton(jeton);
  // Linear search for an exact name; if two values share a name, the lower ordinal wins. AValeur
  // is written only on a match.
  for (int64_t ordinal = AType.Min; ordinal <= AType.Max; ++ordinal)
    if (AType.NomsValeurs[ordinal - AType.Min] == jeton) {
      EcrireOrdinal(AValeur, AType, ordinal);
      return lus;
    }
  throw ERangeError("Erreur de lecture du flux");
}

}  // namespace calvane
