/*
 * Stores the update settings as attributes of a single XML element and reads them back. Writing
 * reuses the element if the parent already has one, so repeated saves do not pile up copies.
 * Reading is strict: each attribute must be present and convert entirely, or EConvertError is
 * raised.
 */
#include "shared/administration/Type_ParamClientSvcMaj.h"

#include <charconv>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/texte/Casse.h"

namespace calvane {

namespace {

constexpr const char* KElement = "TypeParamClientSvcMajV1";

TNoeudXml Element(const TNoeudXml& APere) {
  // Only direct children are searched, and the first match wins; an empty node means none was
  // found.
  for (TNoeudXml fils = APere.PremierFils(); fils; fils = fils.Suivant())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == KElement) return fils;
  return {};
}

std::string Attribut(const TNoeudXml& AElement, const char* ANom) {
  // Tells a missing attribute from an empty one, which passes here and is refused by the
  // conversion.
  if (!AElement.AttributPresent(ANom))
    throw EConvertError(std::string("attribut ") + ANom + " absent");
  return AElement.Attribut(ANom);
}

int32_t EntierStrictParametre(const std::string& ATexte) {
  int32_t valeur = 0;
  const char* debut = ATexte.data();
  // std::from_chars accepts a leading '-' but not '+', so the plus sign is skipped by hand.
  if (!ATexte.empty() && ATexte[0] == '+') ++debut;
  const auto [fin, erreur] = std::from_chars(debut, ATexte.data() + ATexte.size(), valeur);
  // The whole text must be consumed: "+15" gives 15, while "15 ", "+" and a number beyond 32 bits
  // raise.
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    throw EConvertError("'" + ATexte + "' n'est pas une valeur entière correcte");
  return valeur;
}

// A number (0 false) or "True"/"False".
bool BooleenStrictParametre(const std::string& ATexte) {
  const std::string minuscules = EnMinuscules(ATexte);
  if (minuscules == "true") return true;
  if (minuscules == "false") return false;
  try {
    return EntierStrictParametre(ATexte) != 0;
  } catch (const EConvertError&) {
    // Replaces the integer message, so that the error speaks of the boolean that was expected.
    throw EConvertError("'" + ATexte + "' n'est pas une valeur booléenne correcte");
  }
}

const char* Booleen(bool AValeur) {
  // True is written as -1, which BooleenStrictParametre reads back as true like any non-zero
  // number.
  return AValeur ? "-1" : "0";
}

}  // namespace

void SerialiserDansXml(const TypeParamClientSvcMaj& AParametres, TNoeudXml ANoeudPere) {
  TNoeudXml element = Element(ANoeudPere);
  if (!element) {
    element = ANoeudPere.CreerElement(KElement);
    ANoeudPere.AjouterFils(element);
  }
  element.SetAttribut("MajAutomatique",
                      Booleen(AParametres.OptionsMaj.Contient(osmMajAutomatique)));
  element.SetAttribut("MajHeureFixe", Booleen(AParametres.OptionsMaj.Contient(osmMajHeureFixe)));
  element.SetAttribut("MajDerniereVersion",
                      Booleen(AParametres.OptionsMaj.Contient(osmDerniereVersion)));
  // The time is written as plain minutes: 150 stands for 02:30.
  element.SetAttribut("HeureMaj", std::to_string(AParametres.HeureMaj));
  element.SetAttribut("MajDemarrage", Booleen(AParametres.MajDemarrage));
}

bool DeserialiserDepuisXml(const TNoeudXml& ANoeudPere, TypeParamClientSvcMaj& AParametres) {
  const TNoeudXml element = Element(ANoeudPere);
  if (!element) return false;
  // Options are cleared first, since the lines below only add to the set. Fields are filled as
  // attributes are read, so if one raises, AParametres already holds the earlier ones.
  AParametres.OptionsMaj = {};
  if (BooleenStrictParametre(Attribut(element, "MajAutomatique")))
    AParametres.OptionsMaj.Inclure(osmMajAutomatique);
  if (BooleenStrictParametre(Attribut(element, "MajHeureFixe")))
    AParametres.OptionsMaj.Inclure(osmMajHeureFixe);
  if (BooleenStrictParametre(Attribut(element, "MajDerniereVersion")))
    AParametres.OptionsMaj.Inclure(osmDerniereVersion);
  AParametres.HeureMaj = EntierStrictParametre(Attribut(element, "HeureMaj"));
  AParametres.MajDemarrage = BooleenStrictParametre(Attribut(element, "MajDemarrage"));
  return true;
}

}  // namespace calvane
