#include "schooldata/notes/NotesOrdinaires.h"

namespace calvane {

void TNotesOrdinaires::Vider() {
  FNotes.clear();
  NombreNotes = 0;
  NombreNotesSurBaremeAutreQue20 = 0;
  NombreTotalNotes = 0;
}

void TNotesOrdinaires::Ajouter(TypeNote ANote, TypeNote ACoefficient, TypeNote ABareme,
                               bool ARamenerSur20, TypeNote ABaremeCalcul) {
  const bool numerique = EstNoteNumerique(ANote);
  FNotes.push_back({ANote, numerique ? ACoefficient : TypeNote{0}, ABareme, ARamenerSur20});
  ++NombreTotalNotes;
  if (numerique) ++NombreNotes;
  if (ABareme != ABaremeCalcul) ++NombreNotesSurBaremeAutreQue20;
}

TypeLongNote TNotesOrdinaires::SommeCoefficients() const {
  TypeLongNote somme = 0;
  for (const TNote& note : FNotes)
    if (EstNoteNumerique(note.Note)) somme = AjouterLongNotes(somme, note.Coefficient);
  return somme;
}

}  // namespace calvane
