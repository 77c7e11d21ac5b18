#include "application/bases/ReglagesBasesServeur.h"

#include <algorithm>

#include "foundation/basestockee/OuvertureBase.h"
#include "foundation/basestockee/ReglagesChiffrementRuz.h"
#include "foundation/texte/Hexa.h"
#include "foundation/formatage/XmlUtilitaire.h"

namespace calvane {

namespace {

constexpr std::string_view KSectionReglagesBases = "PARAMETRESBASES";
constexpr std::string_view KCleChiffrementBases = "CLECHIFFREMENT";
constexpr std::string_view KVecteurChiffrementBases = "VECTEURCHIFFREMENT";
constexpr std::string_view KForcerConversionBases = "FORCERCONVERSION";
constexpr std::string_view KCorrigerFinLectureBases = "CORRIGERFINLECTURE";
constexpr std::string_view KVerifierFinLectureBases = "VERIFIERFINLECTURE";

// "1" on, any other text off; absent: AValeur unchanged.
void LireInterrupteurBases(const TNoeudXml& ASection, std::string_view ANom, bool& AValeur) {
  std::string texte;
  if (TXmlUtilitaire::GetNoeudTexte(texte, ASection, ANom)) AValeur = texte == "1";
}

}  // namespace

std::vector<std::string> AppliquerReglagesBasesServeur(
    IPersistanceParametresApplicatif& AParametres) {
  std::vector<std::string> refus;
  TNoeudXml section;
  int32_t version = 0;
  bool depuisDefauts = false;
  if (!AParametres.ChercherElement(KSectionReglagesBases, section, version, depuisDefauts) ||
      !section || depuisDefauts)
    return refus;

  std::string cle, vecteur;
  const bool avecCle = TXmlUtilitaire::GetNoeudTexte(cle, section, KCleChiffrementBases);
  const bool avecVecteur =
      TXmlUtilitaire::GetNoeudTexte(vecteur, section, KVecteurChiffrementBases);
  if (avecCle || avecVecteur) {
    TReglagesChiffrementRuz chiffrement = ReglagesChiffrementRuz();
    if (avecCle && avecVecteur &&
        HexaVersOctetsSansErreur(cle, chiffrement.Cle.data(), chiffrement.Cle.size()) &&
        HexaVersOctetsSansErreur(vecteur, chiffrement.VecteurInitialisation.data(),
                                 chiffrement.VecteurInitialisation.size()))
      DefinirReglagesChiffrementRuz(chiffrement);
    else
      refus.push_back(
          "Réglages des bases : clé et vecteur de chiffrement attendus ensemble, de 32 chiffres "
          "hexadécimaux ; ceux du programme restent en vigueur");
    std::fill(cle.begin(), cle.end(), '\0');
    std::fill(vecteur.begin(), vecteur.end(), '\0');
  }

  TReglagesBasesProgramme reglages = ReglagesBasesProgramme();
  LireInterrupteurBases(section, KForcerConversionBases, reglages.Ouverture.ForcerConversion);
  LireInterrupteurBases(section, KCorrigerFinLectureBases,
                        reglages.VerificationFinLecture.Corriger);
  LireInterrupteurBases(section, KVerifierFinLectureBases,
                        reglages.VerificationFinLecture.Verifier);
  DefinirReglagesBasesProgramme(reglages);
  return refus;
}

}  // namespace calvane
