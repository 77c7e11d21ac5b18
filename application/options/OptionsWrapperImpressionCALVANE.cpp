/*
 * Builds the option list of the printing switches, holds their live values in a function-local
 * static and hands both those values and a default-built set to the wrapper's base.
 */
#include "application/options/OptionsWrapperImpressionCALVANE.h"

namespace calvane {

// The accessor is generic and returns auto&, so it yields the field itself, const when the options
// are const; plain auto would return a copy and lose a write.
#define CALVANE_OPTION(Champ, Description)  \
  Option<TypeOptionsApplicationImpression>( \
      #Champ, DeclOption(Description), [](auto& AOptions) -> auto& { return AOptions.Champ; })

std::vector<TDeclarationOption<TypeOptionsApplicationImpression>>
DeclarationOptions<TypeOptionsApplicationImpression>::Options() {
  return {
      CALVANE_OPTION(TraceCadre, "trace les cadres imprimés"),
      CALVANE_OPTION(ExportICal, "active l'export iCal"),
      CALVANE_OPTION(AvecLoginMDP, "imprime les identifiants et mots de passe"),
      CALVANE_OPTION(Parametres.InfosLecture, "informations de lecture des paramètres"),
      CALVANE_OPTION(Parametres.Reinitialisation, "réinitialise les paramètres d'impression"),
      CALVANE_OPTION(NouveauPublipostage, "active le nouveau publipostage"),
      CALVANE_OPTION(ImpCdtAvecChromium, "imprime le cahier de textes avec Chromium"),
      CALVANE_OPTION(ActiverExportLSL, "active l'export LSL"),
  };
}

TypeOptionsApplicationImpression& OptionsApplicationImpression() {
  // The first call creates it, whatever the order in which other statics start.
  static TypeOptionsApplicationImpression options;
  return options;
}

TOptionsWrapperImpressionCALVANE::TOptionsWrapperImpressionCALVANE()
    : TOptionsWrapperRTTI(OptionsApplicationImpression(), TypeOptionsApplicationImpression{}) {}

#undef CALVANE_OPTION

}  // namespace calvane
