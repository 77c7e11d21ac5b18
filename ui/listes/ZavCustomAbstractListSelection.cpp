// The selected rows of a list and the requests through which its owner allows each change.

#include "ui/listes/ZavCustomAbstractList.h"
#include "ui/saisie/SaisiesEnPlace.h"

namespace calvane {

// Replaces the selection without asking the owner and without SignalerSelection; the whole widget
// is repainted.
void TZavCustomAbstractList::DefinirLignesSelectionnees(const std::vector<uint32_t>& AValeurs) {
  FSelection.Clear();
  for (const uint32_t valeur : AValeurs) {
    FSelection.Add(valeur + static_cast<uint32_t>(FFixedRows));
  }
  update();
}

// The rows are invalidated before and after the assignment: without the first call, rows that
// leave the selection would not be marked for repainting.
void TZavCustomAbstractList::ChangerSelection(const TypeEnsembleCardinal& AEnsemble) {
  InvaliderLignes(FSelection);
  FSelection = AEnsemble;
  InvaliderLignes(FSelection);
}

// The owner is asked before anything changes, so a refusal leaves the former selection intact and
// sends no signal.
void TZavCustomAbstractList::SelectionnerLigneSeule(TListCoord ACellule) {
  if (ACellule.Y < FFixedRows || !RequeteSelection(ACellule)) {
    return;
  }
  TypeEnsembleCardinal seule;
  seule.Add(static_cast<uint32_t>(NumeroLigne(ACellule.Y)));
  ChangerSelection(seule);
  SignalerSelection();
}

void TZavCustomAbstractList::SignalerSelection() {
  if (SurSelection) {
    SurSelection(this);
  }
  if (SurAfficherInfos) {
    SurAfficherInfos(this);
  }
}

void TZavCustomAbstractList::DeselectionnerTout() {
  ChangerSelection(TypeEnsembleCardinal());
  SignalerSelection();
}

// The creation row is the last fixed one: with FFixedRows at 2 it is row 1. The option and the row
// are tested first, so the owner is not asked about other cells.
bool TZavCustomAbstractList::RequeteCreation(TListCoord ACellule) {
  return (ZavOptions() & AvecCreation) != 0 && ACellule.Y == FFixedRows - 1 &&
         Demander(SurRequeteCreation, ACellule);
}

bool TZavCustomAbstractList::RequeteModification(TListCoord ACellule) {
  return (ZavOptions() & AvecModification) != 0 && Demander(SurRequeteModification, ACellule);
}

// A cell in the fixed rows or the fixed columns is turned down without asking the owner.
bool TZavCustomAbstractList::RequeteSuppression(TListCoord ACellule) {
  return (ZavOptions() & AvecSuppression) != 0 && ACellule.Y >= FFixedRows &&
         ACellule.X >= FFixedCols && Demander(SurRequeteSuppression, ACellule);
}

bool TZavCustomAbstractList::RequeteDeplacement(TListCoord ACellule) {
  return (ZavOptions() & AvecDeplacement) != 0 && ACellule.Y >= FFixedRows &&
         ACellule.X >= FFixedCols && Demander(SurRequeteDeplacement, ACellule);
}

// A row cannot be chosen while a column's edit procedure runs: the value being typed is
// validated instead.
bool TZavCustomAbstractList::RequeteSelection(TListCoord ACellule) {
  if ((ZavOptions() & SansSelection) != 0) {
    return false;
  }
  if (FEditionModale) {
    TerminerSaisieCourante(false);
    return false;
  }
  // Cells of the fixed columns can choose a row only with AvecSelectionFixedCol; title rows are
  // refused in both cases.
  return ACellule.Y >= FFixedRows &&
         (ACellule.X >= FFixedCols || (ZavOptions() & AvecSelectionFixedCol) != 0) &&
         Demander(SurRequeteSelection, ACellule);
}

}  // namespace calvane
