#pragma once

// The runs of a quiz: when it is open, how it counts (as an assessment or
// not), how its answers are shown, and to what it is attached.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;

enum TypeModeQuestionnaire : uint8_t { MQZ_NoteSans, MQZ_NoteDevoir, MQZ_NoteInformative };
BOOST_DESCRIBE_ENUM(TypeModeQuestionnaire, MQZ_NoteSans, MQZ_NoteDevoir, MQZ_NoteInformative)

enum TypeModeDiffusionCorrige : uint8_t {
  FBQ_CorrigeSans,
  FBQ_CorrigeApresQuestion,
  FBQ_CorrigeALaFin
};
BOOST_DESCRIBE_ENUM(TypeModeDiffusionCorrige, FBQ_CorrigeSans, FBQ_CorrigeApresQuestion,
                    FBQ_CorrigeALaFin)

struct TypeExecutionQCM {
  uint32_t Ident = 0;
  uint32_t NumeroQCM = 0;
  TDateTime DateDebutPublication = 0;
  TDateTime DateFinPublication = 0;
  TypeModeQuestionnaire ModeQuestionnaire = MQZ_NoteSans;
  uint32_t NumeroDevoir = 0;
  uint32_t NumeroRelationCDTElement = 0;
  bool AutoriserLaNavigation = false;
  TypeModeDiffusionCorrige ModeDiffusionCorrige = FBQ_CorrigeSans;
  TypeDuree DureeMaxQCM;
  bool MelangerLesQuestions = false;
  bool MelangerLesReponses = false;
  bool RessentiRepondant = false;
  int32_t NombreQuestionsSoumises = 0;
  bool PublierCorrige = false;
};
BOOST_DESCRIBE_STRUCT(TypeExecutionQCM, (),
                      (Ident, NumeroQCM, DateDebutPublication, DateFinPublication,
                       ModeQuestionnaire, NumeroDevoir, NumeroRelationCDTElement,
                       AutoriserLaNavigation, ModeDiffusionCorrige, DureeMaxQCM,
                       MelangerLesQuestions, MelangerLesReponses, RessentiRepondant,
                       NombreQuestionsSoumises, PublierCorrige))

class TXiExecutionQCM : public TXiMrv<TypeExecutionQCM> {
  CALVANE_CLASSE(TXiExecutionQCM, TXiMrv<TypeExecutionQCM>)

 public:
  TXiExecutionQCM();

  // The runs of a quiz, by row number.
  std::vector<uint32_t> ExecutionsDeQCM(uint32_t ANumeroQCM);
  // The runs attached to a homework-book link, by row number.
  std::vector<uint32_t> ExecutionsDeRelationCDTElement(uint32_t ANumeroRelation);
  // The one run of an assessment; 0 when none or for assessment 0.
  uint32_t ExecutionDeDevoir(uint32_t ANumeroDevoir);
  // Runs given as a graded assessment are unique per assessment; the
  // others are outside the index.
  int32_t PredicatIndexDevoir(const TypeExecutionQCM& AExecution) const;

 private:
  TIndex* FIndexQCM;
  TIndex* FIndexLien;
  TIndex* FIndexDevoir;
};

void EnregistrerTableMrv_ExecutionQCM(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
