#pragma once

#include <functional>

namespace calvane {

class TQSPopupMenu;

// What the edit menu of a text control needs to know and to do.
struct TEditionTexte {
  bool AnnulerPossible = false;
  bool Selection = false;
  bool LectureSeule = false;
  bool ToutSelectionne = false;
  std::function<void()> Annuler;
  std::function<void()> Couper;
  std::function<void()> Copier;
  std::function<void()> Coller;
  std::function<void()> Supprimer;
  std::function<void()> SelectionnerTout;
};

// "Annuler", "Couper", "Copier", "Coller", "Supprimer", "Sélectionner tout", each enabled by
// the control's state and the clipboard.
void RemplirMenuEdition(TQSPopupMenu& AMenu, const TEditionTexte& AEdition);

}  // namespace calvane
