/*
 * Writes grades as text with a comma before the decimals: short grades go through the configured
 * formatter and have its separator replaced, long ones are built from their hundredths, and
 * non-numeric codes keep the formatter's text.
 */
#include "sessions/notes/HttpChaineNote.h"

#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"

namespace calvane {

namespace {

// Only the first separator is replaced: "12.50" with "." gives "12,50".
std::string AvecVirgule(std::string ATexte, const std::string& ASeparateur) {
  if (ASeparateur.empty() || ASeparateur == ",") return ATexte;
  size_t position = ATexte.find(ASeparateur);
  if (position != std::string::npos) ATexte.replace(position, ASeparateur.size(), ",");
  return ATexte;
}

}  // namespace

std::string THttpChaineNote::TypeNoteToString(
    const TRequetesVisuCalculMoyenne& ARequetesVisuCalculMoyenne, TypeNote AValeur) {
  std::string texte = ARequetesVisuCalculMoyenne.NoteEnChaine(AValeur);
  if (!EstNoteNumerique(AValeur)) return texte;
  return AvecVirgule(texte, ARequetesVisuCalculMoyenne.SeparateurDecimal());
}

std::string THttpChaineNote::TypeLongNoteToString(
    const TRequetesVisuCalculMoyenne& ARequetesVisuCalculMoyenne, TypeLongNote AValeur) {
  if (!EstLongNoteNumerique(AValeur))
    return ARequetesVisuCalculMoyenne.NoteEnChaine(LongNoteEnNote(AValeur));
  // 1250 hundredths give "12" and 50, so "12,50"; 5 gives ",05", the tens digit being written even
  // when zero.
  uint64_t centiemes = EnCentiemes(AValeur);
  std::string unites = centiemes >= 100 ? std::to_string(centiemes / 100) : std::string();
  uint64_t reste = centiemes % 100;
  return unites + "," + static_cast<char>('0' + reste / 10) + static_cast<char>('0' + reste % 10);
}

}  // namespace calvane
