#include "schooldata/grille/TableMrv_SequenceHoraire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSequenceHoraire::TXiSequenceHoraire() {
  FIndexSequence = CreerIndex(true, {"Sequence"});
}

uint32_t TXiSequenceHoraire::SequenceDeNumero(uint32_t ASequence) {
  TypeSequenceHoraire cle;
  cle.Sequence = ASequence;
  const std::vector<uint32_t> trouves = FIndexSequence->NumerosPourCle(cle, 1);
  return trouves.empty() ? 0 : trouves.front();
}

void EnregistrerTableMrv_SequenceHoraire(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSequenceHoraire>();
}

}  // namespace calvane
