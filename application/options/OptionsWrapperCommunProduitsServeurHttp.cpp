/*
 * Describes the web space options as a list of name, description and accessor, and keeps the one
 * live set of them. A caller reads the live set through OptionsCommunProduitsServeurHttp(), while
 * the wrapper gives its base that same set together with a fresh one holding the defaults.
 */
#include "application/options/OptionsWrapperCommunProduitsServeurHttp.h"

namespace calvane {

// The field path serves twice: as text for the option's name and as code for its accessor.
// TelechargementClientPreconfigure.Url thus becomes that dotted name and
// AOptions.TelechargementClientPreconfigure.Url, so renaming a field renames the option.
#define CALVANE_OPTION(Champ, Description)      \
  Option<TypeOptionsCommunProduitsServeurHttp>( \
      #Champ, DeclOption(Description), [](auto& AOptions) -> auto& { return AOptions.Champ; })

std::vector<TDeclarationOption<TypeOptionsCommunProduitsServeurHttp>>
DeclarationOptions<TypeOptionsCommunProduitsServeurHttp>::Options() {
  return {
      CALVANE_OPTION(AccueilENT, "active la page d'accueil des ENT"),
      CALVANE_OPTION(AccueilENT_ChiffrerAttributPage, "chiffre l'attribut page de l'accueil ENT"),
      CALVANE_OPTION(PermettreUsurpationUrlClientCas, "permet d'usurper l'url du client CAS"),
      CALVANE_OPTION(ActiverChiffrementAES, "chiffre les échanges en AES"),
      CALVANE_OPTION(ActiverCompressionPourAES, "compresse les échanges chiffrés"),
      CALVANE_OPTION(ChiffrementNumeroRessource, "chiffre les numéros de ressource"),
      CALVANE_OPTION(ChiffrementNumeroRessourceParTable,
                     "chiffre les numéros de ressource par table"),
      CALVANE_OPTION(ActiverControleNavigateur, "contrôle le navigateur"),
      CALVANE_OPTION(ActiverServeurBrisquel,
                     "espaces sur le serveur du pack réseau au lieu du serveur HTTP"),
      CALVANE_OPTION(ActiverPolling, "active le polling"),
      CALVANE_OPTION(TelechargementClientPreconfigure.UrlSimulationActive,
                     "active l'url de simulation du client préconfiguré"),
      CALVANE_OPTION(TelechargementClientPreconfigure.Url,
                     "url de simulation du client préconfiguré (chemin /simulation)"),
      CALVANE_OPTION(DebugAlerteFinENTsansCAS, "debug de l'alerte de fin des ENT sans CAS"),
  };
}

TypeOptionsCommunProduitsServeurHttp& OptionsCommunProduitsServeurHttp() {
  // Built on the first call and alive until the program ends, so the references handed out stay
  // valid.
  static TypeOptionsCommunProduitsServeurHttp options;
  return options;
}

TOptionsWrapperCommunProduitsServeurHttp::TOptionsWrapperCommunProduitsServeurHttp()
    : TOptionsWrapperRTTI(OptionsCommunProduitsServeurHttp(),
                          TypeOptionsCommunProduitsServeurHttp{}) {}

#undef CALVANE_OPTION

}  // namespace calvane
