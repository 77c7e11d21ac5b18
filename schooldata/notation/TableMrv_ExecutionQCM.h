#pragma once

// The runs of a quiz: when it is open, how it counts (as an assessment or
// not), how its answers are shown, and to what it is attached.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/cahierdetexte/GenreElementCDT.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiDevoir;
class TXiQCM;
class TXiRelationCahierDeTexteElement;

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
TReferences<
    TReference<&TypeExecutionQCM::NumeroQCM, TXiQCM>,
    TReference<&TypeExecutionQCM::NumeroDevoir, TXiDevoir, false>,
    TReference<&TypeExecutionQCM::NumeroRelationCDTElement, TXiRelationCahierDeTexteElement, false>>
ReferencesArticle(const TypeExecutionQCM*);

using TXiExecutionQCM_Base = TXiMrv<TypeExecutionQCM>;

class TXiExecutionQCM : public TXiExecutionQCM_Base {
  CALVANE_CLASSE(TXiExecutionQCM, TXiExecutionQCM_Base)

 public:
  static std::unique_ptr<TXiExecutionQCM> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life and owns none.
  TXiExecutionQCM(TXiDevoir& ADevoirs, TXiRelationCahierDeTexteElement& ARelationsCDT,
                  TXiQCM& AQCM);

  void DeclarerReferencements() override;
  // Not graded, corrected at the end, without time limit, correction unpublished.
  void InitialiserNouvelArticle(TypeExecutionQCM& AArticle) const override;

  // A run given as a graded assessment.
  static bool EstLieeADevoir(const TypeExecutionQCM& AExecution) {
    return AExecution.NumeroDevoir != 0;
  }
  // Not an assessment, attached to a homework.
  bool EstTravailAFaire(const TypeExecutionQCM& AExecution) const;
  // Not an assessment, attached to a lesson content or to a link that no
  // longer exists: revision material.
  bool EstDeRevision(const TypeExecutionQCM& AExecution) const;
  // The same for a run number; false for a missing run.
  bool ExecutionEstDeRevision(uint32_t ANumero) const;
  bool ExecutionEstTravailAFaire(uint32_t ANumero) const;

  // The runs of a quiz, by row number.
  std::vector<uint32_t> ExecutionsDeQCM(uint32_t ANumeroQCM);
  // The runs attached to a homework-book link, by row number.
  std::vector<uint32_t> ExecutionsDeRelationCDTElement(uint32_t ANumeroRelation);
  // The one run of an assessment; 0 when none or for assessment 0.
  uint32_t ExecutionDeDevoir(uint32_t ANumeroDevoir);
  std::vector<uint32_t> ExecutionsDeDevoir(uint32_t ANumeroDevoir);
  // The homework (resp. lesson content) of the run's link when the link is
  // of that kind; 0 otherwise.
  uint32_t TravailAFaireDExecution(uint32_t ANumero) const;
  uint32_t ContenuDeCoursDExecution(uint32_t ANumero) const;
  // The run's quiz; 0 for a missing run.
  uint32_t QCMDExecution(uint32_t ANumero) const;
  // Runs linked to an assessment are unique per assessment; the others are
  // outside the index.
  int32_t PredicatIndexDevoir(const TypeExecutionQCM& AExecution) const;

 private:
  // The kind of the run's link; false when the run has none that exists.
  bool GenreLien(const TypeExecutionQCM& AExecution, TypeGenreElementCDT& AGenre) const;
  uint32_t ElementDExecution(uint32_t ANumero, TypeGenreElementCDT AGenre) const;

  TXiDevoir& FDevoirs;
  TXiRelationCahierDeTexteElement& FRelationsCDT;
  TXiQCM& FQCM;
  TIndex* FIndexQCM;
  TIndex* FIndexLien;
  TIndex* FIndexDevoir;
};

}  // namespace calvane
