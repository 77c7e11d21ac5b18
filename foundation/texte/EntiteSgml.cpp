/*
 * Keeps two maps, character to entity and entity to character, as mirror images, and uses them to
 * rewrite texts between named and numeric references. Each conversion makes one pass from left to
 * right: it copies the text before a reference, cuts the reference at the next ';', then resumes
 * after it, so replacements are not scanned again. LireCodeEntite decides which numeric references
 * are valid for both conversions. Errors quote the whole text and a position.
 */
#include "foundation/texte/EntiteSgml.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Utf16.h"
#include "platform/texte/Utf.h"

namespace calvane {

namespace {

// 1-based position of the byte in UTF-16 code units, as the messages give it.
size_t PositionTexte(std::string_view AChaine, size_t AOctet) {
  // AOctet is a byte offset in UTF-8. In "é&lt" the '&' is at byte 2, but one UTF-16 unit precedes
  // it, so the position given is 2.
  return static_cast<size_t>(LongueurUtf16(AChaine.substr(0, AOctet))) + 1;
}

[[noreturn]] void NonTerminee(std::string_view AChaine, size_t AOctet) {
  throw EConvertError("Une entité n'est pas terminée dans la chaîne '" + std::string(AChaine) +
                      "' à la position " + std::to_string(PositionTexte(AChaine, AOctet)));
}

[[noreturn]] void Invalide(std::string_view AChiffres, std::string_view AChaine, size_t AOctet) {
  throw EConvertError("L'entité '&#" + std::string(AChiffres) + ";' est invalide, chaîne '" +
                      std::string(AChaine) + "', position " +
                      std::to_string(PositionTexte(AChaine, AOctet)));
}

}  // namespace

bool LireCodeEntite(std::string_view AChiffres, uint32_t& ACode) {
  std::string_view s = AChiffres;
  bool negatif = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negatif = s[0] == '-';
    s.remove_prefix(1);
  }
  unsigned base = 10;
  if (!s.empty() && (s[0] == '$' || s[0] == 'x' || s[0] == 'X')) {
    base = 16;
    s.remove_prefix(1);
  } else if (s.size() > 1 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
    base = 16;
    s.remove_prefix(2);
  }
  // A sign or a prefix with no digit after it ends here: "", "-", "$" and "0x" are all refused.
  if (s.empty()) return false;
  uint32_t valeur = 0;
  for (char c : s) {
    unsigned chiffre;
    if (c >= '0' && c <= '9')
      chiffre = static_cast<unsigned>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f')
      chiffre = static_cast<unsigned>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F')
      chiffre = static_cast<unsigned>(c - 'A' + 10);
    else
      return false;
    if (chiffre >= base) return false;
    valeur = valeur * base + chiffre;
    // Testing after each digit also prevents overflow: the value is at most 65535 before the next
    // step, and 65535 * 16 + 15 fits easily in 32 bits.
    if (valeur > 65535) return false;
  }
  // "-0" is accepted as 0, while "-5" is refused. ACode is written on success alone, so a refusal
  // leaves the caller's value as it was.
  if (negatif && valeur != 0) return false;
  ACode = valeur;
  return true;
}

TEntitesSgml::TEntitesSgml() {
  SetVal(34, "&quot;");
  SetVal(38, "&amp;");
  SetVal(60, "&lt;");
  SetVal(62, "&gt;");
}

void TEntitesSgml::SetVal(uint32_t ACaractere, const std::string& AValeur) {
  // Drop the old pairs of both keys so the two directions stay the inverse of each other.
  if (auto ancien = FDict.find(ACaractere); ancien != FDict.end()) FRevDict.erase(ancien->second);
  // The new entity may belong to another character. After the constructor, SetVal(38, "&lt;")
  // removes both "&amp;" and the entry of 60, leaving 38 and "&lt;" paired.
  if (auto ancien = FRevDict.find(AValeur); ancien != FRevDict.end()) FDict.erase(ancien->second);
  FDict[ACaractere] = AValeur;
  FRevDict[AValeur] = ACaractere;
}

std::string TEntitesSgml::EntiteDuCaractere(char32_t ACaractere) const {
  if (auto i = FDict.find(ACaractere); i != FDict.end()) return i->second;
  return "&#" + std::to_string(static_cast<uint32_t>(ACaractere)) + ";";
}

bool TEntitesSgml::CodeDeLEntite(std::string_view AEntite, uint32_t& ACode) const {
  auto i = FRevDict.find(AEntite);
  if (i == FRevDict.end()) return false;
  ACode = i->second;
  return true;
}

std::string TEntitesSgml::RemplacerNomsEntitesParCodes(std::string_view AChaine) const {
  std::string resultat;
  resultat.reserve(AChaine.size());
  size_t debut = 0;
  for (size_t esperluette; (esperluette = AChaine.find('&', debut)) != std::string_view::npos;) {
    resultat.append(AChaine.substr(debut, esperluette - debut));
    size_t fin = AChaine.find(';', esperluette);
    // A bare '&' is not tolerated: with no ';' after it the text is refused here, and with a later
    // ';' everything between them is taken as an entity name.
    if (fin == std::string_view::npos) NonTerminee(AChaine, esperluette);
    std::string_view entite = AChaine.substr(esperluette, fin + 1 - esperluette);
    if (entite.size() > 1 && entite[1] == '#') {
      // The 3 characters removed are "&#" and ";", so "&#60;" gives "60". "&#;" gives an empty
      // text, which LireCodeEntite refuses.
      std::string_view chiffres = entite.substr(2, entite.size() - 3);
      uint32_t code;
      if (!LireCodeEntite(chiffres, code)) Invalide(chiffres, AChaine, esperluette);
      // The reference is checked but copied as written, so a hexadecimal one stays hexadecimal.
      resultat.append(entite);
    } else {
      uint32_t code;
      if (!CodeDeLEntite(entite, code))
        throw EConvertError("L'entité '" + std::string(entite) + "' est inconnue");
      resultat += "&#" + std::to_string(code) + ";";
    }
    debut = fin + 1;
  }
  resultat.append(AChaine.substr(debut));
  return resultat;
}

std::string TEntitesSgml::RemplacerCodesEntitesParNoms(std::string_view AChaine) const {
  std::string resultat;
  resultat.reserve(AChaine.size());
  size_t debut = 0;
  // Searching for "&#" rather than '&' lets named entities and bare ampersands through unchanged.
  for (size_t reference; (reference = AChaine.find("&#", debut)) != std::string_view::npos;) {
    resultat.append(AChaine.substr(debut, reference - debut));
    size_t fin = AChaine.find(';', reference);
    if (fin == std::string_view::npos) NonTerminee(AChaine, reference);
    std::string_view chiffres = AChaine.substr(reference + 2, fin - reference - 2);
    uint32_t code;
    if (!LireCodeEntite(chiffres, code)) Invalide(chiffres, AChaine, reference);
    // "&#60;" becomes "&lt;", while "&#233;" stays as it is unless SetVal has given 233 an entity.
    if (auto i = FDict.find(code); i != FDict.end())
      resultat += i->second;
    else
      resultat.append(AChaine.substr(reference, fin + 1 - reference));
    debut = fin + 1;
  }
  resultat.append(AChaine.substr(debut));
  return resultat;
}

TEntitesXml::TEntitesXml() {
  SetVal(39, "&apos;");
}

}  // namespace calvane
