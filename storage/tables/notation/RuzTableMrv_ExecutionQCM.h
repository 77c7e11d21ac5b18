#pragma once

// The stored form of the runs of quizzes ("EXECUTIONQCM"), from 24.0.0.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzExecutionQCM {
  uint32_t Ident = 0;
  uint32_t IdentQCM = 0;
  TDateTime DateDebutPublication = 0;
  TDateTime DateFinPublication = 0;
  TypeModeQuestionnaire ModeQuestionnaire = MQZ_NoteSans;
  uint32_t IdentDevoir = 0;
  uint32_t IdentRelationCDTElement = 0;
  bool AutoriserLaNavigation = false;
  TypeModeDiffusionCorrige ModeDiffusionCorrige = FBQ_CorrigeSans;
  TypeDuree DureeMaxQCM;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  int32_t NombreQuestionsSoumises = 0;
  bool PublierCorrige = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzExecutionQCM, (),
                      (Ident, IdentQCM, DateDebutPublication, DateFinPublication, ModeQuestionnaire,
                       IdentDevoir, IdentRelationCDTElement, AutoriserLaNavigation,
                       ModeDiffusionCorrige, DureeMaxQCM, MelangerLesQuestions, MelangerLesReponses,
                       RessentiRepondant, NombreQuestionsSoumises, PublierCorrige))

class TRuzExecutionQCM : public TRuzXiMrvType<TXiExecutionQCM, TypeRuzExecutionQCM> {
  CALVANE_CLASSE(TRuzExecutionQCM, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzExecutionQCM& ARuz, TypeExecutionQCM& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeExecutionQCM& AArticle, TypeRuzExecutionQCM& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzExecutionQCM RuzDeTable(const TXiExecutionQCM*);

}  // namespace calvane
