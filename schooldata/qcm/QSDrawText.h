#pragma once

// Styled text: plain text whose line breaks are CR LF and whose style codes
// are BEL, a direction ("/" opens, "\" closes), a code letter, for an opening
// colour its value in decimal (red in the low byte), and BS. Built from the
// HTML fragments of the school base (quiz statements, texts typed in the web
// spaces) for the pages that draw text and cannot read HTML. The converters
// never raise: a step that fails leaves the text as it had become.

#include <boost/describe.hpp>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/collections/Ensemble.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/dessin/Canvas.h"

namespace calvane {

// The drawing font's styles, whose order the codes follow.
using TypeStylesPolice = TFontStyles;

enum TypeMarqueCouleur : uint8_t { MC_Fond, MC_Texte, MC_Cadre };
BOOST_DESCRIBE_ENUM(TypeMarqueCouleur, MC_Fond, MC_Texte, MC_Cadre)
using TypeMarquesCouleur = TEnsemble<TypeMarqueCouleur>;

enum TypeMarquePosition : uint8_t { MP_Exposant, MP_Indice, MP_Liste };
BOOST_DESCRIBE_ENUM(TypeMarquePosition, MP_Exposant, MP_Indice, MP_Liste)

enum TypePuce : uint8_t { P_Disque, P_Carre, P_Cercle, P_Numero };
BOOST_DESCRIBE_ENUM(TypePuce, P_Disque, P_Carre, P_Cercle, P_Numero)

inline constexpr char kDebutCodeStyle = '\a';
inline constexpr char kFinCodeStyle = '\b';

// Drawing colours of the codes: red in the low byte.
inline constexpr uint32_t kCouleurStyleRouge = 255;
inline constexpr uint32_t kCouleurStyleVert = 32768;
inline constexpr uint32_t kCouleurStyleBleu = 16711680;

// What stands for an HTML table, framed by two line breaks on each side.
inline constexpr TChaineRessource kRSTableauTexteStyle{"QSDrawText_RS_Tableau", 77480, "[TABLEAU]"};

// The codes of the set's styles in the order B, I, U, S; empty for no style.
std::string CodesStylesPolice(TypeStylesPolice AStyles, bool AOuvrir);
// For the marks in the order #, C, R: the opening code with the colour, or
// the closing code.
std::string CodesCouleurs(uint32_t ACouleur, TypeMarquesCouleur AMarques, bool AOuvrir);
// Appends the mark's code to ATexte.
void CodePosition(TypeMarquePosition AMarque, bool AOuvrir, std::string& ATexte);
std::string CodePuce(TypePuce APuce);

// "#RRGGBB" (or "xRRGGBB"), a web colour name, or a number with red in its
// high byte, as a drawing colour; 0 (black) for what cannot be read.
uint32_t CouleurDeTexteHtml(std::string_view ATexte);

// The text without its tags; a table becomes "[TABLEAU]" framed by line
// breaks, and a block tag (br, ol, ul, p, div and the ends of ol, ul, li,
// div; names in any case) a line break unless fewer than seven characters
// follow it.
std::string SupprimerBalisesHtml(std::string_view ATexte);
// The same where only br tags become line breaks.
std::string SupprimerBalisesSaufSautsDeLigne(std::string_view ATexte);
// The codes of an opening tag (its whole text, "<" to ">"): bold for a strong
// element, italic for an em element, the font styles of its style attribute
// (bold, italic, underline, line-through) and the colours of its
// "background-color:", "color:" and "border:" properties of at most nine
// characters.
void CodesStyleDeBalise(std::string_view ABalise, std::string& AOuvrants, std::string& AFermants);
// The styled text of an HTML fragment: lists, em, strong, span, div, links,
// paragraphs (a double break between paragraphs with ADoubleSaut), sub and
// sup converted, other tags removed, character references decoded.
std::string HtmlVersTexteStyle(std::string_view ATexte, bool ADoubleSaut);

// Trimmed of spaces and control characters, each run of spaces made one.
std::string CompacterEspaces(std::string_view ATexte);
// The byte position of the next character: past one code point, then past its
// non-spacing combining marks; APosition itself at the end of the text.
size_t CaractereSuivant(std::string_view ATexte, size_t APosition);

// Declares the texts; called once at start.
void EnregistrerQSDrawText();

}  // namespace calvane
