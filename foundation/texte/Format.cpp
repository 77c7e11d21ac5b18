/*
 * Expands a model in one pass: TFormateur copies literal text, parses each specifier at a shared
 * cursor, fetches its arguments in order or by index, and appends the padded result. Floating
 * numbers do not go through the library's own rounding: Decomposer turns them into decimal digits,
 * TDecimal rounds those digits, and Mantisse, Fixe or General lays them out. Those layouts copy
 * digits without rounding, so rounding has to come first. Errors leave as EConvertError, and the
 * partial result is dropped.
 */
#include "foundation/texte/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

namespace {

// Widths, precisions and indexes above this are taken for a mistake: with the
// bound on the whole text, a model cannot make a text out of all proportion
// with itself and its arguments.
constexpr int64_t KNombreMaximal = 4096;
// The longest text that one call produces.
constexpr size_t KLongueurMaximale = size_t{64} << 20;

// Characters of a UTF-8 text: bytes that do not continue a sequence.
size_t NombreCaracteres(std::string_view ATexte) {
  // Widths are counted with this, so "é", two bytes long, counts as one character.
  size_t n = 0;
  for (char c : ATexte)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The first AMaximum characters, never cutting inside a sequence.
std::string_view PremiersCaracteres(std::string_view ATexte, size_t AMaximum) {
  size_t n = 0;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if ((static_cast<unsigned char>(ATexte[i]) & 0xC0) != 0x80) {
      // The cut falls on the first byte of the character after the last one kept, so the
      // continuation bytes of that last one stay with it.
      if (n == AMaximum) return ATexte.substr(0, i);
      ++n;
    }
  }
  return ATexte;
}

std::string EnChiffres(uint64_t AValeur, unsigned ABase) {
  // 64 bits need at most 20 decimal or 16 hexadecimal digits, so the conversion cannot run out of
  // room for these two bases.
  char tampon[32];
  auto [fin, erreur] =
      std::to_chars(tampon, tampon + sizeof tampon, AValeur, static_cast<int>(ABase));
  std::string chiffres(tampon, fin);
  for (char& c : chiffres)
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  return chiffres;
}

// A finite number as decimal digits: value = 0.Chiffres × 10^Exposant, no
// leading zero (zero is the single digit "0").
struct TDecimal {
  bool Negatif = false;
  std::string Chiffres;
  // Number of digits before the decimal point, when positive: 12.5 is "125" with 2, and 0.05 is
  // "5" with -1.
  int32_t Exposant = 0;

  bool EstNul() const { return Chiffres.find_first_not_of('0') == std::string::npos; }

  // Keeps ANombre digits (ANombre <= 0: none), rounding half away from zero.
  void Arrondir(int64_t ANombre) {
    // Nothing to drop. The digits are not padded here because Chiffre reads missing ones as '0'.
    if (ANombre >= static_cast<int64_t>(Chiffres.size())) return;
    // The first digit lies at least two places beyond the last one kept, so it cannot round up:
    // 0.0004 with 2 decimals asks for -1 digits and becomes zero.
    if (ANombre < 0) {
      Chiffres = "0";
      Exposant = 1;
      return;
    }
    // ANombre may be 0 here, and the first digit then decides alone: 0.005 with 2 decimals loses
    // its '5', rounds up and becomes "1" with exponent -1, which is 0.01.
    const bool superieur = Chiffres[static_cast<size_t>(ANombre)] >= '5';
    Chiffres.resize(static_cast<size_t>(ANombre));
    if (superieur) {
      size_t i = Chiffres.size();
      while (i > 0 && Chiffres[i - 1] == '9') Chiffres[--i] = '0';
      if (i == 0) {  // 0.999 becomes 0.1000 × 10
        Chiffres.insert(Chiffres.begin(), '1');
        ++Exposant;
      } else {
        ++Chiffres[i - 1];
      }
    }
    // Reached when no digit was kept and none was carried, as for 0.004 with 2 decimals. Restores
    // the form of zero, so that Chiffres is not left empty.
    if (Chiffres.empty()) {
      Chiffres = "0";
      Exposant = 1;
    }
  }

  void ArrondirSignificatifs(int32_t ANombre) { Arrondir(ANombre); }
  void ArrondirDecimales(int32_t ADecimales) {
    // Decimals are counted from the point and digits from the first one: 12.345 has exponent 2, so
    // 2 decimals keep 4 digits.
    Arrondir(static_cast<int64_t>(Exposant) + ADecimales);
  }

  void RetirerZerosFinaux() {
    while (Chiffres.size() > 1 && Chiffres.back() == '0') Chiffres.pop_back();
  }

  char Chiffre(int64_t AIndice) const {
    // Indexes outside the digits on either side read as zero. Fixe relies on it for 0.05, whose
    // decimals are indexes -1 and 0, and for the trailing zeros of large integers.
    return AIndice >= 0 && AIndice < static_cast<int64_t>(Chiffres.size())
               ? Chiffres[static_cast<size_t>(AIndice)]
               : '0';
  }
};

// The shortest decimal form that reads back as the same double.
TDecimal Decomposer(double AValeur) {
  // The value must be finite, since the parsing below needs an 'e' in the text. 1234.5 is written
  // "1.2345e+03", which gives the digits "12345" and exponent 4.
  TDecimal d;
  d.Negatif = std::signbit(AValeur);
  char tampon[64];
  auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(AValeur),
                                     std::chars_format::scientific);
  const std::string_view texte(tampon, static_cast<size_t>(fin - tampon));
  const size_t e = texte.find('e');
  for (char c : texte.substr(0, e))
    if (c != '.') d.Chiffres += c;
  int32_t exposant = 0;
  std::string_view puissance = texte.substr(e + 1);
  // std::from_chars accepts a leading '-' but not a '+'.
  if (!puissance.empty() && puissance[0] == '+') puissance.remove_prefix(1);
  std::from_chars(puissance.data(), puissance.data() + puissance.size(), exposant);
  // The scientific form has one digit before the point and TDecimal has none, hence the 1 added.
  d.Exposant = exposant + 1;
  // Gives zero a single form, and takes the sign away from negative zero.
  if (d.EstNul()) d = TDecimal{false, "0", 1};
  return d;
}

std::string Exposant(int32_t AExposant, bool AAvecPlus) {
  std::string texte = "E";
  if (AExposant < 0)
    texte += '-';
  else if (AAvecPlus)
    texte += '+';
  std::string chiffres = std::to_string(AExposant < 0 ? -AExposant : AExposant);
  if (chiffres.size() < 3) chiffres.insert(0, 3 - chiffres.size(), '0');
  return texte + chiffres;
}

// d.ddd with the digits of ADecimal (padded with zeros to ASignificatifs when given).
std::string Mantisse(const TDecimal& ADecimal, size_t ASignificatifs,
                     const TParametresFormat& AParametres) {
  std::string texte(1, ADecimal.Chiffre(0));
  if (ASignificatifs > 1) {
    texte += AParametres.SeparateurDecimal;
    for (size_t i = 1; i < ASignificatifs; ++i) texte += ADecimal.Chiffre(static_cast<int64_t>(i));
  }
  return texte;
}

std::string Fixe(const TDecimal& ADecimal, int32_t ADecimales, bool AMilliers,
                 const TParametresFormat& AParametres) {
  std::string entiere;
  if (ADecimal.Exposant <= 0) {
    entiere = "0";
  } else {
    for (int32_t i = 0; i < ADecimal.Exposant; ++i) entiere += ADecimal.Chiffre(i);
  }
  std::string texte;
  if (AMilliers) {
    for (size_t i = 0; i < entiere.size(); ++i) {
      // A separator goes where the number of digits left is a multiple of three: in "1234567",
      // before indexes 1 and 4, giving "1,234,567".
      if (i > 0 && (entiere.size() - i) % 3 == 0) texte += AParametres.SeparateurMilliers;
      texte += entiere[i];
    }
  } else {
    texte = entiere;
  }
  if (ADecimales > 0) {
    texte += AParametres.SeparateurDecimal;
    for (int32_t j = 0; j < ADecimales; ++j)
      texte += ADecimal.Chiffre(static_cast<int64_t>(ADecimal.Exposant) + j);
  }
  return texte;
}

std::string General(TDecimal ADecimal, int32_t APrecision, const TParametresFormat& AParametres) {
  // Rounds before choosing the layout, because a carry can change the exponent: 999.6 with
  // precision 3 becomes "1" with exponent 4, which exceeds 3 and is written "1E003".
  ADecimal.ArrondirSignificatifs(APrecision);
  ADecimal.RetirerZerosFinaux();
  if (ADecimal.EstNul()) return "0";
  const int32_t x = ADecimal.Exposant;
  const int32_t n = static_cast<int32_t>(ADecimal.Chiffres.size());
  // With precision 15, 1e14 has exponent 15 and stays fixed, while 1e15 turns scientific. At the
  // small end 0.00001 stays fixed and 0.000001 gives "1E-006".
  if (x > APrecision || x < -4)
    return Mantisse(ADecimal, ADecimal.Chiffres.size(), AParametres) + Exposant(x - 1, false);
  // Shows exactly the digits that remain: 0.05 has n = 1 and x = -1, hence 2 decimals.
  return Fixe(ADecimal, n > x ? n - x : 0, false, AParametres);
}

// State of one formatting. It refers to the caller's model, arguments and separators without
// copying them, so they must outlive Executer, which moves the result out and serves once.
class TFormateur {
 public:
  TFormateur(std::string_view AModele, std::span<const TArgumentFormat> AArguments,
             const TParametresFormat& AParametres)
      : FModele(AModele), FArguments(AArguments), FParametres(AParametres) {}

  std::string Executer() {
    for (FPosition = 0; FPosition < FModele.size();) {
      const size_t pourcent = FModele.find('%', FPosition);
      if (pourcent == std::string_view::npos) {
        Ajouter(FModele.substr(FPosition));
        break;
      }
      Ajouter(FModele.substr(FPosition, pourcent - FPosition));
      FDebut = pourcent;
      FPosition = pourcent + 1;
      if (Courant() == '%') {
        FResultat += '%';
        ++FPosition;
        continue;
      }
      Specificateur();
    }
    return std::move(FResultat);
  }

 private:
  // The '\0' at the end lets the parser test the current character without checking bounds each
  // time.
  char Courant() const { return FPosition < FModele.size() ? FModele[FPosition] : '\0'; }

  std::string_view TexteSpecificateur() const {
    // Runs from the '%' to the current character included, so an error must be raised before
    // FPosition moves past the character at fault.
    return FModele.substr(FDebut, std::min(FPosition + 1, FModele.size()) - FDebut);
  }

  [[noreturn]] void Incorrect() const {
    throw EConvertError("Format '" + std::string(TexteSpecificateur()) +
                        "' incorrect ou incompatible avec l'argument");
  }

  const TArgumentFormat& Argument() {
    // An index beyond the arguments is detected here, when a value is fetched, not when the index
    // is read.
    if (FIndice >= FArguments.size())
      throw EConvertError("Aucun argument pour le format '" + std::string(TexteSpecificateur()) +
                          "'");
    return FArguments[FIndice++];
  }

  // A decimal number or '*' (the next argument, an integer); none when absent.
  std::optional<int64_t> Nombre() {
    // The star takes its argument before the value does: "%*d" with 5 and 42 pads 42 to five
    // characters.
    if (Courant() == '*') {
      ++FPosition;
      const TArgumentFormat& argument = Argument();
      if (argument.Type() != TArgumentFormat::TypeArgument::Entier) Incorrect();
      const uint64_t bits = argument.Bits();
      const bool negatif = argument.Signe() && static_cast<int64_t>(bits) < 0;
      // Negative values are compared as signed and others as unsigned, so a huge unsigned argument
      // is refused instead of passing for a negative number.
      if (negatif ? static_cast<int64_t>(bits) < -KNombreMaximal
                  : bits > static_cast<uint64_t>(KNombreMaximal))
        Incorrect();
      return static_cast<int64_t>(bits);
    }
    std::optional<int64_t> n;
    while (Courant() >= '0' && Courant() <= '9') {
      n = n.value_or(0) * 10 + (Courant() - '0');
      // Checked at each digit, so a long run of digits cannot overflow. An absent number stays
      // distinct from 0, which the index test in Specificateur needs.
      if (*n > KNombreMaximal) Incorrect();
      ++FPosition;
    }
    return n;
  }

  void Specificateur() {
    bool aGauche = false;
    if (Courant() == '-') {
      aGauche = true;
      ++FPosition;
    }
    // This number may be a width or an index; the ':' that follows decides. In "%1:8s" it is the
    // index, and the width is read afterwards.
    std::optional<int64_t> largeur = Nombre();
    if (!aGauche && Courant() == ':') {
      ++FPosition;
      if (!largeur || *largeur < 0) Incorrect();
      // Moves the shared argument cursor for good: after "%1:s", a plain "%s" takes argument 2.
      FIndice = static_cast<size_t>(*largeur);
      if (Courant() == '-') {
        aGauche = true;
        ++FPosition;
      }
      largeur = Nombre();
    }
    if (largeur && *largeur < 0) {  // a negative width from '*' aligns left
      aGauche = true;
      largeur = -*largeur;
    }
    int32_t precision = -1;
    if (Courant() == '.') {
      ++FPosition;
      // A '.' without digits means precision 0, as does a negative value from '*'. The -1 above
      // stands for no precision, which lets each type apply its default.
      precision = static_cast<int32_t>(std::max<int64_t>(Nombre().value_or(0), 0));
    }
    if (FPosition >= FModele.size()) Incorrect();
    // Setting bit 0x20 folds the letter to lower case. The position advances after this call, so
    // errors raised in it still quote the type letter.
    std::string valeur = Valeur(static_cast<char>(Courant() | 0x20), precision);
    ++FPosition;
    const size_t caracteres = NombreCaracteres(valeur);
    if (largeur && caracteres < static_cast<size_t>(*largeur)) {
      const std::string marge(static_cast<size_t>(*largeur) - caracteres, ' ');
      valeur = aGauche ? valeur + marge : marge + valeur;
    }
    Ajouter(valeur);
  }

  void Ajouter(std::string_view ATexte) {
    if (ATexte.size() > KLongueurMaximale - FResultat.size())
      throw EConvertError("Texte formaté trop long");
    FResultat.append(ATexte);
  }

  std::string Valeur(char AType, int32_t APrecision) {
    switch (AType) {
      case 'd':
      case 'u':
      case 'x':
        return Entier(AType, APrecision);
      case 'e':
      case 'f':
      case 'g':
      case 'n':
      case 'm':
        return Flottant(AType, APrecision);
      case 'p': {
        const TArgumentFormat& argument = Argument();
        if (argument.Type() != TArgumentFormat::TypeArgument::Pointeur) Incorrect();
        std::string chiffres = EnChiffres(argument.Bits(), 16);
        return std::string(16 - chiffres.size(), '0') + chiffres;
      }
      case 's': {
        const TArgumentFormat& argument = Argument();
        if (argument.Type() != TArgumentFormat::TypeArgument::Texte) Incorrect();
        std::string_view texte = argument.Texte();
        // Precision 0 gives an empty text; no precision keeps it whole.
        if (APrecision >= 0) texte = PremiersCaracteres(texte, static_cast<size_t>(APrecision));
        return std::string(texte);
      }
      default:
        Incorrect();
    }
  }

  std::string Entier(char AType, int32_t APrecision) {
    const TArgumentFormat& argument = Argument();
    if (argument.Type() != TArgumentFormat::TypeArgument::Entier) Incorrect();
    uint64_t bits = argument.Bits();
    const bool negatif = argument.Signe() && static_cast<int64_t>(bits) < 0;
    std::string chiffres;
    std::string signe;
    if (AType == 'd') {
      if (negatif) {
        signe = "-";
        // Negating in unsigned arithmetic also works for the smallest 64-bit integer, whose
        // opposite has no signed form.
        bits = 0 - bits;
      }
      chiffres = EnChiffres(bits, 10);
    } else {
      // A negative argument reads as the bits of its own size.
      if (negatif && !argument.Sur64Bits()) bits &= 0xFFFF'FFFFu;
      chiffres = EnChiffres(bits, AType == 'x' ? 16 : 10);
    }
    // The sign is kept apart, so zeros go after it: "%.3d" with -5 gives "-005".
    if (APrecision > 0 && chiffres.size() < static_cast<size_t>(APrecision))
      chiffres.insert(0, static_cast<size_t>(APrecision) - chiffres.size(), '0');
    return signe + chiffres;
  }

  std::string Flottant(char AType, int32_t APrecision) {
    const TArgumentFormat& argument = Argument();
    if (argument.Type() != TArgumentFormat::TypeArgument::Flottant) Incorrect();
    const double valeur = argument.Flottant();
    // These values return before Decomposer, which cannot parse them. Precision is ignored, but
    // Specificateur still pads the word to the width.
    if (std::isnan(valeur)) return "NAN";
    if (std::isinf(valeur)) return valeur < 0 ? "-INF" : "INF";
    TDecimal decimal = Decomposer(valeur);
    std::string texte;
    switch (AType) {
      case 'e': {
        const int32_t significatifs = APrecision < 0 ? 15 : std::max(APrecision, 1);
        decimal.ArrondirSignificatifs(significatifs);
        // With "%.3e", 12345 has the digits "123" and exponent 5. The mantissa shows one digit
        // before the point, so the exponent written is 4: "1.23E+004".
        texte = Mantisse(decimal, static_cast<size_t>(significatifs), FParametres) +
                Exposant(decimal.EstNul() ? 0 : decimal.Exposant - 1, true);
        break;
      }
      case 'g':
        texte = General(decimal, APrecision < 0 ? 15 : std::max(APrecision, 1), FParametres);
        break;
      default: {  // f, n, m
        const int32_t decimales = APrecision < 0 ? 2 : APrecision;
        // Must precede Fixe, which would otherwise just cut the remaining decimals.
        decimal.ArrondirDecimales(decimales);
        texte = Fixe(decimal, decimales, AType != 'f', FParametres);
        if (AType == 'm') texte += " " + std::string(FParametres.SymboleMonetaire);
      }
    }
    // A number that shows as zero has no sign.
    return decimal.Negatif && !decimal.EstNul() ? "-" + texte : texte;
  }

  std::string_view FModele;
  std::span<const TArgumentFormat> FArguments;
  const TParametresFormat& FParametres;
  std::string FResultat;
  size_t FPosition = 0;
  // Index of the '%' of the current specifier, kept for error messages.
  size_t FDebut = 0;
  // Next argument to take; an explicit index overwrites it.
  size_t FIndice = 0;
};

}  // namespace

std::string Formater(std::string_view AModele, std::span<const TArgumentFormat> AArguments,
                     const TParametresFormat& AParametres) {
  return TFormateur(AModele, AArguments, AParametres).Executer();
}

}  // namespace calvane
