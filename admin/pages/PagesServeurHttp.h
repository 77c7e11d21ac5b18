#pragma once

#include <memory>

#include "ui/affichage/CollectionAffichage.h"

namespace calvane {

class TGestionServeurAdministre;

// The settings pages of one of this product's web servers, in their order; the pages that
// need the server's connection to a data server are inactive while it searches or connects.
// An empty collection for a server of another kind.
std::unique_ptr<TCollectionAffichage> CreerCollectionAffichageServeurHttp(
    TGestionServeurAdministre& AGestion);

}  // namespace calvane
