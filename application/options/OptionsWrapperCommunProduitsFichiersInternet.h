#pragma once

#include <cstdint>

#include "shared/options/OptionsWrapperRTTI.h"

namespace calvane {

// How the web client's script and style files are served.
struct TypeOptionsCommunProduitsFichiersInternet {
  bool ActiverRegroupementJS = true;
  bool ActiverRegroupementCss = true;
  bool ActiverLectureRessource = true;
  bool InclureFichiersDebug = false;
  bool ActiverStrictMode = false;
  struct {
    bool ActiverOffuscateurJs = false;
    bool ActiverOffuscateurCss = false;
    bool ActiverTrace = false;
    bool SupprimerCommentaires = false;
    bool SupprimerCaracteresInutile = false;
    bool SupprimerAssert = false;
    bool SupprimerZonesDebug = false;
    // 0: lines are not limited.
    int32_t MaxCaracteresLigne = 0;
  } Offuscateur;
};

template <>
struct DeclarationOptions<TypeOptionsCommunProduitsFichiersInternet> {
  static constexpr DeclNomOptions NomOptions{"Options CommunProduits Fichiers Internet"};
  static std::vector<TDeclarationOption<TypeOptionsCommunProduitsFichiersInternet>> Options();
};

TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet();

class TOptionsWrapperCommunProduitsFichiersInternet
    : public TOptionsWrapperRTTI<TypeOptionsCommunProduitsFichiersInternet> {
 public:
  TOptionsWrapperCommunProduitsFichiersInternet();
  std::string NomClasse() const override { return "TOptionsWrapperCommunProduitsFichiersInternet"; }
};

}  // namespace calvane
