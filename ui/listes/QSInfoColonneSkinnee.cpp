/*
 * Colours a skinned column's non-editable cells through CouleurSkinListe.
 */
#include "ui/listes/QSInfoColonneSkinnee.h"

#include "ui/listes/QSSkinListe.h"

namespace calvane {

TColor TQSInfoColonneSkinnee::CouleurNonEditable() const {
  return CouleurSkinListe(ZavStringList);
}

}  // namespace calvane
