/*
 * Lists the HTTP server program's own options, keeps their live values and feeds both those values
 * and the defaults to the wrapper's base.
 */
#include "application/options/OptionsWrapperServeurHttp.h"

namespace calvane {

// A nested field such as imanuelsnathan.simuluerTimeOut keeps its dots and its exact spelling in
// the option name, since the name is the field path turned into text.
#define CALVANE_OPTION(Champ, Description)   \
  Option<TypeOptionsApplicationServeurHttp>( \
      #Champ, DeclOption(Description), [](auto& AOptions) -> auto& { return AOptions.Champ; })

std::vector<TDeclarationOption<TypeOptionsApplicationServeurHttp>>
DeclarationOptions<TypeOptionsApplicationServeurHttp>::Options() {
  return {
      CALVANE_OPTION(Debug, "active le mode de debug du serveur"),
      CALVANE_OPTION(FenetreDebug, "accès à la fenêtre de debug des espaces"),
      CALVANE_OPTION(imanuelsnathan.DesactiverIdNathan, "désactive l'identifiant de l'éditeur"),
      CALVANE_OPTION(imanuelsnathan.genererconflitsIDCalvane, "génère des conflits d'identifiants"),
      CALVANE_OPTION(imanuelsnathan.simuluerTimeOut, "simule un dépassement de délai"),
  };
}

TypeOptionsApplicationServeurHttp& OptionsApplicationServeurHttp() {
  static TypeOptionsApplicationServeurHttp options;
  return options;
}

TOptionsWrapperServeurHttp::TOptionsWrapperServeurHttp()
    : TOptionsWrapperRTTI(OptionsApplicationServeurHttp(), TypeOptionsApplicationServeurHttp{}) {}

#undef CALVANE_OPTION

}  // namespace calvane
