#include "foundation/texte/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "foundation/erreurs/Exception.h"

namespace calvane {

namespace {

// Widths, precisions and indexes above this are taken for a mistake: with the
// bound on the whole text, a model cannot make a text out of all proportion
// with itself and its arguments.
constexpr int64_t KNombreMaximal = 4096;
// The longest text that one call produces.
constexpr size_t KLongueurMaximale = size_t{64} << 20;

// Characters of a UTF-8 text: bytes that do not continue a sequence.
size_t NombreCaracteres(std::string_view aTexte) {
  size_t n = 0;
  for (char c : aTexte)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// The first aMaximum characters, never cutting inside a sequence.
std::string_view PremiersCaracteres(std::string_view aTexte, size_t aMaximum) {
  size_t n = 0;
  for (size_t i = 0; i < aTexte.size(); ++i) {
    if ((static_cast<unsigned char>(aTexte[i]) & 0xC0) != 0x80) {
      if (n == aMaximum) return aTexte.substr(0, i);
      ++n;
    }
  }
  return aTexte;
}

std::string EnChiffres(uint64_t aValeur, unsigned aBase) {
  char tampon[32];
  auto [fin, erreur] =
      std::to_chars(tampon, tampon + sizeof tampon, aValeur, static_cast<int>(aBase));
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
  int32_t Exposant = 0;

  bool EstNul() const { return Chiffres.find_first_not_of('0') == std::string::npos; }

  // Keeps aNombre digits (aNombre <= 0: none), rounding half away from zero.
  void Arrondir(int64_t aNombre) {
    if (aNombre >= static_cast<int64_t>(Chiffres.size())) return;
    if (aNombre < 0) {
      Chiffres = "0";
      Exposant = 1;
      return;
    }
    const bool superieur = Chiffres[static_cast<size_t>(aNombre)] >= '5';
    Chiffres.resize(static_cast<size_t>(aNombre));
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
    if (Chiffres.empty()) {
      Chiffres = "0";
      Exposant = 1;
    }
  }

  void ArrondirSignificatifs(int32_t aNombre) { Arrondir(aNombre); }
  void ArrondirDecimales(int32_t aDecimales) {
    Arrondir(static_cast<int64_t>(Exposant) + aDecimales);
  }

  void RetirerZerosFinaux() {
    while (Chiffres.size() > 1 && Chiffres.back() == '0') Chiffres.pop_back();
  }

  char Chiffre(int64_t aIndice) const {
    return aIndice >= 0 && aIndice < static_cast<int64_t>(Chiffres.size())
               ? Chiffres[static_cast<size_t>(aIndice)]
               : '0';
  }
};

// The shortest decimal form that reads back as the same double.
TDecimal Decomposer(double aValeur) {
  TDecimal d;
  d.Negatif = std::signbit(aValeur);
  char tampon[64];
  auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, std::fabs(aValeur),
                                     std::chars_format::scientific);
  const std::string_view texte(tampon, static_cast<size_t>(fin - tampon));
  const size_t e = texte.find('e');
  for (char c : texte.substr(0, e))
    if (c != '.') d.Chiffres += c;
  int32_t exposant = 0;
  std::string_view puissance = texte.substr(e + 1);
  if (!puissance.empty() && puissance[0] == '+') puissance.remove_prefix(1);
  std::from_chars(puissance.data(), puissance.data() + puissance.size(), exposant);
  d.Exposant = exposant + 1;
  if (d.EstNul()) d = TDecimal{false, "0", 1};
  return d;
}

std::string Exposant(int32_t aExposant, bool aAvecPlus) {
  std::string texte = "E";
  if (aExposant < 0)
    texte += '-';
  else if (aAvecPlus)
    texte += '+';
  std::string chiffres = std::to_string(aExposant < 0 ? -aExposant : aExposant);
  if (chiffres.size() < 3) chiffres.insert(0, 3 - chiffres.size(), '0');
  return texte + chiffres;
}

// d.ddd with the digits of aDecimal (padded with zeros to aSignificatifs when given).
std::string Mantisse(const TDecimal& aDecimal, size_t aSignificatifs,
                     const TParametresFormat& aParametres) {
  std::string texte(1, aDecimal.Chiffre(0));
  if (aSignificatifs > 1) {
    texte += aParametres.SeparateurDecimal;
    for (size_t i = 1; i < aSignificatifs; ++i) texte += aDecimal.Chiffre(static_cast<int64_t>(i));
  }
  return texte;
}

std::string Fixe(const TDecimal& aDecimal, int32_t aDecimales, bool aMilliers,
                 const TParametresFormat& aParametres) {
  std::string entiere;
  if (aDecimal.Exposant <= 0) {
    entiere = "0";
  } else {
    for (int32_t i = 0; i < aDecimal.Exposant; ++i) entiere += aDecimal.Chiffre(i);
  }
  std::string texte;
  if (aMilliers) {
    for (size_t i = 0; i < entiere.size(); ++i) {
      if (i > 0 && (entiere.size() - i) % 3 == 0) texte += aParametres.SeparateurMilliers;
      texte += entiere[i];
    }
  } else {
    texte = entiere;
  }
  if (aDecimales > 0) {
    texte += aParametres.SeparateurDecimal;
    for (int32_t j = 0; j < aDecimales; ++j)
      texte += aDecimal.Chiffre(static_cast<int64_t>(aDecimal.Exposant) + j);
  }
  return texte;
}

std::string General(TDecimal aDecimal, int32_t aPrecision, const TParametresFormat& aParametres) {
  aDecimal.ArrondirSignificatifs(aPrecision);
  aDecimal.RetirerZerosFinaux();
  if (aDecimal.EstNul()) return "0";
  const int32_t x = aDecimal.Exposant;
  const int32_t n = static_cast<int32_t>(aDecimal.Chiffres.size());
  if (x > aPrecision || x < -4)
    return Mantisse(aDecimal, aDecimal.Chiffres.size(), aParametres) + Exposant(x - 1, false);
  return Fixe(aDecimal, n > x ? n - x : 0, false, aParametres);
}

class TFormateur {
 public:
  TFormateur(std::string_view aModele, std::span<const TArgumentFormat> aArguments,
             const TParametresFormat& aParametres)
      : FModele(aModele), FArguments(aArguments), FParametres(aParametres) {}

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
  char Courant() const { return FPosition < FModele.size() ? FModele[FPosition] : '\0'; }

  std::string_view TexteSpecificateur() const {
    return FModele.substr(FDebut, std::min(FPosition + 1, FModele.size()) - FDebut);
  }

  [[noreturn]] void Incorrect() const {
    throw EConvertError("Format '" + std::string(TexteSpecificateur()) +
                        "' incorrect ou incompatible avec l'argument");
  }

  const TArgumentFormat& Argument() {
    if (FIndice >= FArguments.size())
      throw EConvertError("Aucun argument pour le format '" + std::string(TexteSpecificateur()) +
                          "'");
    return FArguments[FIndice++];
  }

  // A decimal number or '*' (the next argument, an integer); none when absent.
  std::optional<int64_t> Nombre() {
    if (Courant() == '*') {
      ++FPosition;
      const TArgumentFormat& argument = Argument();
      if (argument.Type() != TArgumentFormat::TypeArgument::Entier) Incorrect();
      const uint64_t bits = argument.Bits();
      const bool negatif = argument.Signe() && static_cast<int64_t>(bits) < 0;
      if (negatif ? static_cast<int64_t>(bits) < -KNombreMaximal
                  : bits > static_cast<uint64_t>(KNombreMaximal))
        Incorrect();
      return static_cast<int64_t>(bits);
    }
    std::optional<int64_t> n;
    while (Courant() >= '0' && Courant() <= '9') {
      n = n.value_or(0) * 10 + (Courant() - '0');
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
    std::optional<int64_t> largeur = Nombre();
    if (!aGauche && Courant() == ':') {
      ++FPosition;
      if (!largeur || *largeur < 0) Incorrect();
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
      precision = static_cast<int32_t>(std::max<int64_t>(Nombre().value_or(0), 0));
    }
    if (FPosition >= FModele.size()) Incorrect();
    std::string valeur = Valeur(static_cast<char>(Courant() | 0x20), precision);
    ++FPosition;
    const size_t caracteres = NombreCaracteres(valeur);
    if (largeur && caracteres < static_cast<size_t>(*largeur)) {
      const std::string marge(static_cast<size_t>(*largeur) - caracteres, ' ');
      valeur = aGauche ? valeur + marge : marge + valeur;
    }
    Ajouter(valeur);
  }

  void Ajouter(std::string_view aTexte) {
    if (aTexte.size() > KLongueurMaximale - FResultat.size())
      throw EConvertError("Texte formaté trop long");
    FResultat.append(aTexte);
  }

  std::string Valeur(char aType, int32_t aPrecision) {
    switch (aType) {
      case 'd':
      case 'u':
      case 'x':
        return Entier(aType, aPrecision);
      case 'e':
      case 'f':
      case 'g':
      case 'n':
      case 'm':
        return Flottant(aType, aPrecision);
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
        if (aPrecision >= 0) texte = PremiersCaracteres(texte, static_cast<size_t>(aPrecision));
        return std::string(texte);
      }
      default:
        Incorrect();
    }
  }

  std::string Entier(char aType, int32_t aPrecision) {
    const TArgumentFormat& argument = Argument();
    if (argument.Type() != TArgumentFormat::TypeArgument::Entier) Incorrect();
    uint64_t bits = argument.Bits();
    const bool negatif = argument.Signe() && static_cast<int64_t>(bits) < 0;
    std::string chiffres;
    std::string signe;
    if (aType == 'd') {
      if (negatif) {
        signe = "-";
        bits = 0 - bits;
      }
      chiffres = EnChiffres(bits, 10);
    } else {
      // A negative argument reads as the bits of its own size.
      if (negatif && !argument.Sur64Bits()) bits &= 0xFFFF'FFFFu;
      chiffres = EnChiffres(bits, aType == 'x' ? 16 : 10);
    }
    if (aPrecision > 0 && chiffres.size() < static_cast<size_t>(aPrecision))
      chiffres.insert(0, static_cast<size_t>(aPrecision) - chiffres.size(), '0');
    return signe + chiffres;
  }

  std::string Flottant(char aType, int32_t aPrecision) {
    const TArgumentFormat& argument = Argument();
    if (argument.Type() != TArgumentFormat::TypeArgument::Flottant) Incorrect();
    const double valeur = argument.Flottant();
    if (std::isnan(valeur)) return "NAN";
    if (std::isinf(valeur)) return valeur < 0 ? "-INF" : "INF";
    TDecimal decimal = Decomposer(valeur);
    std::string texte;
    switch (aType) {
      case 'e': {
        const int32_t significatifs = aPrecision < 0 ? 15 : std::max(aPrecision, 1);
        decimal.ArrondirSignificatifs(significatifs);
        texte = Mantisse(decimal, static_cast<size_t>(significatifs), FParametres) +
                Exposant(decimal.EstNul() ? 0 : decimal.Exposant - 1, true);
        break;
      }
      case 'g':
        texte = General(decimal, aPrecision < 0 ? 15 : std::max(aPrecision, 1), FParametres);
        break;
      default: {  // f, n, m
        const int32_t decimales = aPrecision < 0 ? 2 : aPrecision;
        decimal.ArrondirDecimales(decimales);
        texte = Fixe(decimal, decimales, aType != 'f', FParametres);
        if (aType == 'm') texte += " " + std::string(FParametres.SymboleMonetaire);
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
  size_t FDebut = 0;
  size_t FIndice = 0;
};

}  // namespace

std::string Formater(std::string_view aModele, std::span<const TArgumentFormat> aArguments,
                     const TParametresFormat& aParametres) {
  return TFormateur(aModele, aArguments, aParametres).Executer();
}

}  // namespace calvane
