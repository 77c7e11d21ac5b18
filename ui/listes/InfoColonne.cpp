/*
 * Describes a column of a list and draws or edits its cells. In TInfoColonne the drawing and
 * editing methods do nothing, while TInfoColonneCallbacks hands the same calls to procedures set
 * from outside. Each of its four actions can hold a plain function or a callable object, and the
 * setters keep at most one of the two. The callbacks receive the column's ZavStringList as it
 * stands at the time of the call.
 */
#include "ui/listes/InfoColonne.h"

#include "ui/listes/ZavStringList.h"

namespace calvane {

TInfoColonne::TInfoColonne(const QString& ANom, int32_t ALargeur,
                           const QString& ADefaultHintCelluleTitre)
    : TInfoColonne(ANom, ALargeur, 0, ADefaultHintCelluleTitre) {}

TInfoColonne::TInfoColonne(const QString& ANom, int32_t ALargeur, int32_t ALargeurMM,
                           const QString& ADefaultHintCelluleTitre)
    : Nom(ANom),
      Largeur(ALargeur),
      LargeurMM(ALargeurMM),
      FDefaultHintCelluleTitre(ADefaultHintCelluleTitre) {}

bool TInfoColonne::GetEditable() const {
  return FEditable;
}

QString TInfoColonne::HintCelluleTitre() const {
  return FDefaultHintCelluleTitre;
}

// This and the two methods below draw nothing and leave ARect as received, so a plain column shows
// only what others paint in its cells.
void TInfoColonne::DessinerCellule(int32_t /*ACol*/, int32_t /*ARow*/, QRect& /*ARect*/,
                                   TListZavDrawState /*AState*/) {}

void TInfoColonne::DessinerCelluleTitre(int32_t /*ACol*/, int32_t /*ARow*/, QRect& /*ARect*/,
                                        TListZavDrawState /*AState*/) {}

void TInfoColonne::DessinerCelluleCreation(int32_t /*ACol*/, int32_t /*ARow*/, QRect& /*ARect*/,
                                           TListZavDrawState /*AState*/) {}

// Both references keep the values the caller gave them.
void TInfoColonne::AppliquerProcedureEdition(int32_t /*ACol*/, int32_t /*ARow*/,
                                             TypeToucheDeValidation& /*AToucheFinale*/,
                                             bool& /*AContinuerEdition*/) {}

// Here being editable is enough; TInfoColonneCallbacks also asks for an edit procedure.
bool TInfoColonne::EditableAvecProcedureEdition() const {
  return GetEditable();
}

TCanevasListe* TInfoColonne::Canevas() const {
  // Null as long as the column has no list, so a caller must test the result before drawing.
  return ZavStringList != nullptr ? ZavStringList->Canevas() : nullptr;
}

bool TInfoColonne::AvecHintTitre() const {
  // A hint made only of blanks counts as none.
  return !HintCelluleTitre().trimmed().isEmpty();
}

// --- Callbacks

void TInfoColonneCallbacks::SetDrawCell(TZavDrawCellProc AProcedure) {
  ProcedureDrawCell = AProcedure;
  // Setting one form clears the other, here and in the setters below. Dessiner tries the plain
  // function first, so one left behind would hide a method set later.
  ProcedureDrawCellObj = nullptr;
}
void TInfoColonneCallbacks::SetDrawCell(TZavDrawCellProcObj AMethode) {
  // Taken by value and moved, which spares a second copy of what the callable holds.
  ProcedureDrawCellObj = std::move(AMethode);
  ProcedureDrawCell = nullptr;
}
void TInfoColonneCallbacks::SetDrawCellTitre(TZavDrawCellProc AProcedure) {
  ProcedureDrawCellTitre = AProcedure;
  ProcedureDrawCellTitreObj = nullptr;
}
void TInfoColonneCallbacks::SetDrawCellTitre(TZavDrawCellProcObj AMethode) {
  ProcedureDrawCellTitreObj = std::move(AMethode);
  ProcedureDrawCellTitre = nullptr;
}
void TInfoColonneCallbacks::SetDrawCellCreation(TZavDrawCellProc AProcedure) {
  ProcedureDrawCellCreation = AProcedure;
  ProcedureDrawCellCreationObj = nullptr;
}
void TInfoColonneCallbacks::SetDrawCellCreation(TZavDrawCellProcObj AMethode) {
  ProcedureDrawCellCreationObj = std::move(AMethode);
  ProcedureDrawCellCreation = nullptr;
}
// In spite of its name, this sets the procedure that edits a cell, not one that draws it.
void TInfoColonneCallbacks::SetDrawCellEdition(TZavEditCellProc AProcedure) {
  ProcedureEdition = AProcedure;
  ProcedureEditionObj = nullptr;
}
void TInfoColonneCallbacks::SetDrawCellEdition(TZavEditCellProcObj AMethode) {
  ProcedureEditionObj = std::move(AMethode);
  ProcedureEdition = nullptr;
}

// Common path of the three drawing methods. With neither form set, nothing is drawn and that is no
// error. ARect goes on by reference, so a change made by the callback reaches the caller.
void TInfoColonneCallbacks::Dessiner(TZavDrawCellProc AProcedure,
                                     const TZavDrawCellProcObj& AMethode, int32_t ACol,
                                     int32_t ARow, QRect& ARect, TListZavDrawState AState) {
  if (AProcedure != nullptr) {
    AProcedure(ZavStringList, ACol, ARow, ARect, AState);
  } else if (AMethode) {
    AMethode(ZavStringList, ACol, ARow, ARect, AState);
  }
}

void TInfoColonneCallbacks::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                                            TListZavDrawState AState) {
  Dessiner(ProcedureDrawCell, ProcedureDrawCellObj, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                 TListZavDrawState AState) {
  Dessiner(ProcedureDrawCellTitre, ProcedureDrawCellTitreObj, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect,
                                                    TListZavDrawState AState) {
  Dessiner(ProcedureDrawCellCreation, ProcedureDrawCellCreationObj, ACol, ARow, ARect, AState);
}

void TInfoColonneCallbacks::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                      TypeToucheDeValidation& AToucheFinale,
                                                      bool& AContinuerEdition) {
  // Same choice as in Dessiner. With no procedure set, AToucheFinale and AContinuerEdition stay as
  // the caller prepared them.
  if (ProcedureEdition != nullptr) {
    ProcedureEdition(ZavStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
  } else if (ProcedureEditionObj) {
    ProcedureEditionObj(ZavStringList, ACol, ARow, AToucheFinale, AContinuerEdition);
  }
}

bool TInfoColonneCallbacks::EditableAvecProcedureEdition() const {
  // Both conditions are needed: an editable column without an edit procedure answers false here,
  // though GetEditable is true.
  return GetEditable() && AvecProcedureEdition();
}

}  // namespace calvane
