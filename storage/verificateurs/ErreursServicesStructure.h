#pragma once

// The refusals of the group, class-part, pupil-membership and history-course
// services that carry only their message, rebuilt as their class where they
// arrive.

#include <string>

#include "foundation/erreurs/ExceptionSerialisable.h"
// The refusals of a group's deletion are the group service's own.
#include "schooldata/groupes/ServiceGroupe.h"
// So are those of pupils' memberships, declared with their service.
#include "storage/tables/eleves/ServiceGestionRessourcesDeleve.h"

namespace calvane {

#define CALVANE_ERREUR_SERVICE_STRUCTURE(Nom, Parent)                        \
  class Nom : public Parent {                                                \
    CALVANE_EXCEPTION_SERIALISABLE(Nom, Parent)                              \
                                                                             \
   public:                                                                   \
    explicit Nom(std::string AMessage = {}) : Parent(std::move(AMessage)) {} \
  };

// Adding a component to a group, or taking it out.
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurComposanteGroupe, EExceptionSerialisable)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteMauvaisGenre, EErreurComposanteGroupe)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteDansGroupe, EErreurComposanteGroupe)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteLieeGroupe, EErreurComposanteGroupe)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteIncompatibleGAEV, EErreurComposanteGroupe)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteDuplicationGroupe, EErreurComposanteGroupe)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteCoursNormaux, EErreurComposanteGroupe)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteCoursHistorique, EErreurComposanteGroupe)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteSubstituts, EErreurComposanteGroupe)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteNotes, EErreurComposanteGroupe)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteEvaluations, EErreurComposanteGroupe)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurGroupeComposanteStages, EErreurComposanteGroupe)
// Deleting a class part.
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurSuppressionPartiesAvecNotes, EExceptionSerialisable)
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurSuppressionPartiesSystem, EExceptionSerialisable)
// Deleting a partition.
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurSuppressionPartitionAvecNotes, EExceptionSerialisable)
// Declared so that one arriving is rebuilt; this program raises none.
CALVANE_ERREUR_SERVICE_STRUCTURE(EErreurCoursHistorique, EExceptionSerialisable)
#undef CALVANE_ERREUR_SERVICE_STRUCTURE

// Declares these classes and the part-link family to the serialisable
// exceptions. Called once at start-up, harmless again.
void EnregistrerErreursServicesStructure();

}  // namespace calvane
