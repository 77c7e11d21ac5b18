/*
 * Empties the kept grades and adds up the coefficients of the numeric ones.
 */
#include "schooldata/notes/NotesOrdinaires.h"

#include "schooldata/notes/ArithmetiqueNotes.h"

namespace calvane {

void TNotesOrdinaires::Vider() {
  FNotes.clear();
  NombreNotes = 0;
  NombreNotesSurBaremeAutreQue20 = 0;
  NombreTotalNotes = 0;
}

// Ajouter stores a code with coefficient 0, so skipping the codes does not change the total.
TypeLongNote TNotesOrdinaires::SommeCoefficients() const {
  TypeLongNote somme = 0;
  for (const TNote& note : FNotes)
    if (EstNoteNumerique(note.Note))
      somme = arithmetique_notes::AjouterLongNotes(somme, note.Coefficient);
  return somme;
}

}  // namespace calvane
