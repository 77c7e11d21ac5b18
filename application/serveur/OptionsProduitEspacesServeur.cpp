/*
 * Answers product options by name, reading the option objects at the moment of the question so
 * that no value is cached here. Switches come from a table of names and from two separate option
 * objects, while text settings have their own method.
 */
#include "application/serveur/OptionsProduitEspacesServeur.h"

#include <string_view>
#include <utility>

#include "application/options/OptionsWrapperCALVANE.h"
#include "application/options/OptionsWrapperCommunProduitsServeurHttp.h"
#include "application/options/OptionsWrapperServeurHttp.h"

namespace calvane {

bool TOptionsProduitEspacesServeur::Option(const std::string& ANom) {
  using T = TypeOptionsCommunProduitsServeurHttp;
  // Each entry pairs a name with a pointer to a bool member, not with a value, so the table can be
  // constant while the options change. "ActiverPolling" selects T::ActiverPolling, which is then
  // read from the current options. A new common switch needs only a new entry.
  static constexpr std::pair<std::string_view, bool T::*> kOptions[] = {
      {"AccueilENT", &T::AccueilENT},
      {"AccueilENT_ChiffrerAttributPage", &T::AccueilENT_ChiffrerAttributPage},
      {"PermettreUsurpationUrlClientCas", &T::PermettreUsurpationUrlClientCas},
      {"ActiverChiffrementAES", &T::ActiverChiffrementAES},
      {"ActiverCompressionPourAES", &T::ActiverCompressionPourAES},
      {"ChiffrementNumeroRessource", &T::ChiffrementNumeroRessource},
      {"ChiffrementNumeroRessourceParTable", &T::ChiffrementNumeroRessourceParTable},
      {"ActiverControleNavigateur", &T::ActiverControleNavigateur},
      {"ActiverServeurBrisquel", &T::ActiverServeurBrisquel},
      {"ActiverPolling", &T::ActiverPolling},
      {"DebugAlerteFinENTsansCAS", &T::DebugAlerteFinENTsansCAS},
  };
  // Names are compared exactly, case included, so "activerpolling" matches nothing and falls
  // through to false.
  for (const auto& [nom, champ] : kOptions)
    if (nom == ANom) return OptionsCommunProduitsServeurHttp().*champ;
  // The quiz results' feelings are an option of the application's own.
  if (ANom == "ResultatsQCMRessentiAvecEtoiles")
    return OptionsApplication().ResultatsQCMRessentiAvecEtoiles;
  // The server program's own debug switch, which the page shows.
  if (ANom == "Debug") return OptionsApplicationServeurHttp().Debug;
  return false;
}

std::string TOptionsProduitEspacesServeur::Reglage(const std::string& ANom) {
  // Who may open the page's debugging window, as its number.
  if (ANom == "FenetreDebug")
    return std::to_string(static_cast<uint32_t>(OptionsApplicationServeurHttp().FenetreDebug));
  // An unknown name gives an empty text, not an error.
  return {};
}

}  // namespace calvane
