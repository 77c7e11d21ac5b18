#include "application/options/OptionsWrapperServeurHttp.h"

namespace calvane {

namespace {
using O = TypeOptionsApplicationServeurHttp;
#define CALVANE_OPTION(Champ, Description) \
  Option<O>(                               \
      #Champ, DeclOption(Description), [](auto& AOptions) -> auto& { return AOptions.Champ; })
}  // namespace

std::vector<TDeclarationOption<O>> DeclarationOptions<O>::Options() {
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
    : TOptionsWrapperRTTI(OptionsApplicationServeurHttp(), O{}) {}

}  // namespace calvane
