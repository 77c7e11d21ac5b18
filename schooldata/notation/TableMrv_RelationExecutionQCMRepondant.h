#pragma once

// What one respondent (a pupil or a guardian) did in one run of a quiz: its
// state, when it started and stopped, and its answers.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/notation/TypeXMLCompresse.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiEleve;
class TXiExecutionQCM;
class TXiResponsable;

enum TypeGenreRepondantQuestionnaire : uint8_t { GRQ_Eleve, GRQ_Responsable };
BOOST_DESCRIBE_ENUM(TypeGenreRepondantQuestionnaire, GRQ_Eleve, GRQ_Responsable)

enum TypeEtatExecutionQCMPourRepondant : uint8_t { EQR_EnCours, EQR_Termine, EQR_DureeMaxDepassee };
BOOST_DESCRIBE_ENUM(TypeEtatExecutionQCMPourRepondant, EQR_EnCours, EQR_Termine,
                    EQR_DureeMaxDepassee)

struct TypeRelationExecutionQCMRepondant {
  uint32_t Ident = 0;
  uint32_t NumeroExecutionQCM = 0;
  TypeGenreRepondantQuestionnaire GenreRepondant = GRQ_Eleve;
  uint32_t NumeroRepondant = 0;
  TypeEtatExecutionQCMPourRepondant EtatExecutionQCM = EQR_EnCours;
  TDateTime DTDemarrage = 0;
  TDateTime DTArret = 0;
  TypeXMLCompresse Reponses;
  int32_t RessentiRepondant = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationExecutionQCMRepondant, (),
                      (Ident, NumeroExecutionQCM, GenreRepondant, NumeroRepondant, EtatExecutionQCM,
                       DTDemarrage, DTArret, Reponses, RessentiRepondant))

using TXiRelationExecutionQCMRepondant_Base = TXiMrv<TypeRelationExecutionQCMRepondant>;

class TXiRelationExecutionQCMRepondant : public TXiRelationExecutionQCMRepondant_Base {
  CALVANE_CLASSE(TXiRelationExecutionQCMRepondant, TXiRelationExecutionQCMRepondant_Base)

 public:
  static std::unique_ptr<TXiRelationExecutionQCMRepondant> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life and owns none.
  TXiRelationExecutionQCMRepondant(TXiEleve& AEleves, TXiResponsable& AResponsables,
                                   TXiExecutionQCM& AExecutions);

  void DeclarerReferencements() override;

  // The row of that respondent in the run; 0 when none.
  uint32_t RelationDeRepondant(uint32_t ANumeroExecution, TypeGenreRepondantQuestionnaire AGenre,
                               uint32_t ANumeroRepondant);
  // The rows of a run, by respondent.
  std::vector<uint32_t> RelationsDExecution(uint32_t ANumeroExecution);
  // The rows of a respondent, by row number.
  std::vector<uint32_t> RelationsDeRepondant(TypeGenreRepondantQuestionnaire AGenre,
                                             uint32_t ANumero);
  // The feeling the respondent gave in the run; -1 when he never opened it.
  int32_t RessentiDeRepondant(uint32_t ANumeroExecution, TypeGenreRepondantQuestionnaire AGenre,
                              uint32_t ANumeroRepondant);

 private:
  TXiEleve& FEleves;
  TXiResponsable& FResponsables;
  TXiExecutionQCM& FExecutions;
  TIndex* FIndexExecution;
  TIndex* FIndexRepondant;
};

}  // namespace calvane
