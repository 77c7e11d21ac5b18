#include "foundation/texte/Chaine.h"

#include "foundation/erreurs/Exception.h"
#include "foundation/texte/Utf16.h"
#include "platform/texte/Casse.h"
#include "platform/texte/ComparaisonLocale.h"
#include "platform/texte/Utf.h"

namespace calvane {

namespace {

bool Contient(std::string_view ACaracteres, char32_t c) {
  for (size_t i = 0; i < ACaracteres.size();)
    if (LirePointDeCode(ACaracteres, i) == c) return true;
  return false;
}

}  // namespace

size_t DernierePositionCaractere(char32_t c, std::string_view s) {
  return DernierePositionSousChaine(PointDeCodeEnUtf8(c), s);
}

size_t DernierePositionSousChaine(std::string_view ASous, std::string_view s) {
  if (ASous.empty()) return 0;
  size_t p = s.rfind(ASous);
  return p == std::string_view::npos ? 0 : p + 1;
}

std::string ChaineCompleteeADroite(std::string_view s, size_t ALargeur) {
  std::string resultat(s);
  size_t longueur = static_cast<size_t>(LongueurUtf16(s));
  if (longueur < ALargeur) resultat.append(ALargeur - longueur, ' ');
  return resultat;
}

void ChaineSupprimerCaracteres(std::string& s, std::string_view ACaracteres) {
  ChaineRemplacerCaracteres(s, ACaracteres, "");
}

void ChaineRemplacerCaracteres(std::string& s, std::string_view ACaracteres,
                               std::string_view ARemplacement) {
  std::string resultat;
  resultat.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    size_t debut = i;
    char32_t c = LirePointDeCode(s, i);
    if (Contient(ACaracteres, c))
      resultat += ARemplacement;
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

void ChaineExtraireJusquA(std::string& s, char32_t c, std::string& ATete) {
  ChaineExtraireJusquASousChaine(s, PointDeCodeEnUtf8(c), ATete);
}

void ChaineExtraireJusquASousChaine(std::string& s, std::string_view ASous, std::string& ATete) {
  size_t p = ASous.empty() ? std::string::npos : s.find(ASous);
  if (p == std::string::npos) {
    ATete = std::move(s);
    s.clear();
    return;
  }
  ATete = s.substr(0, p);
  s.erase(0, p + ASous.size());
}

bool ChaineContientCaractere(char32_t c, std::string_view s) {
  return Contient(s, c);
}

void AjouterLigne(std::string& s, std::string_view ALigne) {
  AjouterAvecSeparateur(s, ALigne, "\r\n");
}

void AjouterAvecSeparateur(std::string& s, std::string_view ATexte, std::string_view ASeparateur) {
  if (!s.empty()) s += ASeparateur;
  s += ATexte;
}

std::vector<std::string> ChaineDecouper(std::string_view s, std::string_view ASeparateur,
                                        int AMaximum) {
  std::vector<std::string> parties;
  if (AMaximum == 0) return parties;
  size_t debut = 0;
  while (!ASeparateur.empty() &&
         (AMaximum < 0 || parties.size() + 1 < static_cast<size_t>(AMaximum))) {
    size_t p = s.find(ASeparateur, debut);
    if (p == std::string_view::npos) break;
    parties.emplace_back(s.substr(debut, p - debut));
    debut = p + ASeparateur.size();
  }
  parties.emplace_back(s.substr(debut));
  return parties;
}

std::string ChaineJoindre(std::string_view ASeparateur, const std::vector<std::string>& AParties) {
  std::string resultat;
  for (size_t i = 0; i < AParties.size(); ++i) {
    if (i > 0) resultat += ASeparateur;
    resultat += AParties[i];
  }
  return resultat;
}

std::string PremiereLettreMajuscule(std::string_view s) {
  if (s.empty()) return {};
  size_t i = 0;
  char32_t c = LirePointDeCode(s, i);
  return PointDeCodeEnUtf8(PointDeCodeEnMajuscule(c)) + std::string(s.substr(i));
}

int ComparerChainesSelon(std::string_view a, std::string_view b, uint32_t ADrapeaux) {
  return ComparerSelonLocale(a, b, ADrapeaux);
}

int ChainesEgalesSansCasseNiAccents(std::string_view a, std::string_view b) {
  return ComparerSelonLocale(a, b, kComparaisonIgnorerCasse | kComparaisonIgnorerAccents);
}

std::string ConcatenerAvecEchappement(const std::vector<std::string>& AValeurs,
                                      char32_t ASeparateur, char32_t AEchappement) {
  const std::string echappement = PointDeCodeEnUtf8(AEchappement);
  std::string resultat;
  for (const std::string& valeur : AValeurs) {
    for (size_t i = 0; i < valeur.size();) {
      size_t debut = i;
      char32_t c = LirePointDeCode(valeur, i);
      if (c == ASeparateur || c == AEchappement) resultat += echappement;
      resultat.append(valeur, debut, i - debut);
    }
    AjouterPointDeCode(resultat, ASeparateur);
  }
  return resultat;
}

std::vector<std::string> DecouperAvecEchappement(std::string_view ATexte, char32_t ASeparateur,
                                                 char32_t AEchappement) {
  std::vector<std::string> valeurs;
  std::string courante;
  bool ouverte = false;
  for (size_t i = 0; i < ATexte.size();) {
    char32_t c = LirePointDeCode(ATexte, i);
    if (c == AEchappement) {
      if (i >= ATexte.size()) throw Exception("Chaîne de caractères tronquée");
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
  if (ouverte) throw Exception("Chaîne de caractères tronquée");
  return valeurs;
}

std::string ChaineSelonEncodage(std::string_view s, TypeEncodage AEncodage) {
  return DecoderTexte(EncoderTexte(s, AEncodage), AEncodage);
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

std::string ChaineSelonModeComparaison(std::string_view s, uint32_t AMode) {
  if (AMode == 1) return EnMinuscules(s);
  // One character for one before the code page drops what it cannot hold.
  if (AMode == 3) return ChaineSelonEncodage(EnMinusculesSimples(s), TypeEncodage::ASCII);
  return std::string(s);
}

size_t DetecterEncodage(std::string_view AOctets, TypeEncodage& AEncodage,
                        TypeEncodage AParDefaut) {
  AEncodage = AParDefaut;
  return DetecterPreambule(AOctets, AEncodage);
}

}  // namespace calvane
