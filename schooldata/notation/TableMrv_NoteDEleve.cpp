/*
 * Answers questions about pupils' grades by joining each grade row to its assessment. Two indexes
 * over the same two columns, in opposite order, list the rows by assessment or by pupil; the other
 * queries start from these lists, then filter on the grade's value and on dates read from the
 * assessments table. Neither index is unique, so a pupil can have several rows for one assessment,
 * and each query settles for itself how to treat them. Rows whose assessment no longer exists are
 * passed over wherever its dates are needed.
 */
#include "schooldata/notation/TableMrv_NoteDEleve.h"

#include <algorithm>
#include <utility>

#include "schooldata/notes/Note.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiNoteDEleve::ChercherNote(uint32_t ADevoir, uint32_t AEleve) {
  TypeNoteDEleve cle;
  cle.NumeroDevoir = ADevoir;
  cle.NumeroEleve = AEleve;
  // The index allows several rows for the pair, so the list is taken and its first row answers.
  const std::vector<uint32_t> numeros = FIndexDevoirEleve->NumerosPourCle(cle, 2);
  return numeros.empty() ? 0 : numeros.front();
}

std::vector<uint32_t> TXiNoteDEleve::ListerNotesDuDevoir(uint32_t ADevoir) {
  TypeNoteDEleve cle;
  cle.NumeroDevoir = ADevoir;
  return FIndexDevoirEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiNoteDEleve::ListerNotesDeLEleve(uint32_t AEleve) {
  TypeNoteDEleve cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleveDevoir->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiNoteDEleve::ListerElevesDuDevoir(uint32_t ADevoir) {
  std::vector<uint32_t> eleves;
  // One entry per grade row: a pupil with two rows for the assessment appears twice.
  for (uint32_t note : ListerNotesDuDevoir(ADevoir)) eleves.push_back(Donnees(note).NumeroEleve);
  return eleves;
}

std::vector<uint32_t> TXiNoteDEleve::ListerDevoirsDeLEleve(uint32_t AEleve) {
  std::vector<uint32_t> devoirs;
  for (uint32_t note : ListerNotesDeLEleve(AEleve)) devoirs.push_back(Donnees(note).NumeroDevoir);
  return devoirs;
}

int16_t TXiNoteDEleve::GetNote(uint32_t ANote) const {
  return static_cast<int16_t>(ArticleExiste(ANote) ? Donnees(ANote).Note : KNoteSansValeur);
}

uint32_t TXiNoteDEleve::GetDevoir(uint32_t ANote) const {
  return ArticleExiste(ANote) ? Donnees(ANote).NumeroDevoir : 0;
}

TDateTime TXiNoteDEleve::DateDeLaNote(uint32_t ANote) const {
  // A missing grade is looked up as assessment 0, the value GetDevoir gives for it.
  return FDevoirs.GetDateDevoir(GetDevoir(ANote));
}

bool TXiNoteDEleve::EstAbsentOuNonNote(uint32_t ANote) const {
  const auto note = static_cast<TypeNote>(GetNote(ANote));
  return note == KNoteAbsent || note == KNoteNonNote;
}

bool TXiNoteDEleve::EstNoteNumerique(uint32_t ANote) const {
  // The qualifier is needed: inside the class the plain name means this method, which hides the
  // free function that tests the value.
  return ArticleExiste(ANote) && calvane::EstNoteNumerique(Donnees(ANote).Note);
}

std::vector<uint32_t> TXiNoteDEleve::ListerElevesNotesSansAbsence(uint32_t ADevoir) {
  std::vector<uint32_t> eleves;
  for (uint32_t note : ListerNotesDuDevoir(ADevoir))
    if (!EstAbsentOuNonNote(note)) eleves.push_back(Donnees(note).NumeroEleve);
  // Sorted first because unique drops only neighbouring repeats: 5, 3, 5 becomes 3, 5, 5 and then
  // 3, 5.
  std::sort(eleves.begin(), eleves.end());
  eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
  return eleves;
}

std::vector<uint32_t> TXiNoteDEleve::ListerNotesDeLEleveEntreDates(uint32_t AEleve,
                                                                   TDateTime ADateDebut,
                                                                   TDateTime ADateFin) {
  std::vector<uint32_t> notes;
  // An end date of 0 or less gives an empty list, whatever the start date.
  if (ADateFin <= 0) return notes;
  for (uint32_t note : ListerNotesDeLEleve(AEleve)) {
    const uint32_t devoir = Donnees(note).NumeroDevoir;
    if (!FDevoirs.ArticleExiste(devoir)) continue;
    const TDateTime date = FDevoirs.Donnees(devoir).DateDevoir;
    // Both bounds are included.
    if (date >= ADateDebut && date <= ADateFin) notes.push_back(note);
  }
  return notes;
}

std::vector<uint32_t> TXiNoteDEleve::ListerNotesDeLEleveDansService(uint32_t AService,
                                                                    uint32_t AEleve) {
  std::vector<uint32_t> notes;
  // Goes from the service's assessments to the pupil, taking at most one grade row from each.
  for (uint32_t devoir : FDevoirs.ListerDevoirsDuService(AService))
    if (const uint32_t note = ChercherNote(devoir, AEleve)) notes.push_back(note);
  // The result is in order of grade row number, not of assessment or date.
  std::sort(notes.begin(), notes.end());
  return notes;
}

std::vector<TDateTime> TXiNoteDEleve::DatesSansAbsence(const std::vector<uint32_t>& ANotes,
                                                       TDateTime ADateDebut,
                                                       TDateTime ADateFin) const {
  std::vector<TDateTime> dates;
  for (uint32_t note : ANotes) {
    // Callers may pass any row numbers, so existence is tested before the row is read.
    if (!ArticleExiste(note) || EstAbsentOuNonNote(note)) continue;
    const uint32_t devoir = Donnees(note).NumeroDevoir;
    if (!FDevoirs.ArticleExiste(devoir)) continue;
    const TDateTime date = FDevoirs.Donnees(devoir).DateDevoir;
    if (date >= ADateDebut && date <= ADateFin) dates.push_back(date);
  }
  return dates;
}

TDateTime TXiNoteDEleve::DateDerniereNoteDeNotesSansAbsenceEntreLesDates(
    const std::vector<uint32_t>& ANotes, TDateTime ADateDebut, TDateTime ADateFin) const {
  const std::vector<TDateTime> dates = DatesSansAbsence(ANotes, ADateDebut, ADateFin);
  // No date is answered as 0 here, but as kAucuneDate by the search for the first grade; a caller
  // has to test for the right one.
  return dates.empty() ? 0 : *std::max_element(dates.begin(), dates.end());
}

TDateTime TXiNoteDEleve::DatePremiereNoteDeNotesSansAbsenceEntreLesDates(
    const std::vector<uint32_t>& ANotes, TDateTime ADateDebut, TDateTime ADateFin) const {
  const std::vector<TDateTime> dates = DatesSansAbsence(ANotes, ADateDebut, ADateFin);
  return dates.empty() ? kAucuneDate : *std::min_element(dates.begin(), dates.end());
}

TDateTime TXiNoteDEleve::DateDerniereNoteDeLEleve(uint32_t AEleve, TDateTime ADateDebut,
                                                  TDateTime ADateFin) {
  return DateDerniereNoteDeNotesSansAbsenceEntreLesDates(ListerNotesDeLEleve(AEleve), ADateDebut,
                                                         ADateFin);
}

TDateTime TXiNoteDEleve::DatePremiereNoteDeLEleve(uint32_t AEleve, TDateTime ADateDebut,
                                                  TDateTime ADateFin) {
  return DatePremiereNoteDeNotesSansAbsenceEntreLesDates(ListerNotesDeLEleve(AEleve), ADateDebut,
                                                         ADateFin);
}

std::vector<uint32_t> TXiNoteDEleve::ListerDerniersDevoirsDeLEleve(
    uint32_t AEleve, uint32_t AClasse, bool ANumeriquesSeulement, bool AVisiblesDansReleve,
    int32_t ANombreMax, TDateTime ADateLimite) {
  // A negative maximum counts as 0, which leaves the result empty; cast directly, it would become
  // a huge unsigned limit.
  const auto nombreMax = static_cast<size_t>(std::max(ANombreMax, 0));
  // The kept assessments with their publication dates, latest first.
  std::vector<std::pair<TDateTime, uint32_t>> retenus;
  uint32_t precedent = 0;
  // The pupil's grade rows come by assessment: each assessment is read once,
  // with the grade its first row holds.
  for (uint32_t note : ListerNotesDeLEleve(AEleve)) {
    const TypeNoteDEleve& ligne = Donnees(note);
    if (ligne.NumeroDevoir == precedent) continue;
    // Recorded before the filters, so an assessment whose first row is rejected is not tried again
    // with its next row. This relies on the rows of one assessment being neighbours, as the index
    // by pupil then assessment makes them.
    precedent = ligne.NumeroDevoir;
    const uint32_t devoir = ligne.NumeroDevoir;
    if (!FDevoirs.ArticleExiste(devoir)) continue;
    if (ANumeriquesSeulement && !calvane::EstNoteNumerique(ligne.Note)) continue;
    if (AVisiblesDansReleve && !FDevoirs.EstVisibleDansReleve(devoir, AClasse)) continue;
    const TDateTime publication = FDevoirs.Donnees(devoir).DatePublication;
    // Published on the limit date itself still counts.
    if (publication > ADateLimite) continue;
    // Before the first one published no later, so that a newcomer goes before equal dates.
    const auto position = std::find_if(retenus.begin(), retenus.end(), [&](const auto& AAutre) {
      return AAutre.first <= publication;
    });
    // The list is full and everything in it is later than this assessment. With a maximum of 2 and
    // dates 10 and 8 kept, date 7 would go to position 2 and is dropped.
    if (static_cast<size_t>(position - retenus.begin()) >= nombreMax) continue;
    retenus.insert(position, {publication, devoir});
    // With a maximum of 2 and dates 10 and 8 kept, date 9 goes in between and 8 falls off the end.
    // The list thus never holds more than one entry above the maximum, and only for a moment.
    if (retenus.size() > nombreMax) retenus.pop_back();
  }
  std::vector<uint32_t> devoirs;
  devoirs.reserve(retenus.size());
  for (const auto& retenu : retenus) devoirs.push_back(retenu.second);
  return devoirs;
}

std::unique_ptr<TXiNoteDEleve> TXiNoteDEleve::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiNoteDEleve>(TableDeBase<TXiEleve>(ABase), TableDeBase<TXiDevoir>(ABase));
}

TXiNoteDEleve::TXiNoteDEleve(TXiEleve& AEleves, TXiDevoir& ADevoirs)
    : FEleves(AEleves), FDevoirs(ADevoirs) {
  // Each order serves a prefix search the other cannot: this one by assessment, the next by pupil.
  // The next also keeps a pupil's rows grouped by assessment, which ListerDerniersDevoirsDeLEleve
  // depends on.
  FIndexDevoirEleve = CreerIndex(false, {"NumeroDevoir", "NumeroEleve"});
  FIndexEleveDevoir = CreerIndex(false, {"NumeroEleve", "NumeroDevoir"});
}

}  // namespace calvane
