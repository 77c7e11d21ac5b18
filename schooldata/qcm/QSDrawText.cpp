/*
 * Turns HTML into text for drawing, either bare or with inline style codes, short marks that open
 * and close a font style, a colour or a position, or set a bullet. The styled path rewrites the
 * known elements one name at a time, putting codes in place of their tags, then strips the tags
 * left over and decodes character references last. The bare path only strips. Elements and list
 * items get their codes from the same function, which reads the tag's name and its style. A
 * standard exception ends only the stage it occurs in, and the text reached so far goes on.
 */
#include "schooldata/qcm/QSDrawText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>

#include "foundation/serialisation/EntiteHtml.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/Chaine.h"
#include "platform/texte/Casse.h"
#include "platform/texte/Utf.h"

namespace calvane {

namespace {

// Two characters, CR and LF, for one line break in the drawn text.
constexpr std::string_view kSautLigneStyle = "\r\n";

// An entry of the colour table. CouleurDeTexteHtml finds names by binary search, so the entries
// must stay in ascending order of Nom and be written in lower case.
struct TCouleurNommee {
  std::string_view Nom;
  uint32_t Valeur;  // red in the high byte, as written in HTML
};

// The web colours, by name.
constexpr TCouleurNommee kCouleursNommees[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};
// Catches an entry lost or added by mistake, but not one out of order, which the binary search
// would silently miss.
static_assert(std::size(kCouleursNommees) == 148);

// Changes A to Z only, whatever the locale. The bytes of multi-byte UTF-8 characters pass
// unchanged, so lower-casing cannot damage a text.
char MinusculeAscii(char ACaractere) {
  return ACaractere >= 'A' && ACaractere <= 'Z' ? static_cast<char>(ACaractere - 'A' + 'a')
                                                : ACaractere;
}

// The result has the same length as the text, byte for byte.
std::string EnMinusculesAscii(std::string_view ATexte) {
  std::string resultat(ATexte);
  std::transform(resultat.begin(), resultat.end(), resultat.begin(), MinusculeAscii);
  return resultat;
}

// The first ATexte from APosition on, letters compared without case.
size_t TrouverSansCasse(std::string_view ATexte, std::string_view ACherche, size_t APosition = 0) {
  // A start beyond the end is brought back to the end, so callers may resume at position + 1
  // without a check of their own.
  const auto debut =
      ATexte.begin() + static_cast<std::ptrdiff_t>(std::min(APosition, ATexte.size()));
  const auto trouve = std::search(
      debut, ATexte.end(), ACherche.begin(), ACherche.end(),
      [](char AUn, char AAutre) { return MinusculeAscii(AUn) == MinusculeAscii(AAutre); });
  // std::search returns the end when nothing matches, but also for an empty ACherche started at
  // the end; only the first case is a miss.
  return trouve == ATexte.end() && !ACherche.empty() ? std::string_view::npos
                                                     : static_cast<size_t>(trouve - ATexte.begin());
}

// The characters that may follow a tag's name. They tell a whole name from the beginning of a
// longer one.
bool FinDeNomBalise(char ACaractere) {
  return ACaractere == '>' || ACaractere == '/' || ACaractere == ' ' || ACaractere == '\t' ||
         ACaractere == '\r' || ACaractere == '\n' || ACaractere == '\f';
}

// The name of the tag that starts at the "<" of APosition, lower-cased; a
// closing tag's name keeps its "/".
std::string NomBalise(std::string_view ATexte, size_t APosition) {
  // The slash of a closing tag is stepped over first, because a slash also ends a name: "/div" is
  // kept whole, while "br/" gives "br".
  size_t fin = APosition + 1;
  if (fin < ATexte.size() && ATexte[fin] == '/') ++fin;
  while (fin < ATexte.size() && !FinDeNomBalise(ATexte[fin])) ++fin;
  return EnMinusculesAscii(ATexte.substr(APosition + 1, fin - APosition - 1));
}

// The first "<" + ANom as a whole tag name, from APosition on.
size_t TrouverOuvertureElement(std::string_view ATexte, std::string_view ANom, size_t APosition) {
  // The search finds a prefix and the loop then checks the character after it. For the name "p", a
  // pre tag is passed over because an "r" follows, while a p tag with attributes is taken at its
  // blank.
  const std::string cherche = "<" + std::string(ANom);
  for (size_t position = TrouverSansCasse(ATexte, cherche, APosition);
       position != std::string_view::npos;
       position = TrouverSansCasse(ATexte, cherche, position + 1)) {
    const size_t suite = position + cherche.size();
    // A name cut off by the end of the text counts as whole too.
    if (suite >= ATexte.size() || FinDeNomBalise(ATexte[suite])) return position;
  }
  return std::string_view::npos;
}

// Whether more than ANombre characters (code points) follow APosition.
bool PlusDeCaracteresApres(std::string_view ATexte, size_t APosition, size_t ANombre) {
  // Stops at ANombre + 1 characters, so a long text costs no more than a short one. A position at
  // or past the end gives a count of 0.
  size_t compte = 0;
  for (size_t position = APosition; position < ATexte.size() && compte <= ANombre;) {
    // Moves position past the character it reads, which is what advances the loop.
    LirePointDeCode(ATexte, position);
    ++compte;
  }
  return compte > ANombre;
}

// A code is four characters: start mark, direction, letter, end mark. A slash opens and a
// backslash closes.
std::string CodeStyle(bool AOuvrir, char ALettre) {
  return std::string{kDebutCodeStyle, AOuvrir ? '/' : '\\', ALettre, kFinCodeStyle};
}

// Stands in for a table, with an empty line's worth of breaks on both sides. Its text must have
// been declared by EnregistrerQSDrawText.
std::string TableauTexteStyle() {
  return std::string(kSautLigneStyle) + std::string(kSautLigneStyle) +
         ChaineRessource(kRSTableauTexteStyle) + std::string(kSautLigneStyle) +
         std::string(kSautLigneStyle);
}

// Stripping with the names of the tags that become line breaks.
template <size_t N>
std::string SupprimerBalises(std::string_view ATexte,
                             const std::array<std::string_view, N>& ASauts) {
  std::string sansTableaux;
  std::string resultat;
  try {
    // Tables first: what they hold cannot be drawn as text.
    size_t position = 0;
    // Copies what lies between tables and puts the notice in place of each one, up to the next
    // closing tag. A table that is never closed ends the loop and stays in the text, where the
    // second loop strips its tags and keeps its words.
    for (;;) {
      const size_t debut = TrouverSansCasse(ATexte, "<table", position);
      const size_t fin =
          debut == std::string_view::npos ? debut : TrouverSansCasse(ATexte, "/table>", debut);
      if (fin == std::string_view::npos) break;
      sansTableaux.append(ATexte.substr(position, debut - position));
      sansTableaux += TableauTexteStyle();
      // 7 is the length of "/table>".
      position = fin + 7;
    }
    sansTableaux.append(ATexte.substr(position));
    position = 0;
    for (;;) {
      // An opening bracket with no closing one after it ends the stripping, and the rest is copied
      // as it stands.
      const size_t debut = sansTableaux.find('<', position);
      const size_t fin = debut == std::string::npos ? debut : sansTableaux.find('>', debut);
      if (fin == std::string::npos) break;
      resultat.append(sansTableaux, position, debut - position);
      const std::string nom = NomBalise(sansTableaux, debut);
      // A break at the very end of the text would only add an empty line.
      if (std::find(ASauts.begin(), ASauts.end(), nom) != ASauts.end() &&
          PlusDeCaracteresApres(sansTableaux, fin + 1, 6))
        resultat += kSautLigneStyle;
      position = fin + 1;
    }
    resultat.append(sansTableaux, position);
    return resultat;
  } catch (const std::exception&) {
    // Falls back on the furthest stage that produced something: the stripped text, else the text
    // without tables, else the original.
    return sansTableaux.empty() ? std::string(ATexte) : resultat.empty() ? sansTableaux : resultat;
  }
}

// Names in the form NomBalise returns, lower case and with the slash of a closing tag. An opening
// p breaks the line and its closing tag does not; for list items it is the reverse.
constexpr std::array<std::string_view, 9> kBalisesBlocs{"br",  "ol", "/ol", "ul",  "/ul",
                                                        "/li", "p",  "div", "/div"};
// For text whose blocks have already been given their breaks.
constexpr std::array<std::string_view, 1> kBalisesSautsDeLigne{"br"};

// The value of the tag's style attribute, lower-cased; empty without one.
std::string AttributStyle(std::string_view ABalise) {
  // Tries each occurrence of the word until one proves to be the attribute. In data-style the
  // character before is a hyphen, so that one is skipped.
  for (size_t position = TrouverSansCasse(ABalise, "style"); position != std::string_view::npos;
       position = TrouverSansCasse(ABalise, "style", position + 1)) {
    // The attribute's name stands alone, between a blank and "=".
    if (position == 0 || !FinDeNomBalise(ABalise[position - 1]) || ABalise[position - 1] == '>')
      continue;
    size_t suite = position + 5;
    while (suite < ABalise.size() && ABalise[suite] == ' ') ++suite;
    // Without an equals sign the word is only part of something else, such as a class name, and
    // the search goes on.
    if (suite >= ABalise.size() || ABalise[suite] != '=') continue;
    ++suite;
    while (suite < ABalise.size() && ABalise[suite] == ' ') ++suite;
    if (suite >= ABalise.size()) return {};
    const char guillemet = ABalise[suite];
    size_t fin;
    if (guillemet == '"' || guillemet == '\'') {
      ++suite;
      // A quoted value runs to the same kind of quote, so it may hold blanks and the other kind.
      // If the quote is missing, the value runs to the end of the tag.
      fin = ABalise.find(guillemet, suite);
    } else {
      fin = suite;
      while (fin < ABalise.size() && ABalise[fin] != '>' && ABalise[fin] != ' ') ++fin;
    }
    if (fin == std::string_view::npos) fin = ABalise.size();
    // Lower-cased so that the keywords of kMotsClesStyle can be compared directly.
    return EnMinusculesAscii(ABalise.substr(suite, fin - suite));
  }
  return {};
}

// A word looked for anywhere in a style value, and the font style it adds.
struct TMotCleStyle {
  std::string_view Mot;
  TypeStylePolice Style;
};
// Each word found adds its style, so "underline line-through" gives both. The property's name is
// not looked at.
constexpr TMotCleStyle kMotsClesStyle[] = {{"underline", fsUnderline},
                                           {"line-through", fsStrikeOut},
                                           {"bold", fsBold},
                                           {"italic", fsItalic}};

// A property looked for in the tag, colon included, and the colour mark it sets.
struct TProprieteCouleur {
  std::string_view Nom;
  TypeMarqueCouleur Marque;
};
// The order matters: "color:" is also the end of "background-color:", so the longer name has to be
// found and erased first.
constexpr TProprieteCouleur kProprietesCouleur[] = {
    {"background-color:", MC_Fond}, {"color:", MC_Texte}, {"border:", MC_Cadre}};

// An element that HtmlVersTexteStyle converts, by its name.
struct TElementConverti {
  std::string_view Nom;
  // True for the elements whose li items are converted as well and which get the list position
  // codes.
  bool Liste;
};
// Converted in this order, one full pass over the text per name. Tags of other names are left for
// the stripping that follows.
constexpr TElementConverti kElementsConvertis[] = {
    {"ol", true},   {"ul", true}, {"em", false}, {"strong", false}, {"span", false},
    {"div", false}, {"a", false}, {"p", false},  {"sub", false},    {"sup", false}};

// Whether the text from the closing tag at APosition on is long enough for a break.
bool SuiteAssezLongue(const std::string& ATexte, size_t APosition) {
  // Counts bytes from just after the closing tag's bracket, so the rest of that tag is included.
  // After a closing div that is 5 bytes, so at least 2 more must follow (7 > 6); after a closing p
  // it is 3, so at least 4 more.
  return ATexte.size() - (APosition + 1) > 6;
}

// The items of the list held in [ADebut, AFin): each "li" element gets its
// bullet and ends its line.
void ConvertirItemsListe(std::string& ATexte, size_t ADebut, size_t AFin, TypePuce APuce) {
  // Works only inside the list, whose end moves as items change length. An item that starts or
  // ends beyond it, or has no closing tag, stops the conversion and keeps its tags for the later
  // stripping.
  size_t position = ADebut;
  for (;;) {
    const size_t debut = TrouverOuvertureElement(ATexte, "li", position);
    if (debut == std::string::npos || debut >= AFin) return;
    const size_t fermeture = TrouverSansCasse(ATexte, "</li>", debut);
    if (fermeture == std::string::npos || fermeture + 5 > AFin) return;
    const size_t finOuverture = ATexte.find('>', debut);
    // The first closing bracket lies beyond the item's closing tag, so the opening tag is not
    // complete.
    if (finOuverture > fermeture) return;
    std::string ouvrants, fermants;
    CodesStyleDeBalise(std::string_view(ATexte).substr(debut, finOuverture + 1 - debut), ouvrants,
                       fermants);
    // The bullet follows the opening codes and so takes the item's own style. It has to be added
    // after CodesStyleDeBalise, which clears both strings.
    ouvrants += CodePuce(APuce);
    // The line break goes before the closing codes, still inside the item's style.
    fermants.insert(0, kSautLigneStyle);
    const std::string interieur = ATexte.substr(finOuverture + 1, fermeture - finOuverture - 1);
    const std::string remplacement = ouvrants + interieur + fermants;
    // The whole element, with the 5 characters of its closing tag.
    const size_t ancienne = fermeture + 5 - debut;
    ATexte.replace(debut, ancienne, remplacement);
    // Subtracts first, which cannot go below zero because the item ends at or before AFin. An
    // unstyled item holding "A" shrinks from 10 characters to 7 (a bullet code of 4, the letter,
    // CR LF), so AFin drops by 3.
    AFin = AFin - ancienne + remplacement.size();
    // Resumes after the new text, so the item's content is not searched again.
    position = debut + remplacement.size();
  }
}

// One pass over the elements of that name; an element it cannot read ends it.
void ConvertirElements(std::string& ATexte, const TElementConverti& AElement, bool ADoubleSaut) {
  const std::string fermante = "</" + std::string(AElement.Nom) + ">";
  // Starts again from the beginning each time. That ends because each round removes one opening
  // tag and the codes add none. With a span inside a span, the outer opening pairs with the first
  // closing tag, and the next round pairs the inner opening with the second.
  for (;;) {
    const size_t debut = TrouverOuvertureElement(ATexte, AElement.Nom, 0);
    if (debut == std::string::npos) return;
    const size_t fermeture = TrouverSansCasse(ATexte, fermante, debut);
    if (fermeture == std::string::npos) return;
    const size_t finOuverture = ATexte.find('>', debut);
    if (finOuverture > fermeture) return;
    // A view into ATexte, valid only until the replacement below; the tag must not be read after
    // that.
    const std::string_view ouverture =
        std::string_view(ATexte).substr(debut, finOuverture + 1 - debut);
    std::string ouvrants, fermants;
    // A link gets a fixed look, blue and underlined, and its own style attribute is not read.
    if (ouverture.find("href") != std::string_view::npos) {
      ouvrants =
          CodesStylesPolice(fsUnderline, true) + CodesCouleurs(kCouleurStyleBleu, {MC_Texte}, true);
      fermants = CodesStylesPolice(fsUnderline, false) +
                 CodesCouleurs(kCouleurStyleBleu, {MC_Texte}, false);
    } else {
      CodesStyleDeBalise(ouverture, ouvrants, fermants);
      if (AElement.Nom == "div") {
        // The break comes after the closing codes, and is left out when almost nothing follows, so
        // that the text does not end in an empty line.
        if (SuiteAssezLongue(ATexte, fermeture)) fermants += kSautLigneStyle;
      } else if (AElement.Nom == "p") {
        if (SuiteAssezLongue(ATexte, fermeture))
          fermants += ADoubleSaut ? "\r\n\r\n" : kSautLigneStyle;
      } else if (AElement.Liste) {
        // A list starts on a new line: break, style codes, then the list position. At its end the
        // style closes first, then the position, then comes another break.
        ouvrants.insert(0, kSautLigneStyle);
        CodePosition(MP_Liste, true, ouvrants);
        CodePosition(MP_Liste, false, fermants);
        fermants += kSautLigneStyle;
      } else if (ouverture.find("sup") != std::string_view::npos) {
        CodePosition(MP_Exposant, true, ouvrants);
        CodePosition(MP_Exposant, false, fermants);
      } else if (ouverture.find("sub") != std::string_view::npos) {
        CodePosition(MP_Indice, true, ouvrants);
        CodePosition(MP_Indice, false, fermants);
      }
    }
    const std::string interieur = ATexte.substr(finOuverture + 1, fermeture - finOuverture - 1);
    const std::string remplacement = ouvrants + interieur + fermants;
    ATexte.replace(debut, fermeture + fermante.size() - debut, remplacement);
    // Items are converted once the list's own tags are gone, within the bounds of the text just
    // inserted. They are numbered for ol and get a disc for ul.
    if (AElement.Liste)
      ConvertirItemsListe(ATexte, debut, debut + remplacement.size(),
                          AElement.Nom == "ol" ? P_Numero : P_Disque);
  }
}

}  // namespace

// Bit 0 of AStyles writes B, bit 1 I, bit 2 U and bit 3 S, so the letters must keep the order of
// the style bits. The value 5 writes the codes for B and U. Opening and closing codes come in the
// same order.
std::string CodesStylesPolice(TypeStylesPolice AStyles, bool AOuvrir) {
  static constexpr std::array<char, 4> lettres{'B', 'I', 'U', 'S'};
  std::string codes;
  for (uint8_t style = 0; style < 4; ++style)
    if ((AStyles & (1u << style)) != 0) codes += CodeStyle(AOuvrir, lettres[style]);
  return codes;
}

// An opening code carries the colour as a decimal number after its letter, while a closing code
// has the letter alone. The mark of value 1 with the colour 255 opens with slash, C and 255
// between the start and end marks. The letters are indexed by the mark's value.
std::string CodesCouleurs(uint32_t ACouleur, TypeMarquesCouleur AMarques, bool AOuvrir) {
  static constexpr std::array<char, 3> lettres{'#', 'C', 'R'};
  std::string codes;
  for (uint8_t marque = MC_Fond; marque <= MC_Cadre; ++marque) {
    if (!AMarques.Contient(static_cast<TypeMarqueCouleur>(marque))) continue;
    if (AOuvrir)
      codes += std::string{kDebutCodeStyle, '/', lettres[marque]} + std::to_string(ACouleur) +
               kFinCodeStyle;
    else
      codes += CodeStyle(false, lettres[marque]);
  }
  return codes;
}

// Appends to ATexte instead of returning the code, so callers choose its place by the order of
// their calls. AMarque indexes the three letters.
void CodePosition(TypeMarquePosition AMarque, bool AOuvrir, std::string& ATexte) {
  static constexpr std::array<char, 3> lettres{'^', '_', '-'};
  ATexte += CodeStyle(AOuvrir, lettres[AMarque]);
}

// A bullet stands for itself: it is written in the opening form and has no closing code.
std::string CodePuce(TypePuce APuce) {
  static constexpr std::array<char, 4> lettres{'*', '.', 'O', 'x'};
  return CodeStyle(true, lettres[APuce]);
}

// Accepts a colour name, a hexadecimal number after "#", "x", "0x" or "$", or a plain decimal
// number. The result has red and blue exchanged: "#FF8000" is read as 0xFF8000 and returned as
// 0x0080FF. An empty or unreadable text gives 0, the same value as black.
uint32_t CouleurDeTexteHtml(std::string_view ATexte) {
  if (ATexte.empty()) return 0;
  auto lireEntier = [](std::string_view AChiffres, int ABase, uint32_t& AValeur) {
    const auto [fin, erreur] =
        std::from_chars(AChiffres.data(), AChiffres.data() + AChiffres.size(), AValeur, ABase);
    // The number must fill the whole text, so "12px" is refused rather than read as 12. A value
    // too large for 32 bits is refused too.
    return !AChiffres.empty() && erreur == std::errc() &&
           fin == AChiffres.data() + AChiffres.size();
  };
  uint32_t valeur = 0;
  bool lue = false;
  if (ATexte.front() == '#' || ATexte.front() == 'x') {
    lue = lireEntier(ATexte.substr(1), 16, valeur);
  } else {
    // Names are tried before numbers, in lower case to match the table.
    const std::string nom = EnMinusculesAscii(ATexte);
    const auto trouve =
        std::lower_bound(std::begin(kCouleursNommees), std::end(kCouleursNommees), nom,
                         [](const TCouleurNommee& ACouleur, const std::string& ANom) {
                           return ACouleur.Nom < ANom;
                         });
    // lower_bound gives the first name not below the one sought, so equality still has to be
    // checked.
    if (trouve != std::end(kCouleursNommees) && trouve->Nom == nom) {
      valeur = trouve->Valeur;
      lue = true;
    } else if (nom.starts_with("0x")) {
      // The prefix is cut off because from_chars does not accept it, even in base 16.
      lue = lireEntier(std::string_view(nom).substr(2), 16, valeur);
    } else if (nom.starts_with("$")) {
      lue = lireEntier(std::string_view(nom).substr(1), 16, valeur);
    } else {
      lue = lireEntier(nom, 10, valeur);
    }
  }
  if (!lue) return 0;
  // Drawing colours have red in the low byte.
  return ((valeur & 0xFF) << 16 | (valeur & 0xFF00) | (valeur >> 16 & 0xFF)) & 0xFFFFFF;
}

std::string SupprimerBalisesHtml(std::string_view ATexte) {
  return SupprimerBalises(ATexte, kBalisesBlocs);
}

// Used once ConvertirElements has given the blocks their breaks; breaking again at block tags
// would double them.
std::string SupprimerBalisesSaufSautsDeLigne(std::string_view ATexte) {
  return SupprimerBalises(ATexte, kBalisesSautsDeLigne);
}

// Both strings are replaced, not extended. Font styles come from the tag's name and its style
// attribute together; colours are looked for in the whole tag. Each opening code has its closing
// one in the other string.
void CodesStyleDeBalise(std::string_view ABalise, std::string& AOuvrants, std::string& AFermants) {
  AOuvrants.clear();
  AFermants.clear();
  TypeStylesPolice styles = 0;
  const std::string nom = ABalise.starts_with('<') ? NomBalise(ABalise, 0) : std::string();
  if (nom == "strong") styles |= fsBold;
  if (nom == "em") styles |= fsItalic;
  const std::string style = AttributStyle(ABalise);
  for (const TMotCleStyle& mot : kMotsClesStyle)
    if (style.find(mot.Mot) != std::string::npos) styles |= mot.Style;
  AOuvrants = CodesStylesPolice(styles, true);
  AFermants = CodesStylesPolice(styles, false);
  // A copy, because the property names are erased from it as they are handled.
  std::string balise(ABalise);
  for (const TProprieteCouleur& propriete : kProprietesCouleur) {
    const size_t position = balise.find(propriete.Nom);
    if (position == std::string::npos) continue;
    const size_t valeur = position + propriete.Nom.size();
    // Looks for the semicolon that ends the value, which may be 1 to 9 characters long, blanks
    // included. In "color: #FF0000;" it is found at length 8. A longer value, such as
    // "rgb(255,0,0)", or one without a semicolon gives no colour code.
    for (size_t longueur = 1; longueur <= 9 && valeur + longueur < balise.size(); ++longueur)
      if (balise[valeur + longueur] == ';') {
        const uint32_t couleur = CouleurDeTexteHtml(SansBlancs(balise.substr(valeur, longueur)));
        AOuvrants += CodesCouleurs(couleur, {propriete.Marque}, true);
        AFermants += CodesCouleurs(couleur, {propriete.Marque}, false);
        break;
      }
    // So that "color:" is not found again inside "background-color:".
    balise.erase(position, propriete.Nom.size());
  }
}

// The order of the stages matters: elements become codes while their tags still exist, then the
// remaining tags go, then references are decoded. ADoubleSaut puts an empty line after paragraphs
// instead of a single break.
std::string HtmlVersTexteStyle(std::string_view ATexte, bool ADoubleSaut) {
  std::string texte(ATexte);
  for (const TElementConverti& element : kElementsConvertis) {
    try {
      ConvertirElements(texte, element, ADoubleSaut);
    } catch (const std::exception&) {
      // The next element is converted all the same.
    }
  }
  texte = SupprimerBalisesSaufSautsDeLigne(texte);
  try {
    // Decoding comes last so that an escaped "&lt;" is not taken for the start of a tag and
    // stripped. If it fails, the text is returned with its references as they are.
    const TEntitesHtml entites;
    return DecoderEntites(texte, entites, false);
  } catch (const std::exception&) {
    return texte;
  }
}

std::string CompacterEspaces(std::string_view ATexte) {
  // Both ends lose blanks and control characters. The comparison is unsigned, since the bytes of
  // accented UTF-8 letters could otherwise be negative and be cut off.
  size_t debut = 0, fin = ATexte.size();
  while (debut < fin && static_cast<unsigned char>(ATexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<unsigned char>(ATexte[fin - 1]) <= ' ') --fin;
  std::string resultat;
  resultat.reserve(fin - debut);
  for (size_t i = debut; i < fin; ++i) {
    // Compares with the last character written, so a run of blanks leaves one. Tabs and line
    // breaks inside the text are kept, and a blank on each side of a tab stays.
    if (ATexte[i] == ' ' && !resultat.empty() && resultat.back() == ' ') continue;
    resultat.push_back(ATexte[i]);
  }
  return resultat;
}

// Steps over one character together with the non-spacing marks after it, so a letter and its
// combining accent are not parted. For "e", a two-byte combining acute and "a", position 0 leads
// to 3. A position at or past the end is returned unchanged.
size_t CaractereSuivant(std::string_view ATexte, size_t APosition) {
  if (APosition >= ATexte.size()) return APosition;
  LirePointDeCode(ATexte, APosition);
  while (APosition < ATexte.size()) {
    // Reads ahead on a copy, so a character that is not such a mark is left for the next call.
    size_t suivante = APosition;
    if (!EstMarqueNonEspacante(LirePointDeCode(ATexte, suivante))) break;
    APosition = suivante;
  }
  return APosition;
}

// Declares the notice that replaces tables, the text TableauTexteStyle reads.
void EnregistrerQSDrawText() {
  static constexpr std::array<TChaineRessource, 1> textes{kRSTableauTexteStyle};
  DeclarerChainesRessources(textes);
}

}  // namespace calvane
