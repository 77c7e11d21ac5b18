#include "application/options/OptionsWrapperImpressionCALVANE.h"

namespace calvane {

namespace {
using O = TypeOptionsApplicationImpression;
#define CALVANE_OPTION(Champ, Description) \
  Option<O>(                               \
      #Champ, DeclOption(Description), [](auto& AOptions) -> auto& { return AOptions.Champ; })
}  // namespace

std::vector<TDeclarationOption<O>> DeclarationOptions<O>::Options() {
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
  static TypeOptionsApplicationImpression options;
  return options;
}

TOptionsWrapperImpressionCALVANE::TOptionsWrapperImpressionCALVANE()
    : TOptionsWrapperRTTI(OptionsApplicationImpression(), O{}) {}

}  // namespace calvane
