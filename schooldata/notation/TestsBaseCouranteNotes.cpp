/*
 * Answers questions about the current pupil, assessment and class by moving the current rows of
 * the base's tables. An entry function fetches the base from the singleton, checks the assessment
 * where grades are concerned, then walks the rows of one key and hands each to a callback, whose
 * first true ends the walk. The state shared throughout is each table's current row and
 * ContexteThreadXi, which tells how the last search or move went and so must be read before
 * another one. Walks put the current row back; the two single searches leave it moved, as their
 * result.
 */
#include "schooldata/notation/TestsBaseCouranteNotes.h"

#include <tuple>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/OutilDuree.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notes/Note.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {

namespace {

TBaseXi* BaseCourante() {
  return TSingletonBaseCouranteNotes::Instance().Base();
}

// Walks the rows of one key along an index through the table's current-row
// manager: each row is made current for the call, and the walk goes on from
// the row after it whatever the call did to the current row.
template <class T>
bool PourLignesDeCle(TBaseXi& ABase, TXiMrv<T>& ATable, TIndexComparaison<T>& AIndex,
                     uint32_t T::*AChamp, uint32_t ACle, const TypeActionBaseCourante& AAppel,
                     void* ADonnees) {
  auto& courant = ATable.Courant();
  // Paired with Restaurer at the end. Both ways out of the loop reach it, so a return added
  // between the two would leave the caller's current row moved.
  courant.Sauver();
  // Resetting the window leaves the other index fields at their defaults, so the search aims at
  // the start of the key's rows and not at a leftover value.
  courant.Fenetre() = T{};
  courant.Fenetre().*AChamp = ACle;
  courant.Chercher(AIndex);
  bool resultat = false;
  // The search need not hit exactly: any positive context lets the walk start on the row it
  // reached. The key comparison then rejects a row of another key, which is also how the walk
  // ends.
  while (!resultat && ContexteThreadXi() > 0 && courant.Fenetre().*AChamp == ACle) {
    const uint32_t note = courant.NumeroArticleCourant();
    // The next row is noted before the call, then the current one is made current again. With rows
    // 12 and 15 for the key and 40 for another, 12 notes 15 and 15 notes 40; once 40 is current
    // the key differs and the loop stops. 0 means the index has no further row.
    const uint32_t suivant = courant.Avancer(AIndex) ? courant.NumeroArticleCourant() : 0;
    courant.Acceder(note);
    resultat = AAppel(ABase, ADonnees);
    if (suivant == 0) break;
    courant.Acceder(suivant);
  }
  courant.Restaurer();
  return resultat;
}

uint32_t EleveCourant(TBaseXi& ABase) {
  return TableDeBase<TXiEleve>(ABase).Courant().NumeroArticleCourant();
}

uint32_t DevoirCourant(TBaseXi& ABase) {
  return TableDeBase<TXiDevoir>(ABase).Courant().NumeroArticleCourant();
}

// ANote is filled as soon as the row exists, even when the grade is another pupil's, so it means
// something only if the result is true. Without a row it is left untouched.
bool NoteCouranteDeLEleveCourant(TBaseXi& ABase, TypeNote& ANote) {
  auto& notes = TableDeBase<TXiNoteDEleve>(ABase);
  const uint32_t numero = notes.Courant().NumeroArticleCourant();
  if (!notes.ArticleExiste(numero)) return false;
  const TypeNoteDEleve& note = notes.Donnees(numero);
  ANote = note.Note;
  return note.NumeroEleve == EleveCourant(ABase);
}

bool NoteCouranteEgale(TBaseXi& ABase, TypeNote ACode) {
  TypeNote note = 0;
  return NoteCouranteDeLEleveCourant(ABase, note) && note == ACode;
}

// The pupil's class on the current assessment's date; 0 without one.
uint32_t ClasseALaDateDuDevoir(TBaseXi& ABase) {
  TRequetesEleve* eleves = TSingletonBaseCouranteNotes::Instance().RequetesEleve();
  auto& devoirs = TableDeBase<TXiDevoir>(ABase);
  const uint32_t devoir = DevoirCourant(ABase);
  // Also 0 when the singleton has no pupil queries. The row's existence is checked before its date
  // is read.
  if (eleves == nullptr || !devoirs.ArticleExiste(devoir)) return 0;
  return eleves->ClasseDEleveALaDate(EleveCourant(ABase), devoirs.Donnees(devoir).DateDevoir);
}

// Common path of the numeric and special-code questions, which differ just by the callback they
// pass.
bool AvecClasse(bool (*ATest)(TBaseXi&, void*)) {
  TBaseXi* base = BaseCourante();
  if (base == nullptr) return false;
  const uint32_t classe = ClasseALaDateDuDevoir(*base);
  // A class of 0 must stop here: DevoirCourantPourClasse takes 0 as a question about no class, as
  // EleveCourantANote uses it, and would answer something else.
  if (classe == 0 ||
      !TSingletonBaseCouranteNotes::Instance().DevoirCourantPourClasse(*base, classe))
    return false;
  return PourNotesDuDevoirCourant(ATest, nullptr);
}

// Callback that counts and never stops the walk, hence false on each path. ADonnees must point to
// exactly this tuple type (start, end, count), since the cast from void* checks nothing.
bool CompterPunition(TBaseXi& ABase, void* ADonnees) {
  auto* compte = static_cast<std::tuple<TDateTime, TDateTime, int32_t>*>(ADonnees);
  auto& punitions = TableDeBase<TXiPunition>(ABase);
  const uint32_t numero = punitions.Courant().NumeroArticleCourant();
  if (!punitions.ArticleExiste(numero)) return false;
  const TDateTime date = punitions.Donnees(numero).DateDemande;
  if (date >= std::get<0>(*compte) && date <= std::get<1>(*compte)) ++std::get<2>(*compte);
  return false;
}

}  // namespace

bool PourNotesDuDevoirCourant(const TypeActionBaseCourante& ATest, void* ADonnees) {
  TBaseXi* base = BaseCourante();
  if (base == nullptr) return false;
  auto& notes = TableDeBase<TXiNoteDEleve>(*base);
  // The current assessment is read once, before the walk, so a callback that moves it does not
  // change which rows are visited.
  return PourLignesDeCle(*base, notes, notes.IndexDevoirEleve(), &TypeNoteDEleve::NumeroDevoir,
                         DevoirCourant(*base), ATest, ADonnees);
}

bool NoteDeLEleveCourant(TBaseXi& ABase, void*) {
  TypeNote note = 0;
  return NoteCouranteDeLEleveCourant(ABase, note);
}
bool NoteNumeriqueDeLEleveCourant(TBaseXi& ABase, void*) {
  TypeNote note = 0;
  return NoteCouranteDeLEleveCourant(ABase, note) && EstNoteNumerique(note);
}
bool NoteAbsentDeLEleveCourant(TBaseXi& ABase, void*) {
  return NoteCouranteEgale(ABase, KNoteAbsent);
}
bool NoteDispenseDeLEleveCourant(TBaseXi& ABase, void*) {
  return NoteCouranteEgale(ABase, KNoteDispense);
}
bool NoteNonNoteDeLEleveCourant(TBaseXi& ABase, void*) {
  return NoteCouranteEgale(ABase, KNoteNonNote);
}
bool NoteInapteDeLEleveCourant(TBaseXi& ABase, void*) {
  return NoteCouranteEgale(ABase, KNoteInapte);
}
bool NoteNonRenduDeLEleveCourant(TBaseXi& ABase, void*) {
  return NoteCouranteEgale(ABase, KNoteNonRendu);
}

bool EleveCourantANote() {
  TBaseXi* base = BaseCourante();
  // No class is looked up, so a pupil without a class on the assessment's date can still get true
  // here, unlike in the questions that go through AvecClasse.
  if (base == nullptr || !TSingletonBaseCouranteNotes::Instance().DevoirCourantPourClasse(*base, 0))
    return false;
  return PourNotesDuDevoirCourant(NoteDeLEleveCourant, nullptr);
}

bool EleveCourantANoteNumerique() {
  return AvecClasse(NoteNumeriqueDeLEleveCourant);
}
bool EleveCourantAbsent() {
  return AvecClasse(NoteAbsentDeLEleveCourant);
}
bool EleveCourantDispense() {
  return AvecClasse(NoteDispenseDeLEleveCourant);
}
bool EleveCourantNonNote() {
  return AvecClasse(NoteNonNoteDeLEleveCourant);
}
bool EleveCourantInapte() {
  return AvecClasse(NoteInapteDeLEleveCourant);
}
bool EleveCourantNonRendu() {
  return AvecClasse(NoteNonRenduDeLEleveCourant);
}

bool EleveCourantANoteDansClasse(uint32_t AClasse) {
  TBaseXi* base = BaseCourante();
  if (base == nullptr) return false;
  const uint32_t classe = ClasseALaDateDuDevoir(*base);
  // If the pupil's class that day is 5, an AClasse of 5 or 0 goes on with 5, and an AClasse of 7
  // answers false.
  if (classe == 0 || (AClasse != 0 && AClasse != classe) ||
      !TSingletonBaseCouranteNotes::Instance().DevoirCourantPourClasse(*base, classe))
    return false;
  return PourNotesDuDevoirCourant(NoteDeLEleveCourant, nullptr);
}

bool ChercherNoteDEleve(uint32_t ADevoir, uint32_t AEleve) {
  TBaseXi* base = BaseCourante();
  if (base == nullptr) return false;
  auto& notes = TableDeBase<TXiNoteDEleve>(*base);
  // No Sauver here: the moved current row is what the caller wants.
  auto& courant = notes.Courant();
  courant.Fenetre() = TypeNoteDEleve{};
  courant.Fenetre().NumeroDevoir = ADevoir;
  courant.Fenetre().NumeroEleve = AEleve;
  courant.Chercher(notes.IndexDevoirEleve());
  // 1 is the exact match of both fields. The walk's looser test, above 0, would also accept a
  // neighbouring row, so callers must look at the result before using the current row.
  return ContexteThreadXi() == 1;
}

bool ChercherOrientationEleve(uint32_t AEleve, uint32_t AOrdre, TypeGenreOrientation AGenre) {
  TBaseXi* base = BaseCourante();
  if (base == nullptr) return false;
  auto& orientations = TableDeBase<TXiOrientationEleve>(*base);
  auto& courant = orientations.Courant();
  courant.Fenetre() = TypeOrientationEleve{};
  courant.Fenetre().NumeroEleve = AEleve;
  courant.Fenetre().GenreOrientation = AGenre;
  courant.Fenetre().Ordre = AOrdre;
  courant.Chercher(orientations.IndexEleve());
  if (ContexteThreadXi() == 1) return true;
  // Drops whatever row the failed search stopped on, so that a later read of the current row
  // cannot take another pupil's line for the answer.
  courant.Acceder(0);
  return false;
}

bool PourPunitionsDEleve(uint32_t AEleve, const TypeActionBaseCourante& AAction, void* ADonnees) {
  TBaseXi* base = BaseCourante();
  if (base == nullptr) return false;
  auto& punitions = TableDeBase<TXiPunition>(*base);
  return PourLignesDeCle(*base, punitions, punitions.IndexEleveDate(), &TypePunition::NumeroEleve,
                         AEleve, AAction, ADonnees);
}

bool PourPunitionsDeLEleveCourant(const TypeActionBaseCourante& AAction, void* ADonnees) {
  TBaseXi* base = BaseCourante();
  if (base == nullptr) return false;
  return PourPunitionsDEleve(EleveCourant(*base), AAction, ADonnees);
}

int32_t NombrePunitionsEleveCourantEntre(TDateTime AD1, TDateTime AD2) {
  std::tuple<TDateTime, TDateTime, int32_t> compte{AD1, AD2, 0};
  // The walk's own result is ignored, being false whatever the rows; the answer is the count in
  // the tuple. If AD1 is later than AD2 no date passes both tests and the count stays 0.
  PourPunitionsDeLEleveCourant(CompterPunition, &compte);
  return std::get<2>(compte);
}

int32_t NombrePunitionsClasseCouranteEntre(TDateTime AD1, TDateTime AD2) {
  TBaseXi* base = BaseCourante();
  if (base == nullptr) return 0;
  int32_t total = 0;
  // The dates go to the class walk to choose the pupils, and again to the count to choose the
  // punishments.
  PourElevesDeClasseCourante(
      *base,
      [&](TBaseXi&, void*) {
        // Relies on the walk having made each pupil current, since the count reads the current
        // pupil itself. Pupils with 2, 0 and 3 punishments give 5.
        total += NombrePunitionsEleveCourantEntre(AD1, AD2);
        return false;
      },
      nullptr, AD1, AD2);
  return total;
}

std::string DureePlacesEnChaine(uint32_t ANombrePlaces) {
  TBaseXi* base = BaseCourante();
  if (base == nullptr) return {};
  const TParametresGrille* grille = ParametresDeBaseSiPresent<TParametresGrille>(*base);
  if (grille == nullptr) return {};
  const TRef<IOutilDuree> outil = TSingletonDictionnaireExtensions::Extension<IOutilDuree>();
  if (!outil) return {};
  // The count is widened to double before the product: a slot of 0.5 and 3 places pass 1.5 to the
  // tool.
  return outil->DureeEnChaine(grille->GetDureePlace() * static_cast<double>(ANombrePlaces));
}

}  // namespace calvane
