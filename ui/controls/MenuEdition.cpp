/*
 * Fills a popup menu with the usual text editing commands, their enabled states being a snapshot
 * of the control and the clipboard at the time of the call.
 */
#include "ui/controls/MenuEdition.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include "ui/controls/QSPopupMenu.h"

namespace calvane {

void RemplirMenuEdition(TQSPopupMenu& AMenu, const TEditionTexte& AEdition) {
  const QMimeData* presse = QApplication::clipboard()->mimeData();
  // A picture alone on the clipboard, or no clipboard data, leaves "Coller" disabled.
  const bool texteColle = presse && presse->hasText();
  const bool modifiable = !AEdition.LectureSeule;
  struct TLigne {
    const char* Texte;
    bool Actif;
    const std::function<void()>* Action;
  };
  const TLigne lignes[] = {
      {"Annuler", AEdition.AnnulerPossible, &AEdition.Annuler},
      {"-", true, nullptr},
      {"Couper", AEdition.Selection && modifiable, &AEdition.Couper},
      {"Copier", AEdition.Selection, &AEdition.Copier},
      {"Coller", texteColle && modifiable, &AEdition.Coller},
      {"Supprimer", AEdition.Selection && modifiable, &AEdition.Supprimer},
      {"-", true, nullptr},
      {"Sélectionner tout", !AEdition.ToutSelectionne, &AEdition.SelectionnerTout},
  };
  for (const TLigne& ligne : lignes) {
    TNotifyEvent action;
    // The function is copied into the closure, so the item does not depend on AEdition staying
    // alive. The separators' null pointer and an empty function both leave the item without
    // action.
    if (ligne.Action && *ligne.Action) action = [faire = *ligne.Action](QObject*) { faire(); };
    TQSMenuItem* item = AMenu.Items().Ajouter(QString::fromUtf8(ligne.Texte), std::move(action));
    item->Enabled = ligne.Actif;
  }
}

}  // namespace calvane
