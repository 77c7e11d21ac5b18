/*
 * Keeps at most one mask row per grade and works out the value to show: the grade leads to its
 * mask row, the row to its value, and without one the grade table is asked.
 */
#include "schooldata/notation/TableMrv_MasqueNote.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMasqueNote::TXiMasqueNote(TXiNoteDEleve& ANotes) : FNotes(ANotes) {
  FIndexNote = CreerIndex(true, {"NumeroNoteDEleve"});
}

void TXiMasqueNote::DeclarerReferencements() {
  DeclarerReferencement("NumeroNoteDEleve", &FNotes, false);
}

uint32_t TXiMasqueNote::MasqueDeNote(uint32_t ANoteDEleve) {
  TypeMasqueNote cle;
  cle.NumeroNoteDEleve = ANoteDEleve;
  return FIndexNote->ChercherNumero(cle, 1);
}

std::vector<uint32_t> TXiMasqueNote::MasquesDeNote(uint32_t ANoteDEleve) {
  TypeMasqueNote cle;
  cle.NumeroNoteDEleve = ANoteDEleve;
  return FIndexNote->NumerosPourCle(cle, 1);
}

uint16_t TXiMasqueNote::ValeurMasque(uint32_t AMasque) const {
  // Number 0 means no mask row and is answered before the table is read.
  const TypeMasqueNote* masque = AMasque == 0 ? nullptr : Article(AMasque, 0);
  return masque ? masque->Masque : kSansValeur;
}

uint16_t TXiMasqueNote::ValeurMasqueDeNote(uint32_t ANoteDEleve) {
  return ValeurMasque(MasqueDeNote(ANoteDEleve));
}

uint16_t TXiMasqueNote::NoteAffichee(uint32_t ANoteDEleve) {
  const uint16_t masque = ValeurMasqueDeNote(ANoteDEleve);
  // A stored mask of 0 still wins over the grade; only 0xFFFE falls through. A grade of -2 then
  // converts to 65534, the same 0xFFFE.
  if (masque != kSansValeur) return masque;
  return static_cast<uint16_t>(FNotes.GetNote(ANoteDEleve));
}

std::unique_ptr<TXiMasqueNote> TXiMasqueNote::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMasqueNote>(TableDeBase<TXiNoteDEleve>(ABase));
}

}  // namespace calvane
