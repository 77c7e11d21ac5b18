/*
 * Turns the query text of a calendar link into the options of an export. Pairs are cut out of one
 * working copy, one after another, so "param" has to be taken and its decoded text appended before
 * the other names are looked up. Numbers that are missing or malformed come out as 0 rather than
 * as an error, and an empty week set is widened to weeks 1 to 52.
 */
#include "web/ical/ParametresLienCalendrier.h"

#include <cctype>
#include <charconv>

#include "foundation/formatage/HttpChaine.h"
#include "http/chaines/EchappementUrl.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "sessions/cryptage/CryptageInternet.h"

namespace calvane {

namespace {

// The whole text as a decimal integer, 0 otherwise.
int32_t EntierOuZero(const std::string& ATexte) {
  int32_t valeur = 0;
  const char* fin = ATexte.data() + ATexte.size();
  // from_chars skips no blanks and takes no plus sign, so "12" gives 12 while "+12", " 12", "12a",
  // an empty text and 3000000000 (too large for 32 bits) give 0.
  const auto [position, erreur] = std::from_chars(ATexte.data(), fin, valeur);
  return erreur == std::errc() && position == fin ? valeur : 0;
}

}  // namespace

// Changes the caller's text: with "fh" asked of "?fh=1&d=3", the value is "1" and "fh=1&" is
// erased, which leaves "?d=3" ready for the next lookup.
std::string ExtraireParametreRequete(const std::string& ANom, std::string& ATexte, bool ADecoder) {
  size_t debut = ATexte.find("?" + ANom + "=");
  if (debut == std::string::npos) debut = ATexte.find("&" + ANom + "=");
  if (debut == std::string::npos) return {};
  // The 2 stands for the separator before the name and the "=" after it.
  const size_t debutValeur = debut + ANom.size() + 2;
  size_t fin = ATexte.find('&', debutValeur);
  if (fin == std::string::npos) fin = ATexte.size();
  std::string valeur = ATexte.substr(debutValeur, fin - debutValeur);
  // The separator before the pair stays when another pair follows, so that "?" still opens
  // the rest.
  if (fin < ATexte.size())
    ATexte.erase(debut + 1, fin - debut);
  else
    ATexte.erase(debut);
  return ADecoder ? DecoderUrl(valeur) : valeur;
}

TypeParametresLienCalendrier LireParametresLienCalendrier(std::string AChaineParametres) {
  if (!AChaineParametres.empty() && AChaineParametres.front() != '?')
    AChaineParametres.insert(0, "?");
  std::string param = ExtraireParametreRequete("param", AChaineParametres, true);
  // Hex digits typed in either case reach the decoder in the same form.
  for (char& c : param) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (!param.empty() && param.size() <= KLongueurMaxParamCalendrier) {
    const std::string suite = TCryptageInternet::CodageHexadecimalToString(param);
    if (!suite.empty()) AChaineParametres += "?" + suite;
  }
  TypeParametresLienCalendrier parametres;
  parametres.FuseauHoraire = EntierOuZero(ExtraireParametreRequete("fh", AChaineParametres, true));
  parametres.Domaine = THttpChaine::StringCourteToTypeDomaine(
      ExtraireParametreRequete("d", AChaineParametres, true));
  if (parametres.Domaine.EstVide()) parametres.Domaine.AjouterIntervalle(1, 52);
  parametres.Objet = static_cast<uint8_t>(
      EntierOuZero(ExtraireParametreRequete("o", AChaineParametres, true)) & 0xFF);
  return parametres;
}

}  // namespace calvane
