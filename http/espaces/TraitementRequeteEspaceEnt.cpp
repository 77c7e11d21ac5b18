#include "http/espaces/TraitementRequeteEspaceEnt.h"

namespace calvane {

const char* const TTraitementRequeteEspaceEnt::KPage =
    "<html><head><script type=\"text/javascript\">var GJeton;</script></head>"
    "<body bgcolor=\"#FFFFFF\" onload=\"GJeton = window.name; if (window.name != 'espace') "
    "window.name = 'espaceent';\"></body></html>";

void TTraitementRequeteEspaceEnt::ComposerReponse(IConnexionHttp& AConnexion) {
  AConnexion.SetTexteReponse(KPage);
}

}  // namespace calvane
