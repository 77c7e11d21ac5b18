/*
 * Composes a person's name in a requested layout. NomSelonModeNomEtPrenom hands the mode to
 * NomBrut, which assembles the parts with the joining helpers, then trims what comes back. NomBrut
 * calls itself for layouts that add a civility to another layout or fall back to the single first
 * name. Initials and formatted first names are worked out on code points rather than bytes, so
 * that an accented letter is never cut.
 */
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

#include <vector>

#include "platform/texte/Casse.h"
#include "platform/texte/Utf.h"

namespace calvane {

namespace {

// LirePointDeCode moves the position forward itself, which is why the loop has no increment.
std::vector<char32_t> PointsDeCodeVisu(std::string_view ATexte) {
  std::vector<char32_t> points;
  for (size_t position = 0; position < ATexte.size();)
    points.push_back(LirePointDeCode(ATexte, position));
  return points;
}

// X, then one space and Y when Y is not empty.
std::string JoindreVisu(std::string_view AX, std::string_view AY) {
  std::string texte(AX);
  if (!AY.empty()) {
    texte += ' ';
    texte += AY;
  }
  return texte;
}

// T prefixed by the civility and one space when there is a civility.
std::string AvecCiviliteVisu(std::string_view ACivilite, std::string_view ATexte) {
  if (ACivilite.empty()) return std::string(ATexte);
  std::string texte(ACivilite);
  texte += ' ';
  texte += ATexte;
  return texte;
}

// trim(X + " " + Y): the space is always put, then the whole trimmed.
std::string JoindreEtNettoyerVisu(std::string_view AX, std::string_view AY) {
  std::string texte(AX);
  texte += ' ';
  texte += AY;
  return std::string(SansBlancsVisu(texte));
}

// An empty text would give a lone dot, so callers test the first name before calling.
std::string InitialePointVisu(std::string_view ATexte) {
  return InitialeVisu(ATexte) + ".";
}

// Joins from the last pair outwards and trims at each step, so an empty part leaves no double
// space: with Prenom2 empty, Jean and Paul still give "Jean Paul" after the name.
std::string NomEtPrenomsSansCivilite(const TypeNomIndividu& AIndividu) {
  return JoindreEtNettoyerVisu(
      AIndividu.Nom,
      JoindreEtNettoyerVisu(AIndividu.Prenom,
                            JoindreEtNettoyerVisu(AIndividu.Prenom2, AIndividu.Prenom3)));
}

// The result may keep outer blanks: a civility with an empty name ends in a space, which the
// caller trims.
std::string NomBrut(const TypeNomIndividu& AIndividu, int32_t AMode) {
  const TypeNomIndividu& p = AIndividu;
  const bool trois = p.AvecTroisPrenoms;
  switch (AMode) {
    case MNP_Nom:
      return std::string(p.Nom);
    case MNP_Civ_Nom:
      return AvecCiviliteVisu(p.Civilite, p.Nom);
    case MNP_Prenom:
    case MNP_1er_Prenom:
      return std::string(p.Prenom);
    case MNP_Nom_Prenom:
      return JoindreVisu(p.Nom, p.Prenom);
    case MNP_Civ_Nom_Prenom:
      return AvecCiviliteVisu(p.Civilite, NomBrut(p, MNP_Nom_Prenom));
    case MNP_Nom_IPrenom:
      return p.Prenom.empty() ? std::string(p.Nom)
                              : std::string(p.Nom) + " " + InitialePointVisu(p.Prenom);
    case MNP_Civ_Nom_IPrenom:
      return AvecCiviliteVisu(p.Civilite, NomBrut(p, MNP_Nom_IPrenom));
    case MNP_INom_IPrenom: {
      std::string texte = InitialeVisu(p.Nom) + InitialeVisu(p.Prenom);
      // Counts code points, not bytes: a lone É takes two bytes in UTF-8 and still gets its dot,
      // while two initials such as JP get none.
      if (PointsDeCodeVisu(texte).size() == 1) texte += '.';
      return texte;
    }
    case MNP_IPrenom_Nom:
      return p.Prenom.empty() ? std::string(p.Nom)
                              : JoindreVisu(InitialePointVisu(p.Prenom), p.Nom);
    case MNP_Civ_IPrenom_Nom:
      return AvecCiviliteVisu(p.Civilite, NomBrut(p, MNP_IPrenom_Nom));
    case MNP_Prenom_Nom:
      return JoindreVisu(p.Prenom, p.Nom);
    case MNP_Civ_Prenom_Nom:
      return AvecCiviliteVisu(p.Civilite, NomBrut(p, MNP_Prenom_Nom));
    case MNP_2eme_Prenom:
      // The flag decides, not the content: without it a filled Prenom2 is ignored.
      return trois ? std::string(p.Prenom2) : std::string();
    case MNP_3eme_Prenom:
      return trois ? std::string(p.Prenom3) : std::string();
    case MNP_Prenoms:
      return trois ? JoindreEtNettoyerVisu(p.Prenom, JoindreEtNettoyerVisu(p.Prenom2, p.Prenom3))
                   : std::string(p.Prenom);
    case MNP_Nom_Prenoms:
      return trois ? NomEtPrenomsSansCivilite(p) : NomBrut(p, MNP_Nom_Prenom);
    case MNP_Civ_Nom_Prenoms:
      return AvecCiviliteVisu(p.Civilite,
                              trois ? NomEtPrenomsSansCivilite(p) : NomBrut(p, MNP_Nom_Prenom));
    case MNP_Nom_PremierPrenomFormatte:
      if (!trois) return NomBrut(p, MNP_Nom_Prenom);
      return p.Prenom.empty() ? std::string(p.Nom)
                              : std::string(p.Nom) + " " + PrenomFormatte(p.Prenom);
    case MNP_PremierPrenomFormatte_Nom:
      if (!trois) return NomBrut(p, MNP_Prenom_Nom);
      return p.Prenom.empty() ? std::string(p.Nom)
                              : PrenomFormatte(p.Prenom) + " " + std::string(p.Nom);
    case MNP_1er_PrenomFormatte: {
      if (!trois) return std::string(p.Prenom);
      // Trimmed before the cut, because a leading space would otherwise leave nothing. Without an
      // inner space find gives npos and substr keeps the whole text. The case stays as written,
      // unlike in PrenomFormatte.
      const std::string_view prenom = SansBlancsVisu(p.Prenom);
      return std::string(prenom.substr(0, prenom.find(' ')));
    }
    default:
      return {};
  }
}

}  // namespace

// The view returned points into the characters of ATexte and must not outlive them. The unsigned
// casts matter where char is signed: UTF-8 bytes from 0x80 up would compare as negative and be
// trimmed as blanks.
std::string_view SansBlancsVisu(std::string_view ATexte) {
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && static_cast<unsigned char>(ATexte[debut]) <= 0x20) ++debut;
  while (fin > debut && static_cast<unsigned char>(ATexte[fin - 1]) <= 0x20) --fin;
  return ATexte.substr(debut, fin - debut);
}

std::string InitialeVisu(std::string_view ATexte) {
  if (ATexte.empty()) return {};
  size_t position = 0;
  const char32_t premier = LirePointDeCode(ATexte, position);
  return EnMajuscules(PointDeCodeEnUtf8(premier));
}

std::string PrenomFormatte(std::string_view APrenom) {
  // One code point of the lower-case text per code point of the first name.
  const std::vector<char32_t> prenom = PointsDeCodeVisu(APrenom);
  std::vector<char32_t> minuscules;
  minuscules.reserve(prenom.size());
  for (char32_t point : prenom) {
    const std::vector<char32_t> bas =
        PointsDeCodeVisu(EnMinusculesSimples(PointDeCodeEnUtf8(point)));
    // Keeping just the first code point, or the original when there is none, holds both vectors at
    // the same length, so the loop below can read them with one index.
    minuscules.push_back(bas.empty() ? point : bas.front());
  }
  std::string texte;
  for (size_t k = 0; k < minuscules.size(); ++k) {
    // Index 3 is the fourth character, so an earlier space does not end the text: "AN LOU" gives
    // "An lou", while "JEAN PAUL" stops at index 4 and gives "Jean".
    if (k >= 3 && minuscules[k] == U' ') break;
    // Testing k == 0 first keeps k - 1 from wrapping around. The letter is copied, not raised to
    // upper case: "jean-PIERRE" gives "jean-Pierre".
    if (k == 0 || minuscules[k - 1] == U'-')
      AjouterPointDeCode(texte, prenom[k]);
    else
      AjouterPointDeCode(texte, minuscules[k]);
  }
  return texte;
}

std::string NomSelonModeNomEtPrenom(const TypeNomIndividu& AIndividu, int32_t AMode) {
  // The trimmed view points into the temporary string from NomBrut, so it is copied before that
  // temporary ends with the statement.
  return std::string(SansBlancsVisu(NomBrut(AIndividu, AMode)));
}

}  // namespace calvane
