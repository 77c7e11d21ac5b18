/*
 * Lays out and draws a text whose styles are given by marks inside it. The text is first cut into
 * words, blanks and line breaks, each with its style; the writer then places the words from left
 * to right and opens a new line when one does not fit. Measuring and drawing follow the same path,
 * so the height measured is the height drawn.
 */
#include "printing/livret/TexteRiche.h"

#include <algorithm>
#include <vector>

#include "printing/moteur/ImpressionDessin.h"

namespace calvane {

namespace {

constexpr char KDebutBalise = '\a';
constexpr char KFinBalise = '\b';

struct TypeStyleBalise {
  TFontStyles Style;
  char Lettre;
};
// BaliseStyle writes marks from this table and Morceaux reads them with it, so an entry added here
// works in both directions.
constexpr TypeStyleBalise KStyles[] = {
    {fsBold, 'B'}, {fsItalic, 'I'}, {fsUnderline, 'U'}, {fsStrikeOut, 'S'}};

// A word (or the blank before it) in one style.
struct TypeMorceau {
  std::string Texte;
  TFontStyles Style = 0;
  bool Blanc = false;
  bool RetourLigne = false;
};

// The text cut into blanks, words and line breaks, each with the style its marks give.
std::vector<TypeMorceau> Morceaux(std::string_view ATexte, TFontStyles AStyleDeBase) {
  std::vector<TypeMorceau> morceaux;
  TFontStyles style = AStyleDeBase;
  std::string mot;
  // This must run before the style changes, so that the word keeps the style it was gathered
  // under. A mark in the middle of a word thus makes two pieces with no blank between them, and a
  // line may break there.
  const auto finirMot = [&] {
    if (!mot.empty()) morceaux.push_back({std::move(mot), style, false, false});
    mot.clear();
  };
  for (size_t position = 0; position < ATexte.size(); ++position) {
    const char caractere = ATexte[position];
    // A mark takes four characters; a sequence that is incomplete or has an unknown letter is kept
    // as ordinary text.
    if (caractere == KDebutBalise && position + 3 < ATexte.size() &&
        (ATexte[position + 1] == '/' || ATexte[position + 1] == '\\') &&
        ATexte[position + 3] == KFinBalise) {
      const auto trouve = std::find_if(
          std::begin(KStyles), std::end(KStyles),
          [&](const TypeStyleBalise& AStyle) { return AStyle.Lettre == ATexte[position + 2]; });
      if (trouve != std::end(KStyles)) {
        finirMot();
        if (ATexte[position + 1] == '/')
          style = static_cast<TFontStyles>(style | trouve->Style);
        else
          style = static_cast<TFontStyles>(style & ~trouve->Style);
        // With the loop's own step this passes the four characters of the mark.
        position += 3;
        continue;
      }
    }
    // Dropping the carriage return makes CR LF count as one break.
    if (caractere == '\r') continue;
    if (caractere == '\n') {
      finirMot();
      morceaux.push_back({{}, style, false, true});
    } else if (caractere == ' ') {
      finirMot();
      morceaux.push_back({" ", style, true, false});
    } else {
      mot += caractere;
    }
  }
  finirMot();
  return morceaux;
}

}  // namespace

std::string BaliseStyle(TFontStyles AStyles, bool AOuvrante) {
  std::string balises;
  for (const TypeStyleBalise& style : KStyles)
    if ((AStyles & style.Style) != 0) {
      balises += KDebutBalise;
      balises += AOuvrante ? '/' : '\\';
      balises += style.Lettre;
      balises += KFinBalise;
    }
  return balises;
}

int32_t EcrireTexteRiche(TCanvas& ACanvas, const TRect& ARect, int32_t AInterligne,
                         std::string_view AMarqueCoupure, bool AMesureSeule,
                         std::string_view ATexte) {
  const TFontStyles styleDeBase = ACanvas.Font.Style;
  const int32_t largeur = std::max(0, ARect.Width());
  int32_t hauteur = 0;
  int32_t x = 0;
  int32_t blancs = 0;
  // This is the least height of a line, so an empty line still takes up space.
  int32_t hauteurLigne = ACanvas.TextHeight("Ag");
  bool ligneVide = true;
  const auto nouvelleLigne = [&] {
    hauteur += hauteurLigne + AInterligne;
    x = 0;
    blancs = 0;
    hauteurLigne = ACanvas.TextHeight("Ag");
    ligneVide = true;
  };
  for (TypeMorceau& morceau : Morceaux(ATexte, styleDeBase)) {
    if (morceau.RetourLigne) {
      nouvelleLigne();
      continue;
    }
    ACanvas.Font.Style = morceau.Style;
    // Blanks only move the next word: none opens a line, none ends one.
    if (morceau.Blanc) {
      // In a width of 100, a word of 60, a blank of 5 and a word of 40 need 105: the second word
      // goes to the next line at 0 and the pending blank is dropped.
      if (!ligneVide) blancs += ACanvas.TextWidth(morceau.Texte);
      continue;
    }
    TSize taille = ACanvas.TextExtent(morceau.Texte);
    if (!ligneVide && x + blancs + taille.cx > largeur) {
      nouvelleLigne();
      ACanvas.Font.Style = morceau.Style;
    }
    x += blancs;
    blancs = 0;
    // Such a word is at the start of a line by now, since the test above has moved it there if
    // needed.
    if (taille.cx > largeur) {
      morceau.Texte = TDessinImp::TexteCoupe(ACanvas, morceau.Texte, largeur, AMarqueCoupure);
      taille = ACanvas.TextExtent(morceau.Texte);
    }
    if (!AMesureSeule) ACanvas.TextOut(ARect.Left + x, ARect.Top + hauteur, morceau.Texte);
    x += taille.cx;
    hauteurLigne = std::max(hauteurLigne, taille.cy);
    ligneVide = false;
  }
  // A text that ends with a line break has already had its last line counted.
  if (!ligneVide) hauteur += hauteurLigne + AInterligne;
  ACanvas.Font.Style = styleDeBase;
  return hauteur;
}

}  // namespace calvane
