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
  // Room for a pupil's grades of a term in one allocation rather than a growth at each doubling.
  constexpr size_t kPlacesInitiales = 16;
  if (FNotes.capacity() == 0) FNotes.reserve(kPlacesInitiales);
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
