/*
 * Turns the hosted-installation parameters into one line of text and back. EnChaine writes five
 * values in a fixed order, a marker, the action's name, the GUID, the listening address and the
 * port, each closed by a semicolon. DepuisChaine undoes the escaping first, then checks the number
 * of values, the marker and the action before filling the structure. The two must change together,
 * since the position of a value is all that identifies it.
 */
#include "application/administration/Type_ParamInstallationHebergee.h"

#include <algorithm>
#include <array>
#include <vector>

#include "foundation/texte/ChaineRessource.h"
#include "platform/erreurs/Exception.h"
#include "platform/processus/Processus.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSChaineTronquee{"Type_ParamInstallationHebergee_SChaineTronquee", 64000,
                                            "Chaîne de caractères tronquée"};
constexpr TChaineRessource kSParametreIncorrect{
    "Type_ParamInstallationHebergee_SParametreIncorrect", 64001, "Paramètre incorrect"};

constexpr std::string_view KMarqueur = "CIHB1";
// The position of a name is the numeric value of its action, and both directions rely on it. The
// order must therefore follow the enumeration, and a new action needs its name here.
constexpr std::array<std::string_view, 3> KNomsActions = {"GAIH_Aucune", "GAIH_Installation",
                                                          "GAIH_Desinstallation"};

void AjouterValeur(std::string& ATexte, std::string_view AValeur) {
  for (const char c : AValeur) {
    // Separators and backslashes inside a value are escaped, so "a;b" is written as "a\;b;" and
    // reads back as one value.
    if (c == ';' || c == '\\') ATexte += '\\';
    ATexte += c;
  }
  ATexte += ';';
}

}  // namespace

bool operator==(const TypeConfigInstallationServiceNT& A1,
                const TypeConfigInstallationServiceNT& A2) {
  return A1.Action == A2.Action && A1.GUID == A2.GUID;
}

bool operator==(const TypeConfigAdministrationDistance& A1,
                const TypeConfigAdministrationDistance& A2) {
  return A1.AdresseEcoute == A2.AdresseEcoute && A1.PortEcoute == A2.PortEcoute;
}

std::string TypeParamInstallationHebergee::EnChaine() const {
  std::string texte;
  AjouterValeur(texte, KMarqueur);
  const auto action = static_cast<size_t>(ConfigInstallationServiceNT.Action);
  // An action without a name is written as an empty value, so the text keeps its five values but
  // DepuisChaine will refuse it.
  AjouterValeur(texte, action < KNomsActions.size() ? KNomsActions[action] : "");
  AjouterValeur(texte, ConfigInstallationServiceNT.GUID);
  AjouterValeur(texte, ConfigAdministrationDistance.AdresseEcoute);
  AjouterValeur(texte, ConfigAdministrationDistance.PortEcoute);
  return texte;
}

TypeParamInstallationHebergee TypeParamInstallationHebergee::DepuisChaine(std::string_view ATexte) {
  std::vector<std::string> valeurs;
  std::string courante;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char c = ATexte[i];
    if (c == '\\') {
      // A backslash announces one more character, so finding it at the very end means that the
      // text was cut.
      if (i + 1 == ATexte.size()) throw Exception(ChaineRessource(kSChaineTronquee));
      courante += ATexte[++i];
    } else if (c == ';') {
      valeurs.push_back(std::move(courante));
      // A moved-from string is valid but its content is unspecified, so it is emptied before the
      // next value starts.
      courante.clear();
    } else {
      courante += c;
    }
  }
  // Every value ends with a semicolon, so leftover characters show a cut text:
  // "CIHB1;GAIH_Aucune;;;80" stops here because its last value is not closed.
  if (!courante.empty()) throw Exception(ChaineRessource(kSChaineTronquee));
  // A cut falling just after a semicolon leaves nothing over and is caught by the count:
  // "CIHB1;GAIH_Aucune;;;" gives 4 values. With one more semicolon there are 5, the last three
  // empty, and the text is accepted.
  if (valeurs.size() != 5 || valeurs[0] != KMarqueur)
    throw Exception(ChaineRessource(kSParametreIncorrect));
  TypeParamInstallationHebergee param;
  // An action outside the enumeration is refused, never taken for one of its values.
  const auto action = std::ranges::find(KNomsActions, valeurs[1]);
  if (action == KNomsActions.end()) throw Exception(ChaineRessource(kSParametreIncorrect));
  // The position found becomes the action again: "GAIH_Installation" is at index 1, so the value 1
  // is converted.
  param.ConfigInstallationServiceNT.Action =
      static_cast<TypeGenreActionInstallationHebergee>(action - KNomsActions.begin());
  param.ConfigInstallationServiceNT.GUID = valeurs[2];
  param.ConfigAdministrationDistance.AdresseEcoute = valeurs[3];
  param.ConfigAdministrationDistance.PortEcoute = valeurs[4];
  return param;
}

bool EstMembreAdministrateurs() {
  return EstAdministrateurSysteme();
}

void EnregistrerType_ParamInstallationHebergee() {
  static constexpr TChaineRessource kChaines[] = {kSChaineTronquee, kSParametreIncorrect};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
