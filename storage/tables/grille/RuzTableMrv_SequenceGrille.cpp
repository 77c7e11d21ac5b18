/*
 * Turns the rows of an old grid table into rows of the timetable sequences, numbering them in the
 * order in which they are read. The instantiator adds this reader only for the product and
 * versions concerned.
 */
#include "storage/tables/grille/RuzTableMrv_SequenceGrille.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "schooldata/grille/TableMrv_SequenceHoraire.h"

namespace calvane {

void TRuzSequenceGrilleAvant23::TraiterLigne(const TypeRuzSequenceGrille& ARuz, uint8_t,
                                             TRef<IErreur>&) {
  // Leaves before the counter moves, so such a row uses no number: rows with Idents 5, 0 and 9
  // give sequences 0 and 1.
  if (ARuz.Ident == 0) return;
  auto* sequences = dynamic_cast<TXiSequenceHoraire*>(
      BaseXiMrv().GetTableFromType(TXiSequenceHoraire::ClasseStatique()));
  // Advances even if the number turns out to be taken, so a skipped row does not shift the numbers
  // of those after it.
  const uint32_t numero = FCompteurSequences++;
  if (!sequences) return;
  TypeSequenceHoraire sequence = sequences->NouvelArticle();
  sequence.Sequence = numero;
  sequence.Code = ARuz.Nom;
  sequence.AffichageEcran = ARuz.AffichageSequence[PourEcran];
  sequence.AffichageImpression = ARuz.AffichageSequence[PourImpression];
  if (sequences->TrouverSequenceHoraire(numero) == 0) sequences->Creer(sequence);
}

TRuzXi* TInstanciateurSequenceGrille::Instancier(TRuzBaseMrv& ARuzBase) {
  // For another product, or from version 23 on, null is returned and no table is added.
  if (ARuzBase.ProduitLu() != PQS_CALVANE ||
      !VersionAvant(ARuzBase.GetVersionBase(), TypeVersion{23}))
    return nullptr;
  return AjouterTableSansXi<TRuzSequenceGrilleAvant23>(ARuzBase, TypeVersion{}, kNomTable);
}

}  // namespace calvane
