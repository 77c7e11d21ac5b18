/*
 * Converts values to text tokens and back for formatters that supply their own token reader. Every
 * writer here ends in EcrireTexte, which adds the header, encodes and writes, except where
 * EcrireDonnee hands a kind over to the base. Readers ask LireJeton for a token, return at once
 * when the result is zero or negative, and otherwise parse it. A token that does not fit raises an
 * error, apart from reals, which leave the target as it was.
 */
#include "shared/texte/CustomFormateurTexte.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "foundation/serialisation/AccesMemoire.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/Utf16.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSPasBooleen{"CustomFormateurTexte_SPasBooleen", 62001,
                                        "'%s' n'est pas une valeur booléenne"};
constexpr TChaineRessource kSNombreCaracteres{
    "CustomFormateurTexte_SNombreCaracteres", 62002,
    "L'expression \"%s\" n'a pas le nombre de caractères attendu."};
constexpr TChaineRessource kSDebordementEntier{"CustomFormateurTexte_SDebordementEntier", 62003,
                                               "Débordement d'entier"};
constexpr TChaineRessource kSMauvaisFormat{"CustomFormateurTexte_SMauvaisFormat", 62004,
                                           "Mauvais format"};
constexpr TChaineRessource kSPasEntier{"CustomFormateurTexte_SPasEntier", 62005,
                                       "'%s' n'est pas une valeur entière correcte"};

// Day zero of a TDateTime: writing adds days to it and reading subtracts it, so both must use the
// same origin.
constexpr std::chrono::year_month_day kOrigine{std::chrono::year(1899), std::chrono::December,
                                               std::chrono::day(30)};

template <class T>
std::string TexteReel(T AValeur) {
  char tampon[64];
  // Without a format or precision, to_chars gives the shortest text that reads back to the same
  // value, whatever the locale. T matters: the float 0.1 gives "0.1", whereas widened to double it
  // would need many more digits.
  auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof(tampon), AValeur);
  return std::string(tampon, fin);
}

// Parses into a local and assigns only when the whole token was used, so "1.5x" changes nothing.
// The callers still return the token's count in that case.
template <class T>
void LireReel(const std::string& ATexte, T& AValeur) {
  T lu{};
  auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), lu);
  if (erreur == std::errc() && fin == ATexte.data() + ATexte.size()) AValeur = lu;
}

}  // namespace

TCustomFormateurTexte::TCustomFormateurTexte(TypeEncodage AEncodage, std::unique_ptr<TStream> AFlux,
                                             std::string AEntete)
    : TCustomFormateur(std::move(AFlux)), FEncodage(AEncodage), FEntete(std::move(AEntete)) {}

TCustomFormateurTexte::TCustomFormateurTexte(TypeEncodage AEncodage, TStream& AFlux,
                                             std::string AEntete)
    : TCustomFormateur(AFlux), FEncodage(AEncodage), FEntete(std::move(AEntete)) {}

// The flag can only be set once the delegated constructor has built the base.
TCustomFormateurTexte::TCustomFormateurTexte(TypeEncodage AEncodage, std::string AEntete,
                                             bool ALeverExceptions, TStream& AFlux)
    : TCustomFormateurTexte(AEncodage, AFlux, std::move(AEntete)) {
  SetLeverExceptions(ALeverExceptions);
}

int32_t TCustomFormateurTexte::EcrireTexte(std::string_view ATexte) {
  // Leaving before the position test means that an empty text does not emit the header either.
  if (ATexte.empty()) return 0;
  TStream* flux = GetFlux();
  // The header depends on the position alone, not on a flag: a formatter opened on a stream
  // already past its start adds none. It is encoded together with the text and counts in the
  // result, so a 3-byte header before "true" in UTF-8 returns 7.
  std::string texte = flux->Position() == 0 ? FEntete + std::string(ATexte) : std::string(ATexte);
  const std::string octets = EncoderTexte(texte, FEncodage);
  const int64_t ecrits = flux->Write(octets.data(), static_cast<int64_t>(octets.size()));
  if (ecrits < static_cast<int64_t>(octets.size())) return EchecEcriture();
  return static_cast<int32_t>(ecrits);
}

int32_t TCustomFormateurTexte::LireBoolean(uint8_t& AValeur) {
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  if (lu <= 0) return lu;
  // The comparison is exact, so "True" or "1" raises. The target receives only 0 or 1.
  if (jeton == "true")
    AValeur = 1;
  else if (jeton == "false")
    AValeur = 0;
  else
    throw EConvertError(Formater(ChaineRessource(kSPasBooleen), {jeton}));
  return lu;
}

int32_t TCustomFormateurTexte::EcrireChar(char16_t AValeur) {
  return EcrireTexte(Utf16VersUtf8(std::u16string(1, AValeur)));
}

int32_t TCustomFormateurTexte::LireChar(char16_t& AValeur) {
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  if (lu <= 0) return lu;
  const std::u16string unites = Utf8VersUtf16(jeton);
  // Counts UTF-16 units, not bytes: "é" takes two bytes in UTF-8 but one unit and passes, while a
  // character outside the basic plane takes two units and is refused.
  if (unites.size() != 1)
    throw EConvertError(Formater(ChaineRessource(kSNombreCaracteres), {jeton}));
  AValeur = unites[0];
  return lu;
}

// Shared by all integer widths: parses in 64 bits, then applies the caller's bounds. For a byte,
// "300" parses but exceeds 255 and raises the overflow error, while "12a" stops before the end and
// is reported as no integer. AValeur is set only after every check.
int32_t TCustomFormateurTexte::LireJetonEntier(int64_t& AValeur, int64_t AMin, int64_t AMax) {
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  if (lu <= 0) return lu;
  int64_t valeur = 0;
  auto [fin, erreur] = std::from_chars(jeton.data(), jeton.data() + jeton.size(), valeur);
  // Tested before the general failure so that a number too long for 64 bits is reported as an
  // overflow, not as a bad integer.
  if (erreur == std::errc::result_out_of_range)
    throw EConvertError(ChaineRessource(kSDebordementEntier));
  if (erreur != std::errc() || fin != jeton.data() + jeton.size())
    throw EConvertError(Formater(ChaineRessource(kSPasEntier), {jeton}));
  if (valeur < AMin || valeur > AMax) throw EConvertError(ChaineRessource(kSDebordementEntier));
  AValeur = valeur;
  return lu;
}

int32_t TCustomFormateurTexte::EcrireSingle(float AValeur) {
  return EcrireTexte(TexteReel(AValeur));
}
int32_t TCustomFormateurTexte::EcrireDouble(double AValeur) {
  return EcrireTexte(TexteReel(AValeur));
}
int32_t TCustomFormateurTexte::EcrireExtended(Extended AValeur) {
  return EcrireTexte(TexteReel(AValeur));
}

// Reals are read at the target's own precision, so that a value written by
// this formatter reads back exactly; a token that is no real leaves the target
// unchanged.
int32_t TCustomFormateurTexte::LireSingle(float& AValeur) {
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  if (lu <= 0) return lu;
  LireReel(jeton, AValeur);
  return lu;
}

int32_t TCustomFormateurTexte::LireDouble(double& AValeur) {
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  if (lu <= 0) return lu;
  LireReel(jeton, AValeur);
  return lu;
}

int32_t TCustomFormateurTexte::LireExtended(Extended& AValeur) {
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  if (lu <= 0) return lu;
  LireReel(jeton, AValeur);
  return lu;
}

int32_t TCustomFormateurTexte::EcrireDateTime(TDateTime AValeur) {
  // Rounding down keeps the time part positive before day zero: -1.25 becomes day -2 plus 0.75, or
  // 18:00:00, and LireDateTime adds them back to -1.25.
  const double jours = std::floor(AValeur);
  const std::chrono::year_month_day date{std::chrono::sys_days(kOrigine) +
                                         std::chrono::days(static_cast<int64_t>(jours))};
  // Rounds to milliseconds before cutting to seconds. A fraction for 10:20:30 may come out
  // slightly under 37230 seconds, and cutting directly would lose a second. Real milliseconds are
  // dropped, not rounded up.
  auto secondes = static_cast<int64_t>(std::llround((AValeur - jours) * 86400000.0) / 1000);
  // A time within half a millisecond of midnight rounds to 86400, which would print as 24:00:00,
  // so it is held at 23:59:59 of the same day.
  if (secondes >= 86400) secondes = 86399;
  char texte[32];
  std::snprintf(texte, sizeof(texte), "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()),
                unsigned(date.month()), unsigned(date.day()), int(secondes / 3600),
                int(secondes / 60 % 60), int(secondes % 60));
  return EcrireTexte(texte);
}

int32_t TCustomFormateurTexte::LireDateTime(TDateTime& AValeur) {
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  if (lu <= 0) return lu;
  // Digits per group: year, month, day, hour, minute, second.
  constexpr int kLongueurs[] = {4, 2, 2, 2, 2, 2};
  int valeurs[6] = {};
  size_t p = 0;
  // Non-digits before each group are skipped, so the kind of separator does not matter. All six
  // groups are required: a date without a time raises the format error.
  for (int g = 0; g < 6; ++g) {
    while (p < jeton.size() && (jeton[p] < '0' || jeton[p] > '9')) ++p;
    for (int k = 0; k < kLongueurs[g]; ++k, ++p) {
      if (p >= jeton.size() || jeton[p] < '0' || jeton[p] > '9')
        throw EConvertError(ChaineRessource(kSMauvaisFormat));
      valeurs[g] = valeurs[g] * 10 + (jeton[p] - '0');
    }
  }
  const std::chrono::year_month_day date{std::chrono::year(valeurs[0]),
                                         std::chrono::month(static_cast<unsigned>(valeurs[1])),
                                         std::chrono::day(static_cast<unsigned>(valeurs[2]))};
  // Has to come before the conversion to days, which would carry a day such as 30 February over
  // into March without complaint.
  if (!date.ok() || valeurs[3] > 23 || valeurs[4] > 59 || valeurs[5] > 59)
    throw EConvertError(ChaineRessource(kSMauvaisFormat));
  const auto jours = (std::chrono::sys_days(date) - std::chrono::sys_days(kOrigine)).count();
  AValeur =
      static_cast<double>(jours) + (valeurs[3] * 3600 + valeurs[4] * 60 + valeurs[5]) / 86400.0;
  return lu;
}

int32_t TCustomFormateurTexte::LireString(std::string& AValeur) {
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  // Moved only when a token was read, so the previous text survives an empty read.
  if (lu > 0) AValeur = std::move(jeton);
  return lu;
}

int32_t TCustomFormateurTexte::LireGUID(TGUID& AValeur) {
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  if (lu <= 0) return lu;
  try {
    AValeur = TGUID::Depuis(jeton);
  } catch (const std::invalid_argument&) {
    // Callers then see one exception type for unreadable tokens. The assignment never happened, so
    // the target keeps its value.
    throw EConvertError(Formater(ChaineRessource(kSMauvaisFormat), {}));
  }
  return lu;
}

namespace {

// The ordinal stored at the enumeration's width (1, 2 or 4 bytes).
int64_t ChargerOrdinal(const void* AValeur, const TInfoType& AType) {
  // Loads are unsigned and widened to 64 bits, so the ordinal compares directly with Min and Max.
  switch (TailleOrdinal(AType.Ordinal)) {
    case 1:
      return Charger<uint8_t>(AValeur);
    case 2:
      return Charger<uint16_t>(AValeur);
    default:
      return Charger<uint32_t>(AValeur);
  }
}

// Counterpart of ChargerOrdinal. It must store exactly the enumeration's width, since a wider
// store would overwrite the bytes next to the value.
void RangerOrdinal(void* AValeur, const TInfoType& AType, int64_t AOrdinal) {
  switch (TailleOrdinal(AType.Ordinal)) {
    case 1:
      return Ranger(AValeur, static_cast<uint8_t>(AOrdinal));
    case 2:
      return Ranger(AValeur, static_cast<uint16_t>(AOrdinal));
    default:
      return Ranger(AValeur, static_cast<uint32_t>(AOrdinal));
  }
}

}  // namespace

int32_t TCustomFormateurTexte::EcrireDonnee(const void* AValeur, const TInfoType& AType) {
  // An enumeration without a table of names is handled by the base, like the other kinds.
  // LireDonnee applies the same test, so both directions agree.
  if (AType.Genre != TypeGenre::tkEnumeration || !AType.NomsValeurs)
    return TCustomFormateur::EcrireDonnee(AValeur, AType);
  const int64_t ordinal = ChargerOrdinal(AValeur, AType);
  // Protects the table access below. Names are stored from Min on: with Min 1, ordinal 3 uses
  // entry 2.
  if (ordinal < AType.Min || ordinal > AType.Max)
    throw ERangeError("Erreur d'écriture dans le flux");
  return EcrireTexte(AType.NomsValeurs[ordinal - AType.Min]);
}

int32_t TCustomFormateurTexte::LireDonnee(void* AValeur, const TInfoType& AType) {
  if (AType.Genre != TypeGenre::tkEnumeration || !AType.NomsValeurs)
    return TCustomFormateur::LireDonnee(AValeur, AType);
  std::string jeton;
  const int32_t lu = LireJeton(jeton);
  if (lu <= 0) return lu;
  // Searches the names in order for an exact match and takes the first. The target is written only
  // on a match; an unknown name raises.
  for (int64_t ordinal = AType.Min; ordinal <= AType.Max; ++ordinal)
    if (AType.NomsValeurs[ordinal - AType.Min] == jeton) {
      RangerOrdinal(AValeur, AType, ordinal);
      return lu;
    }
  throw ERangeError("Erreur de lecture du flux");
}

void EnregistrerCustomFormateurTexte() {
  // Lists every resource string defined above. A new one must be added here to be declared with
  // the others.
  static constexpr TChaineRessource kChaines[] = {
      kSPasBooleen, kSNombreCaracteres, kSDebordementEntier, kSMauvaisFormat, kSPasEntier};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
