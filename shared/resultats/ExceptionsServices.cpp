/*
 * Builds the messages of the service exceptions, carries a file's date over the link and declares
 * the exception classes for re-creation. Serialiser and Deserialiser must handle the fields in the
 * same order, and the declarations at the end must have run before a peer's exception arrives.
 */
#include "shared/resultats/ExceptionsServices.h"

#include "foundation/serialisation/Formateur.h"

namespace calvane {

TExceptionMauvaisGenreDeRessource::TExceptionMauvaisGenreDeRessource(const std::string& AMessage)
    : EExceptionSerialisable(AMessage.empty()
                                 ? "Le genre de la ressource est incompatible avec la modification"
                                 : AMessage) {}

// The base is initialised before the members, so the message copies AClasseTable before it is
// moved away. ("TSalle", "ajout", 12) gives "Référence TSalle 12 invalide lors de : ajout".
EReferenceInvalide::EReferenceInvalide(std::string AClasseTable, const std::string& APrefixe,
                                       uint32_t ANumero)
    : EExceptionSerialisable("Référence " + AClasseTable + " " + std::to_string(ANumero) +
                             " invalide lors de : " + APrefixe),
      FClasseTable(std::move(AClasseTable)),
      FNumero(ANumero) {}

void TExceptionFichierExistant::Serialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Serialiser(AFormateur);
  AFormateur.EcrireDateTime(FDateFichier);
}

// The base part was written first and must be read first, or the date would be taken from the
// message's data.
void TExceptionFichierExistant::Deserialiser(IFormatter& AFormateur) {
  EExceptionSerialisable::Deserialiser(AFormateur);
  AFormateur.LireDateTime(FDateFichier);
}

// A class added to this unit needs its own line here as well.
void EnregistrerClassesExceptionsServices() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<EArgumentInvalide>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EOperationNonApplicable>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EEtapeRefusee>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EErreurAnormale>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EDomaineRefusePourCours>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<ERessourceRefuseeDansCours>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EReferenceInvalide>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<TExceptionMauvaisGenreDeRessource>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<TExceptionFichierExistant>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionArretServeurNecessaire>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<ETropCoursCrees>();
}

}  // namespace calvane
