#pragma once

#include <memory>

#include "shared/images/CreerGraphique.h"
#include "ui/skin/QSbsSkinData.h"

namespace calvane {

// The program's common skin: its sheet "SKIN_COMMUN" (a PNG of the module, drawn in the
// reference set "Olive"), the entries of the skinned controls in it and the seven numbered
// fonts. A module without the sheet raises "Ressource introuvable : SKIN_COMMUN".
std::unique_ptr<TQSbsSkinData> CreerSkinCommunDepuis(const TModuleRessources& AModule);

}  // namespace calvane
