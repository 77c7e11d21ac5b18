#pragma once

#include <string>

namespace calvane {

class TParametresBase;

// The folder of the base file of a block's stored record ("" when the block
// has no record).
std::string DossierFichierBase(TParametresBase& ABloc);

// A default folder of a block: an absolute sub-folder name is kept, a
// relative one joins the base file's folder; the result is a full path.
std::string DossierParDefaut(TParametresBase& ABloc, const std::string& ASousDossier);

}  // namespace calvane
