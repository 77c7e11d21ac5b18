/*
 * Gathers in one call the declarations of the structure services' refusals to
 * EExceptionSerialisable, so that a refusal that arrives can be rebuilt under its own class. The
 * part-link family is declared through its own function, then the other classes follow one by one.
 */
#include "storage/verificateurs/ErreursServicesStructure.h"

#include "storage/verificateurs/ErreursLienParties.h"

namespace calvane {

void EnregistrerErreursServicesStructure() {
  // The link classes are not listed below: a new one is declared in EnregistrerErreursLienParties,
  // which this call reaches.
  EnregistrerErreursLienParties();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurComposanteGroupe>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteMauvaisGenre>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteDansGroupe>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteLieeGroupe>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteIncompatibleGAEV>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteDuplicationGroupe>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteCoursNormaux>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteCoursHistorique>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteSubstituts>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteNotes>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteEvaluations>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurGroupeComposanteStages>();
  // From here to EErreurNote the classes are not written by the header's macro. They come through
  // the service headers it includes, so dropping one of those includes breaks these lines.
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurDatesIncoherentes>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSansClasse>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurClasse>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurCoursAnnulablesBloquants>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurCoursSubstitutsBloquants>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurNote>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionPartiesAvecNotes>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionPartiesSystem>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurSuppressionPartitionAvecNotes>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurCoursHistorique>();
}

}  // namespace calvane
