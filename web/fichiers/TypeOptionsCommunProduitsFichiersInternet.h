#pragma once

#include <cstdint>

namespace calvane {

// How the web client's files are served: bundles, reading from the program's resources or
// from disk, debugging files, strict mode and the minifier of files read from disk.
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

// The process-wide settings, filled by the option wrapper of the program (main thread).
TypeOptionsCommunProduitsFichiersInternet& OptionsCommunProduitsFichiersInternet();

}  // namespace calvane
