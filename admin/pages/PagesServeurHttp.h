#pragma once

#include <functional>
#include <memory>

#include "ui/affichage/CollectionAffichage.h"

namespace calvane {

class TGestionServeurAdministre;
class TGestionServeurAdministreServeurHttpCalvane;
class TFormePrincipaleAdminServeur;

// The settings pages of one of this product's web servers, in their order; the pages that
// need the server's connection to a data server are inactive while it searches or connects.
// An empty collection for a server of another kind.
std::unique_ptr<TCollectionAffichage> CreerCollectionAffichageServeurHttp(
    TGestionServeurAdministre& AGestion);

// Binds the server's page changes to the main window that AFenetre gives (null before it is
// made): the pages of the current server go through the tab strip, a locked server's page
// becomes its collection's current one without the password, and a deferred change keeps the
// main window open.
void RelierPagesAFenetre(TGestionServeurAdministreServeurHttpCalvane& AGestion,
                         std::function<TFormePrincipaleAdminServeur*()> AFenetre);

}  // namespace calvane
