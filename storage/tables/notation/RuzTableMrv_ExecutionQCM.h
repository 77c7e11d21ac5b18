/*
 * Describes a stored quiz run and binds it to its table class through the generic stored table.
 * The record keeps the settings of the run beside its references to the quiz, the assessment and
 * the lesson book element.
 */
#pragma once

// The stored form of the runs of quizzes ("EXECUTIONQCM"), from 24.0.0.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzExecutionQCM {
  uint32_t Ident = 0;
  // The one reference a run cannot do without; IdentDevoir and IdentRelationCDTElement may stay at
  // 0.
  uint32_t IdentQCM = 0;
  TDateTime DateDebutPublication = 0;
  TDateTime DateFinPublication = 0;
  TypeModeQuestionnaire ModeQuestionnaire = MQZ_NoteSans;
  uint32_t IdentDevoir = 0;
  uint32_t IdentRelationCDTElement = 0;
  bool AutoriserLaNavigation = false;
  TypeModeDiffusionCorrige ModeDiffusionCorrige = FBQ_CorrigeSans;
  // Has no initialiser here, unlike its neighbours, so its starting value is the one TypeDuree
  // gives itself.
  TypeDuree DureeMaxQCM;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  int32_t NombreQuestionsSoumises = 0;
  bool PublierCorrige = false;
};
// A setting added to the record has to be added here as well, or code relying on the description
// will not see it.
BOOST_DESCRIBE_STRUCT(TypeRuzExecutionQCM, (),
                      (Ident, IdentQCM, DateDebutPublication, DateFinPublication, ModeQuestionnaire,
                       IdentDevoir, IdentRelationCDTElement, AutoriserLaNavigation,
                       ModeDiffusionCorrige, DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses,
                       RessentiRepondant, NombreQuestionsSoumises, PublierCorrige))

class TRuzExecutionQCM : public TRuzXiMrvGenerique<TXiExecutionQCM, TypeRuzExecutionQCM> {
  CALVANE_CLASSE(TRuzExecutionQCM, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

// Lets templates find the stored class from the table class by overload resolution alone.
TRuzExecutionQCM RuzDeTable(const TXiExecutionQCM*);

}  // namespace calvane
