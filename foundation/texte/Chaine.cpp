#include "foundation/texte/Chaine.h"

#include "foundation/erreurs/Exception.h"
#include "foundation/texte/Utf16.h"
#include "platform/texte/Casse.h"
#include "platform/texte/ComparaisonLocale.h"
#include "platform/texte/Utf.h"

namespace calvane {

namespace {

bool Contient(std::string_view aCaracteres, char32_t c) {
  for (size_t i = 0; i < aCaracteres.size();)
    if (LirePointDeCode(aCaracteres, i) == c) return true;
  return false;
}

}  // namespace

size_t DernierePositionCaractere(char32_t c, std::string_view s) {
  return DernierePositionSousChaine(PointDeCodeEnUtf8(c), s);
}

size_t DernierePositionSousChaine(std::string_view aSous, std::string_view s) {
  if (aSous.empty()) return 0;
  size_t p = s.rfind(aSous);
  return p == std::string_view::npos ? 0 : p + 1;
}

std::string ChaineCompleteeADroite(std::string_view s, size_t aLargeur) {
  std::string resultat(s);
  size_t longueur = static_cast<size_t>(LongueurUtf16(s));
  if (longueur < aLargeur) resultat.append(aLargeur - longueur, ' ');
  return resultat;
}

void ChaineSupprimerCaracteres(std::string& s, std::string_view aCaracteres) {
  ChaineRemplacerCaracteres(s, aCaracteres, "");
}

void ChaineRemplacerCaracteres(std::string& s, std::string_view aCaracteres,
                               std::string_view aRemplacement) {
  std::string resultat;
  resultat.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    size_t debut = i;
    char32_t c = LirePointDeCode(s, i);
    if (Contient(aCaracteres, c))
      resultat += aRemplacement;
    else
      resultat.append(s, debut, i - debut);
  }
  s = std::move(resultat);
}

void ChaineRemplir(std::string& s, char32_t c) {
  std::string unite = PointDeCodeEnUtf8(c);
  std::string resultat;
  for (int32_t n = LongueurUtf16(s); n > 0; --n) resultat += unite;
  s = std::move(resultat);
}

void ChaineExtraireJusquA(std::string& s, char32_t c, std::string& aTete) {
  ChaineExtraireJusquASousChaine(s, PointDeCodeEnUtf8(c), aTete);
}

void ChaineExtraireJusquASousChaine(std::string& s, std::string_view aSous, std::string& aTete) {
  size_t p = aSous.empty() ? std::string::npos : s.find(aSous);
  if (p == std::string::npos) {
    aTete = std::move(s);
    s.clear();
    return;
  }
  aTete = s.substr(0, p);
  s.erase(0, p + aSous.size());
}

bool ChaineContientCaractere(char32_t c, std::string_view s) {
  return Contient(s, c);
}

void AjouterLigne(std::string& s, std::string_view aLigne) {
  AjouterAvecSeparateur(s, aLigne, "\r\n");
}

void AjouterAvecSeparateur(std::string& s, std::string_view aTexte, std::string_view aSeparateur) {
  if (!s.empty()) s += aSeparateur;
  s += aTexte;
}

std::vector<std::string> ChaineDecouper(std::string_view s, std::string_view aSeparateur,
                                        int aMaximum) {
  std::vector<std::string> parties;
  if (aMaximum == 0) return parties;
  size_t debut = 0;
  while (!aSeparateur.empty() &&
         (aMaximum < 0 || parties.size() + 1 < static_cast<size_t>(aMaximum))) {
    size_t p = s.find(aSeparateur, debut);
    if (p == std::string_view::npos) break;
    parties.emplace_back(s.substr(debut, p - debut));
    debut = p + aSeparateur.size();
  }
  parties.emplace_back(s.substr(debut));
  return parties;
}

std::string ChaineJoindre(std::string_view aSeparateur, const std::vector<std::string>& aParties) {
  std::string resultat;
  for (size_t i = 0; i < aParties.size(); ++i) {
    if (i > 0) resultat += aSeparateur;
    resultat += aParties[i];
  }
  return resultat;
}

std::string PremiereLettreMajuscule(std::string_view s) {
  if (s.empty()) return {};
  size_t i = 0;
  char32_t c = LirePointDeCode(s, i);
  return PointDeCodeEnUtf8(PointDeCodeEnMajuscule(c)) + std::string(s.substr(i));
}

int ComparerChainesSelon(std::string_view a, std::string_view b, uint32_t aDrapeaux) {
  return ComparerSelonLocale(a, b, aDrapeaux);
}

int ChainesEgalesSansCasseNiAccents(std::string_view a, std::string_view b) {
  return ComparerSelonLocale(a, b, kComparaisonIgnorerCasse | kComparaisonIgnorerAccents);
}

std::string ConcatenerAvecEchappement(const std::vector<std::string>& aValeurs,
                                      char32_t aSeparateur, char32_t aEchappement) {
  const std::string echappement = PointDeCodeEnUtf8(aEchappement);
  std::string resultat;
  for (const std::string& valeur : aValeurs) {
    for (size_t i = 0; i < valeur.size();) {
      size_t debut = i;
      char32_t c = LirePointDeCode(valeur, i);
      if (c == aSeparateur || c == aEchappement) resultat += echappement;
      resultat.append(valeur, debut, i - debut);
    }
    AjouterPointDeCode(resultat, aSeparateur);
  }
  return resultat;
}

std::vector<std::string> DecouperAvecEchappement(std::string_view aTexte, char32_t aSeparateur,
                                                 char32_t aEchappement) {
  std::vector<std::string> valeurs;
  std::string courante;
  bool ouverte = false;
  for (size_t i = 0; i < aTexte.size();) {
    char32_t c = LirePointDeCode(aTexte, i);
    if (c == aEchappement) {
      if (i >= aTexte.size()) throw Exception("Chaîne de caractères tronquée");
      AjouterPointDeCode(courante, LirePointDeCode(aTexte, i));
      ouverte = true;
    } else if (c == aSeparateur) {
      valeurs.push_back(std::move(courante));
      courante.clear();
      ouverte = false;
    } else {
      AjouterPointDeCode(courante, c);
      ouverte = true;
    }
  }
  if (ouverte) throw Exception("Chaîne de caractères tronquée");
  return valeurs;
}

std::string ChaineSelonEncodage(std::string_view s, TypeEncodage aEncodage) {
  return DecoderTexte(EncoderTexte(s, aEncodage), aEncodage);
}

bool ContientCaracteresNonAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) > 127) return true;
  return false;
}

std::string ChaineVersNomDeFichier(std::string_view s) {
  std::string resultat = ChaineSelonEncodage(s, TypeEncodage::ASCII);
  ChaineRemplacerCaracteres(resultat, " ", "_");
  ChaineSupprimerCaracteres(resultat, "?*,\"~/\\<>:|");
  return resultat;
}

std::string ChaineSelonModeComparaison(std::string_view s, uint32_t aMode) {
  if (aMode == 1) return EnMinuscules(s);
  // One character for one before the code page drops what it cannot hold.
  if (aMode == 3) return ChaineSelonEncodage(EnMinusculesSimples(s), TypeEncodage::ASCII);
  return std::string(s);
}

size_t DetecterEncodage(std::string_view aOctets, TypeEncodage& aEncodage,
                        TypeEncodage aParDefaut) {
  aEncodage = aParDefaut;
  return DetecterPreambule(aOctets, aEncodage);
}

}  // namespace calvane
