/*
 * Reads timetable sequences through a unique index on the sequence number, which serves the single
 * lookup as well as the ordered listing.
 */
#include "schooldata/grille/TableMrv_SequenceHoraire.h"

namespace calvane {

TXiSequenceHoraire::TXiSequenceHoraire() {
  FIndexSequence = CreerIndex(true, {"Sequence"});
}

uint32_t TXiSequenceHoraire::TrouverSequenceHoraire(uint32_t ASequence) {
  TypeSequenceHoraire cle;
  cle.Sequence = ASequence;
  const std::vector<uint32_t> trouves = FIndexSequence->NumerosPourCle(cle, 1);
  // No match becomes 0, which LireSequenceHoraire reads as a missing row.
  return trouves.empty() ? 0 : trouves.front();
}

bool TXiSequenceHoraire::LireSequenceHoraire(uint32_t ASequence,
                                             TypeSequenceHoraire& ASequenceHoraire) {
  const uint32_t numero = TrouverSequenceHoraire(ASequence);
  // Overwrites the caller's record on failure too, so nothing from an earlier read survives in it.
  ASequenceHoraire = numero == 0 ? TypeSequenceHoraire{} : Donnees(numero);
  return numero != 0;
}

std::vector<TypeSequenceHoraire> TXiSequenceHoraire::ToutesSequencesHoraires() {
  std::vector<TypeSequenceHoraire> sequences;
  for (uint32_t numero : FIndexSequence->ListeNumeros()) sequences.push_back(Donnees(numero));
  return sequences;
}

}  // namespace calvane
