#include "application/options/OptionsWrapperCommunProduitsFichiersInternet.h"

namespace calvane {

#define CALVANE_OPTION(Champ, Description)           \
  Option<TypeOptionsCommunProduitsFichiersInternet>( \
      #Champ, DeclOption(Description), [](auto& AOptions) -> auto& { return AOptions.Champ; })

std::vector<TDeclarationOption<TypeOptionsCommunProduitsFichiersInternet>>
DeclarationOptions<TypeOptionsCommunProduitsFichiersInternet>::Options() {
  return {
      CALVANE_OPTION(ActiverRegroupementJS, "regroupe les fichiers javascript"),
      CALVANE_OPTION(ActiverRegroupementCss, "regroupe les feuilles de style"),
      CALVANE_OPTION(ActiverLectureRessource, "lit les fichiers dans les ressources"),
      CALVANE_OPTION(InclureFichiersDebug, "inclut les fichiers de debug"),
      CALVANE_OPTION(ActiverStrictMode, "active le mode strict du javascript"),
      CALVANE_OPTION(Offuscateur.ActiverOffuscateurJs, "offusque les fichiers javascript"),
      CALVANE_OPTION(Offuscateur.ActiverOffuscateurCss, "offusque les feuilles de style"),
      CALVANE_OPTION(Offuscateur.ActiverTrace, "trace l'offuscation"),
      CALVANE_OPTION(Offuscateur.SupprimerCommentaires, "supprime les commentaires"),
      CALVANE_OPTION(Offuscateur.SupprimerCaracteresInutile, "supprime les caractères inutiles"),
      CALVANE_OPTION(Offuscateur.SupprimerAssert, "supprime les assertions"),
      CALVANE_OPTION(Offuscateur.SupprimerZonesDebug, "supprime les zones de debug"),
      CALVANE_OPTION(Offuscateur.MaxCaracteresLigne,
                     "nombre maximal de caractères par ligne (0 = pas de contrôle)"),
  };
}

TOptionsWrapperCommunProduitsFichiersInternet::TOptionsWrapperCommunProduitsFichiersInternet()
    : TOptionsWrapperRTTI(OptionsCommunProduitsFichiersInternet(),
                          TypeOptionsCommunProduitsFichiersInternet{}) {}

#undef CALVANE_OPTION

}  // namespace calvane
