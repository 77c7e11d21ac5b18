/*
 * Cuts a text into lines that a measuring function supplied by the caller accepts.
 * DecomposerTexteAvecRetourChariot splits the text at CR LF and hands each paragraph to
 * DecomposerTexte, which appends to the same vector and reports whether a word had to be broken.
 * Widths come from that function alone, so cutting works by measuring trial strings, not by
 * counting characters.
 */
#include "shared/texte/DecompositionTexte.h"

namespace calvane {

// Bytes are compared as unsigned; as signed ones, those of accented UTF-8 letters (0x80 and above)
// would be negative and stripped.
std::string SansBlancsNiControles(std::string_view ATexte) {
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && static_cast<uint8_t>(ATexte[debut]) <= ' ') ++debut;
  while (fin > debut && static_cast<uint8_t>(ATexte[fin - 1]) <= ' ') --fin;
  return std::string(ATexte.substr(debut, fin - debut));
}

// Pops continuation bytes (10xxxxxx) up to and including the byte that starts the character: for
// "é", C3 A9, it drops A9, then C3, and stops.
void RetirerDernierCaractereUtf8(std::string& ATexte) {
  while (!ATexte.empty()) {
    const auto octet = static_cast<uint8_t>(ATexte.back());
    ATexte.pop_back();
    if ((octet & 0xC0) != 0x80) break;
  }
}

bool DecomposerTexte(std::string_view AChaineADecouper, std::vector<std::string>& ATableauChaine,
                     std::string_view ASeparateur, int32_t ALargeurMax,
                     const TypeLargeurTexte& ALargeurTexte) {
  std::string reste = SansBlancsNiControles(AChaineADecouper);
  if (reste.empty()) {
    ATableauChaine.emplace_back();
    return true;
  }
  bool propre = true;
  while (!reste.empty()) {
    std::string ligne = reste;
    std::string suite;
    // Takes words off the end of ligne while it is too wide and collects them in suite for the
    // next line. With one unit per character and a limit of 7, "un deux trois" gives "un deux" and
    // leaves "trois".
    while (ALargeurTexte(ligne) > ALargeurMax) {
      const size_t separateur = ligne.find_last_of(ASeparateur);
      if (separateur != std::string::npos && separateur > 0 &&
          !SansBlancsNiControles(ligne.substr(0, separateur + 1)).empty()) {
        std::string mot = SansBlancsNiControles(ligne.substr(separateur + 1));
        ligne = ligne[separateur] == ' ' ? ligne.substr(0, separateur)
                                         : ligne.substr(0, separateur + 1);
        ligne = SansBlancsNiControles(ligne);
        if (!mot.empty()) suite = suite.empty() ? mot : mot + " " + suite;
        continue;
      }
      // One word wider than the line: cut at its last blank, else one character at a time.
      propre = false;
      const size_t blanc = ligne.find_last_of(' ');
      if (blanc != std::string::npos && blanc > 0) {
        suite = SansBlancsNiControles(ligne.substr(blanc + 1)) + (suite.empty() ? "" : " " + suite);
        ligne = SansBlancsNiControles(ligne.substr(0, blanc));
        continue;
      }
      std::string coupe = ligne;
      RetirerDernierCaractereUtf8(coupe);
      // A single character wider than the limit stays whole on its line; cutting it would leave
      // nothing to output.
      if (coupe.empty()) break;
      suite = ligne.substr(coupe.size()) + suite;
      ligne = coupe;
    }
    ATableauChaine.push_back(ligne);
    reste = SansBlancsNiControles(suite);
  }
  return propre;
}

bool DecomposerTexteAvecRetourChariot(std::string_view AChaineADecouper,
                                      std::vector<std::string>& ATableauChaine,
                                      std::string_view ASeparateur, int32_t ALargeurMax,
                                      const TypeLargeurTexte& ALargeurTexte) {
  ATableauChaine.clear();
  const std::string texte = SansBlancsNiControles(AChaineADecouper);
  bool propre = true;
  size_t debut = 0;
  while (true) {
    const size_t fin = texte.find("\r\n", debut);
    const std::string paragraphe =
        texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    // The call stands before "&& propre" so that a false result from an earlier paragraph cannot
    // skip this one.
    propre = DecomposerTexte(paragraphe, ATableauChaine, ASeparateur, ALargeurMax, ALargeurTexte) &&
             propre;
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
  return propre;
}

}  // namespace calvane
