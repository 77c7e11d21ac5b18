/*
 * Shows a title and a text in a wait screen and blocks until it is closed, taking skin and caption
 * from the shared registry.
 */
#include "admin/programme/MessageApplicationPatience.h"

#include <memory>

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/application/InformationApplication.h"
#include "ui/formes/QSFichePatienceTrace.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

void AfficherMessageApplication(const std::string& ATitre, const std::string& ATexte,
                                const std::function<void(TFichePatience&)>& AAvantAttente) {
  // Either object may be absent: the screen then gets no skin data, or an empty caption.
  const TRef<IGestionSkin> skins = TSingletonDictionnaireExtensions::Extension<IGestionSkin>();
  const TRef<IInformationApplication> information = InformationApplication();
  const std::unique_ptr<TFichePatience> fiche(CreerFichePatience(
      skins ? skins->GetSkinData(1) : nullptr,
      QString::fromStdString(information ? information->Titre() : std::string()),
      QString::fromStdString(ATitre), false, false, true, false));
  fiche->show();
  fiche->AjouterTrace(QString::fromStdString(ATexte) + "\n");
  // The screen belongs to this function, so the callback must not keep the reference.
  if (AAvantAttente) AAvantAttente(*fiche);
  fiche->AttendreFermeture();
  fiche->hide();
}

}  // namespace calvane
