/*
 * Shows the list again on destruction if it was visible before, unless the list has already been
 * destroyed.
 */
#include "ui/listes/RestaurationVisibilite.h"

#include "ui/listes/QSSkinListe.h"

namespace calvane {

TRestaurationVisibilite::TRestaurationVisibilite(TQSSkinListe* AListe, bool AVisible)
    : FListe(AListe), FVisible(AVisible) {}

TRestaurationVisibilite::~TRestaurationVisibilite() {
  if (FVisible && FListe != nullptr) {
    FListe->show();
  }
}

}  // namespace calvane
