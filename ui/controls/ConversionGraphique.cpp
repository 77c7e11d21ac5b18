/*
 * Converts colours and font styles to and from their stored texts. A TColor keeps red in its low
 * byte, then green, then blue, whereas HTML writes red first, so both HTML conversions swap the
 * pairs. The two colour readers share LireEntier but treat its failure differently: one answers 0,
 * the other raises. ColorToTriple reads the palette for system colours, so its result for them
 * follows the application's current theme.
 */
#include "ui/controls/ConversionGraphique.h"

#include <QApplication>
#include <QPalette>
#include <charconv>
#include <cstdio>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

// The integer parser of the stored texts: an optional sign, then decimal digits, or "$"
// followed by hexadecimal digits (up to 32 bits, read as a signed value).
bool LireEntier(const std::string& ATexte, int32_t& AValeur) {
  // AValeur is written only on success, so a caller's preset value survives a failure.
  size_t position = 0;
  bool negatif = false;
  if (position < ATexte.size() && (ATexte[position] == '-' || ATexte[position] == '+'))
    negatif = ATexte[position++] == '-';
  const bool hexadecimal = position < ATexte.size() && ATexte[position] == '$';
  if (hexadecimal) ++position;
  // One sign at most: the decimal reader would take a second one itself.
  if (position >= ATexte.size() || ATexte[position] == '-' || ATexte[position] == '+') return false;
  const char* debut = ATexte.data() + position;
  const char* fin = ATexte.data() + ATexte.size();
  int64_t valeur = 0;
  if (hexadecimal) {
    // Read unsigned so that all 32 bits fit, then taken as signed: "$FFFFFFFF" gives -1, and a
    // ninth significant digit is refused as out of range.
    uint32_t brut = 0;
    auto [arret, erreur] = std::from_chars(debut, fin, brut, 16);
    if (erreur != std::errc() || arret != fin) return false;
    valeur = static_cast<int32_t>(brut);
  } else {
    auto [arret, erreur] = std::from_chars(debut, fin, valeur, 10);
    // Stopping before the end means a stray character: "12px" is refused, not read as 12.
    if (erreur != std::errc() || arret != fin) return false;
    // The sign is applied after the digits, hence one more on the negative side: "-2147483648"
    // passes, "2147483648" does not.
    if (negatif ? valeur > 2147483648LL : valeur > 2147483647LL) return false;
  }
  AValeur = static_cast<int32_t>(negatif ? -valeur : valeur);
  return true;
}

// Both directions use this table, and its order is that of the names written.
constexpr std::pair<TFontStyle, const char*> KNomsStyles[] = {
    {TFontStyle::fsBold, "fsBold"},
    {TFontStyle::fsItalic, "fsItalic"},
    {TFontStyle::fsUnderline, "fsUnderline"},
    {TFontStyle::fsStrikeOut, "fsStrikeOut"}};

}  // namespace

TColor TMethodesConversionGraphique::StringToTColor(const std::string& AValeur) {
  int32_t valeur = 0;
  // An unreadable text and a genuine "0" give the same result, so the caller cannot tell them
  // apart.
  return LireEntier(AValeur, valeur) ? valeur : 0;
}

std::string TMethodesConversionGraphique::TColorToString(TColor AValeur) {
  return std::to_string(AValeur);
}

TColor TMethodesConversionGraphique::StringHtmlToTColor(const std::string& AValeur) {
  std::string reste = AValeur;
  if (size_t diese = reste.find('#'); diese != std::string::npos) reste.erase(diese, 1);
  // substr would throw when its start lies beyond the end; an empty piece is returned instead.
  auto morceau = [&reste](size_t ADebut) {
    return ADebut < reste.size() ? reste.substr(ADebut, 2) : std::string();
  };
  // "#FF8000" becomes "$000080FF", that is 33023: red ends up in the low byte.
  const std::string texte = "$00" + morceau(4) + morceau(2) + morceau(0);
  int32_t valeur = 0;
  if (!LireEntier(texte, valeur))
    throw EConvertError("'" + texte + "' n'est pas une valeur entière correcte");
  return valeur;
}

std::string TMethodesConversionGraphique::TColorToStringHtml(TColor AValeur) {
  char chiffres[16];
  // The reverse way: 33023 prints as "0080FF", which comes out as "#FF8000".
  std::snprintf(chiffres, sizeof(chiffres), "%06X", static_cast<uint32_t>(AValeur));
  const std::string texte(chiffres);
  return "#" + texte.substr(4, 2) + texte.substr(2, 2) + texte.substr(0, 2);
}

TFontStyles TMethodesConversionGraphique::StringToTFontStyles(const std::string& AValeur) {
  TFontStyles styles;
  for (const auto& [style, nom] : KNomsStyles)
    if (AValeur.find(nom) != std::string::npos) styles.Inclure(style);
  return styles;
}

std::string TMethodesConversionGraphique::TFontStylesToString(const TFontStyles& AValeur) {
  std::string texte;
  // The names are joined without a separator: bold and italic give "fsBoldfsItalic".
  // StringToTFontStyles can still read it, since no name contains another.
  for (const auto& [style, nom] : KNomsStyles)
    if (AValeur.Contient(style)) texte += nom;
  return texte;
}

TRgbTriple TMethodesConversionGraphique::ColorToTriple(TColor AColor) {
  uint32_t couleur = static_cast<uint32_t>(AColor);
  if (couleur & 0xFF000000u) {
    // A system colour: its index in the low byte, resolved through the application's palette.
    QPalette::ColorRole role = QPalette::Window;
    // An index without a case keeps the Window role set above.
    switch (couleur & 0xFF) {
      case 5:
        role = QPalette::Base;
        break;
      case 8:
        role = QPalette::Text;
        break;
      case 13:
        role = QPalette::Highlight;
        break;
      case 14:
        role = QPalette::HighlightedText;
        break;
      case 15:
        role = QPalette::Button;
        break;
      case 16:
        role = QPalette::Mid;
        break;
      case 18:
        role = QPalette::ButtonText;
        break;
      case 20:
        role = QPalette::Light;
        break;
      default:
        break;
    }
    QColor systeme = QApplication::palette().color(role);
    // Packed back with red in the low byte, so that the return below serves both kinds of colour.
    couleur = static_cast<uint32_t>(systeme.red()) | static_cast<uint32_t>(systeme.green()) << 8 |
              static_cast<uint32_t>(systeme.blue()) << 16;
  }
  // The triple starts with blue: 33023 gives blue 0, green 128, red 255.
  return {static_cast<uint8_t>(couleur >> 16), static_cast<uint8_t>(couleur >> 8),
          static_cast<uint8_t>(couleur)};
}

}  // namespace calvane
