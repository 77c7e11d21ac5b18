/*
 * Searches, edits, splits, joins and compares UTF-8 text. Loops over characters rely on
 * LirePointDeCode moving the byte index past the whole code point it reads, so they have no
 * increment of their own. Units differ between functions: positions are in bytes counted from 1,
 * with 0 for not found, whereas padding and filling count UTF-16 units. Functions that edit in
 * place build the new text apart or cut the caller's string directly.
 */
#include "foundation/texte/Chaine.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Utf16.h"
#include "platform/texte/Casse.h"
#include "platform/texte/ComparaisonLocale.h"
#include "platform/texte/Utf.h"

namespace calvane {

namespace {

// An empty set contains nothing, so the answer is then false.
bool Contient(std::string_view ACaracteres, char32_t ACaractere) {
  for (size_t i = 0; i < ACaracteres.size();)
    if (LirePointDeCode(ACaracteres, i) == ACaractere) return true;
  return false;
}

}  // namespace

size_t DernierePositionCaractere(char32_t ACaractere, std::string_view ATexte) {
  return DernierePositionSousChaine(PointDeCodeEnUtf8(ACaractere), ATexte);
}

// Searching "b" in "abcb" finds offset 3 and returns 4. An empty substring counts as not found,
// where rfind alone would report the end of the text.
size_t DernierePositionSousChaine(std::string_view ASous, std::string_view ATexte) {
  if (ASous.empty()) return 0;
  size_t p = ATexte.rfind(ASous);
  return p == std::string_view::npos ? 0 : p + 1;
}

std::string ChaineCompleteeADroite(std::string_view ATexte, size_t ALargeur) {
  std::string resultat(ATexte);
  size_t longueur = static_cast<size_t>(LongueurUtf16(ATexte));
  // The test also protects the unsigned subtraction from wrapping; a text already wide enough is
  // returned whole, never cut. "été" at width 5 gets two spaces, although it takes five bytes.
  if (longueur < ALargeur) resultat.append(ALargeur - longueur, ' ');
  return resultat;
}

void ChaineSupprimerCaracteres(std::string& ATexte, std::string_view ACaracteres) {
  ChaineRemplacerCaracteres(ATexte, ACaracteres, "");
}

void ChaineRemplacerCaracteres(std::string& ATexte, std::string_view ACaracteres,
                               std::string_view ARemplacement) {
  // Building apart keeps the replacement from being scanned in its turn, and leaves ATexte intact
  // until the end.
  std::string resultat;
  resultat.reserve(ATexte.size());
  for (size_t i = 0; i < ATexte.size();) {
    // Kept characters are copied as their original bytes, from debut to i, not encoded again.
    size_t debut = i;
    char32_t c = LirePointDeCode(ATexte, i);
    if (Contient(ACaracteres, c))
      resultat += ARemplacement;
    else
      resultat.append(ATexte, debut, i - debut);
  }
  ATexte = std::move(resultat);
}

void ChaineRemplir(std::string& ATexte, char32_t ACaractere) {
  std::string unite = PointDeCodeEnUtf8(ACaractere);
  std::string resultat;
  // A character outside the basic plane counts as two units and so becomes two fill characters.
  for (int32_t n = LongueurUtf16(ATexte); n > 0; --n) resultat += unite;
  ATexte = std::move(resultat);
}

void ChaineExtraireJusquA(std::string& ATexte, char32_t ACaractere, std::string& ATete) {
  ChaineExtraireJusquASousChaine(ATexte, PointDeCodeEnUtf8(ACaractere), ATete);
}

void ChaineExtraireJusquASousChaine(std::string& ATexte, std::string_view ASous,
                                    std::string& ATete) {
  // An empty separator is treated as absent; find would otherwise match at 0 and a caller's loop
  // would never advance.
  size_t p = ASous.empty() ? std::string::npos : ATexte.find(ASous);
  if (p == std::string::npos) {
    // Without a separator the whole text becomes the head, which lets a caller loop until ATexte
    // is empty. The clear is needed because a moved-from string has no specified content.
    ATete = std::move(ATexte);
    ATexte.clear();
    return;
  }
  // "a;b" cut at ";" gives the head "a" and leaves "b"; the separator goes to neither.
  ATete = ATexte.substr(0, p);
  ATexte.erase(0, p + ASous.size());
}

bool ChaineContientCaractere(char32_t ACaractere, std::string_view ATexte) {
  return Contient(ATexte, ACaractere);
}

void AjouterLigne(std::string& ATexte, std::string_view ALigne) {
  AjouterAvecSeparateur(ATexte, ALigne, "\r\n");
}

void AjouterAvecSeparateur(std::string& AChaine, std::string_view ATexte,
                           std::string_view ASeparateur) {
  // The test is on the text so far, so adding "" and then "b" to an empty string gives "b" with no
  // separator.
  if (!AChaine.empty()) AChaine += ASeparateur;
  AChaine += ATexte;
}

std::vector<std::string> ChaineDecouper(std::string_view ATexte, std::string_view ASeparateur,
                                        int AMaximum) {
  std::vector<std::string> parties;
  // 0 asks for no parts, a negative maximum sets no limit, and otherwise the last part keeps the
  // rest uncut: "a,b,c" with 2 gives "a" and "b,c".
  if (AMaximum == 0) return parties;
  size_t debut = 0;
  while (!ASeparateur.empty() &&
         (AMaximum < 0 || parties.size() + 1 < static_cast<size_t>(AMaximum))) {
    size_t p = ATexte.find(ASeparateur, debut);
    if (p == std::string_view::npos) break;
    parties.emplace_back(ATexte.substr(debut, p - debut));
    debut = p + ASeparateur.size();
  }
  // Runs even when nothing is left, so an empty text gives one empty part and "a," gives two.
  parties.emplace_back(ATexte.substr(debut));
  return parties;
}

// The result points into the caller's text, which must outlive it.
std::string_view SansBlancs(std::string_view ATexte) {
  const auto blanc = [](char ACaractere) {
    return ACaractere == ' ' || ACaractere == '\t' || ACaractere == '\r' || ACaractere == '\n';
  };
  while (!ATexte.empty() && blanc(ATexte.front())) ATexte.remove_prefix(1);
  while (!ATexte.empty() && blanc(ATexte.back())) ATexte.remove_suffix(1);
  return ATexte;
}

std::string ChaineJoindre(std::string_view ASeparateur, const std::vector<std::string>& AParties) {
  std::string resultat;
  for (size_t i = 0; i < AParties.size(); ++i) {
    // Going by index rather than by content keeps empty parts: "a", "", "b" joined with "," gives
    // "a,,b".
    if (i > 0) resultat += ASeparateur;
    resultat += AParties[i];
  }
  return resultat;
}

std::string PremiereLettreMajuscule(std::string_view ATexte) {
  if (ATexte.empty()) return {};
  size_t i = 0;
  char32_t c = LirePointDeCode(ATexte, i);
  // i is now the byte offset just after the first character, so the rest is copied unchanged
  // whatever that character's length.
  return PointDeCodeEnUtf8(PointDeCodeEnMajuscule(c)) + std::string(ATexte.substr(i));
}

int ComparerChainesSelon(std::string_view AChaine1, std::string_view AChaine2, uint32_t ADrapeaux) {
  return ComparerSelonLocale(AChaine1, AChaine2, ADrapeaux);
}

// Returns the int of the locale comparison, to be read like that of ComparerChainesSelon, not as a
// bool.
int ChainesEgalesSansCasseNiAccents(std::string_view AChaine1, std::string_view AChaine2) {
  return ComparerSelonLocale(AChaine1, AChaine2,
                             kComparaisonIgnorerCasse | kComparaisonIgnorerAccents);
}

std::string ConcatenerAvecEchappement(const std::vector<std::string>& AValeurs,
                                      char32_t ASeparateur, char32_t AEchappement) {
  const std::string echappement = PointDeCodeEnUtf8(AEchappement);
  std::string resultat;
  for (const std::string& valeur : AValeurs) {
    for (size_t i = 0; i < valeur.size();) {
      size_t debut = i;
      char32_t c = LirePointDeCode(valeur, i);
      // The escape character is escaped too, otherwise one in a value would swallow the character
      // after it when read back.
      if (c == ASeparateur || c == AEchappement) resultat += echappement;
      resultat.append(valeur, debut, i - debut);
    }
    // Each value is closed, the last included: "a;b" and "c" with escape "!" give "a!;b;c;". This
    // distinguishes an empty list, "", from one empty value, ";".
    AjouterPointDeCode(resultat, ASeparateur);
  }
  return resultat;
}

std::vector<std::string> DecouperAvecEchappement(std::string_view ATexte, char32_t ASeparateur,
                                                 char32_t AEchappement) {
  std::vector<std::string> valeurs;
  std::string courante;
  // True while a value has begun but its closing separator has not been met.
  bool ouverte = false;
  for (size_t i = 0; i < ATexte.size();) {
    char32_t c = LirePointDeCode(ATexte, i);
    if (c == AEchappement) {
      if (i >= ATexte.size()) throw Exception("Chaîne de caractères tronquée");
      // The character after an escape is taken literally, even a separator.
      AjouterPointDeCode(courante, LirePointDeCode(ATexte, i));
      ouverte = true;
    } else if (c == ASeparateur) {
      valeurs.push_back(std::move(courante));
      courante.clear();
      ouverte = false;
    } else {
      AjouterPointDeCode(courante, c);
      ouverte = true;
    }
  }
  // "a;b" is refused because b is never closed, while "a;b;" gives two values.
  if (ouverte) throw Exception("Chaîne de caractères tronquée");
  return valeurs;
}

std::string ChaineSelonEncodage(std::string_view ATexte, TypeEncodage AEncodage) {
  return DecoderTexte(EncoderTexte(ATexte, AEncodage), AEncodage);
}

bool ContientCaracteresNonAscii(std::string_view ATexte) {
  // Where char is signed, bytes above 127 are negative and would fail the test without the cast.
  for (char c : ATexte)
    if (static_cast<unsigned char>(c) > 127) return true;
  return false;
}

std::string ChaineVersNomDeFichier(std::string_view ATexte) {
  // Encoding comes first so that whatever it produces also passes through the two filters. "a b:
  // c?" ends as "a_b_c".
  std::string resultat = ChaineSelonEncodage(ATexte, TypeEncodage::ASCII);
  ChaineRemplacerCaracteres(resultat, " ", "_");
  ChaineSupprimerCaracteres(resultat, "?*,\"~/\\<>:|");
  return resultat;
}

std::string ChaineSelonModeComparaison(std::string_view ATexte, uint32_t AMode) {
  // Modes other than 1 and 3 return the text unchanged.
  if (AMode == 1) return EnMinuscules(ATexte);
  // One character for one before the code page drops what it cannot hold.
  if (AMode == 3) return ChaineSelonEncodage(EnMinusculesSimples(ATexte), TypeEncodage::ASCII);
  return std::string(ATexte);
}

size_t DetecterEncodage(std::string_view AOctets, TypeEncodage& AEncodage,
                        TypeEncodage AParDefaut) {
  // Set beforehand so that the default stands unless DetecterPreambule writes another encoding.
  AEncodage = AParDefaut;
  return DetecterPreambule(AOctets, AEncodage);
}

}  // namespace calvane
