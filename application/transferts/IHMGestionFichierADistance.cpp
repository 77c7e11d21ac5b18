/*
 * Stands in for a user interface where there is no user: errors are thrown as serialisable
 * exceptions that carry their title, and file choices succeed at once with the stored path.
 */
#include "application/transferts/IHMGestionFichierADistance.h"

#include "foundation/serialisation/Formateur.h"

namespace calvane {

void EExceptionGestionFichierADistance::Serialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Serialiser(AFormateur);
  AFormateur.EcrireString(FTitre);
}

void EExceptionGestionFichierADistance::Deserialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Deserialiser(AFormateur);
  // Drops the title of a reused object before the new one is read.
  FTitre.clear();
  AFormateur.LireString(FTitre);
}

// Never returns, so code after a call to it does not run.
void TIHMGestionFichierADistance::AfficherErreur(const std::string& AMessage,
                                                 const std::string& ATitre) {
  throw EExceptionGestionFichierADistance(AMessage, ATitre);
}

bool TIHMGestionFichierADistance::ChoisirFichierOuverture(std::string& AChemin, const std::string&,
                                                          const std::string&) {
  AChemin = FChemin;
  return true;
}

bool TIHMGestionFichierADistance::ChoisirFichierEnregistrement(std::string& AChemin,
                                                               const std::string&,
                                                               const std::string&) {
  AChemin = FChemin;
  return true;
}

// The second class adds no field and inherits the first one's reading and writing; only its
// declared class tells the two apart on arrival.
void EnregistrerExceptionsGestionFichierADistance() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionGestionFichierADistance>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionGFADDemandeEnregistrerSous>();
}

}  // namespace calvane
