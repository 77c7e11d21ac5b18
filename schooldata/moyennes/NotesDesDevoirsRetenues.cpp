#include "schooldata/moyennes/NotesDesDevoirsRetenues.h"

#include <algorithm>
#include <span>

#include "schooldata/notation/TableMrv_NoteDEleve.h"

namespace calvane {

std::vector<std::pair<uint32_t, TypeNote>>::iterator OrdonnerNotesParEleve(
    std::vector<std::pair<uint32_t, TypeNote>>::iterator ADebut,
    std::vector<std::pair<uint32_t, TypeNote>>::iterator AFin) {
  // The index gives them by pupil already, one each, most often.
  if (std::adjacent_find(ADebut, AFin, [](const auto& AUne, const auto& AAutre) {
        return AUne.first >= AAutre.first;
      }) == AFin)
    return AFin;
  std::stable_sort(ADebut, AFin,
                   [](const auto& AUne, const auto& AAutre) { return AUne.first < AAutre.first; });
  return std::unique(ADebut, AFin, [](const auto& AUne, const auto& AAutre) {
    return AUne.first == AAutre.first;
  });
}

bool TNotesDesDevoirsRetenues::AJour(const TXiNoteDEleve& ANotes) const {
  return FTable == &ANotes && FChangements == ANotes.Changements();
}

void TNotesDesDevoirsRetenues::Disposer(TXiNoteDEleve& ANotes) {
  // The index's order, which a look-up of one assessment's grades gives: by assessment, each
  // one's grades where the walk meets them, a row read once.
  const TypeListeCardinal liste = ANotes.IndexDevoirEleve().ListeNumeros();
  const std::span<const uint32_t> numeros = liste._ItemsByRef();
  FDebuts.clear();
  FNotes.clear();
  FNotes.reserve(numeros.size());
  bool parDevoir = true;
  for (const uint32_t numero : numeros) {
    const TypeNoteDEleve& note = ANotes.Donnees(numero);
    // The assessments without a grade up to this one begin here.
    if (static_cast<size_t>(note.NumeroDevoir) + 1 > FDebuts.size())
      FDebuts.resize(note.NumeroDevoir + 1, static_cast<uint32_t>(FNotes.size()));
    else if (static_cast<size_t>(note.NumeroDevoir) + 1 < FDebuts.size())
      parDevoir = false;
    FNotes.emplace_back(note.NumeroEleve, note.Note);
  }
  FDebuts.push_back(static_cast<uint32_t>(FNotes.size()));
  if (!parDevoir) {
    // An index whose assessments do not come in increasing order: counted by assessment, then
    // placed in the index's order.
    FDebuts.assign(FDebuts.size(), 0);
    for (const uint32_t numero : numeros) ++FDebuts[ANotes.Donnees(numero).NumeroDevoir + 1];
    for (size_t devoir = 1; devoir < FDebuts.size(); ++devoir)
      FDebuts[devoir] += FDebuts[devoir - 1];
    std::vector<uint32_t> places(FDebuts);
    for (const uint32_t numero : numeros) {
      const TypeNoteDEleve& note = ANotes.Donnees(numero);
      FNotes[places[note.NumeroDevoir]++] = {note.NumeroEleve, note.Note};
    }
  }
  // Each assessment ordered by pupil, the gaps its pupils' second grades leave closed.
  uint32_t ecrites = 0;
  for (size_t devoir = 0; devoir + 1 < FDebuts.size(); ++devoir) {
    const auto debut = FNotes.begin() + FDebuts[devoir];
    const auto fin = OrdonnerNotesParEleve(debut, FNotes.begin() + FDebuts[devoir + 1]);
    FDebuts[devoir] = ecrites;
    if (FNotes.begin() + ecrites != debut) std::move(debut, fin, FNotes.begin() + ecrites);
    ecrites += static_cast<uint32_t>(fin - debut);
  }
  FDebuts.back() = ecrites;
  FNotes.resize(ecrites);
  FTable = &ANotes;
  FChangements = ANotes.Changements();
  FDemandeSous.reset();
  ++FDispositions;
}

bool TNotesDesDevoirsRetenues::Demander(TXiNoteDEleve& ANotes) {
  if (AJour(ANotes)) return true;
  const std::pair<const TXiNoteDEleve*, uint64_t> demande{&ANotes, ANotes.Changements()};
  if (FDemandeSous == demande) {
    Disposer(ANotes);
    return true;
  }
  FDemandeSous = demande;
  return false;
}

}  // namespace calvane
