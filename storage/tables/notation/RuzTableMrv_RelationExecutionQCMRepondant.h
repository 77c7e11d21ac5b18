#pragma once

// The stored form of the respondents of quiz runs
// ("RELATIONEXECUTIONQCMREPONDANT"), from 24.0.0.0.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationExecutionQCMRepondant {
  uint32_t Ident = 0;
  uint32_t IdentExecutionQCM = 0;
  TypeGenreRepondantQuestionnaire GenreRepondant = GRQ_Eleve;
  uint32_t IdentRepondant = 0;
  TypeEtatExecutionQCMPourRepondant EtatExecutionQCM = EQR_EnCours;
  TDateTime DTDemarrage = 0;
  TDateTime DTArret = 0;
  TypeXMLCompresse Reponses;
  int32_t RessentiRepondant = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationExecutionQCMRepondant, (),
                      (Ident, IdentExecutionQCM, GenreRepondant, IdentRepondant, EtatExecutionQCM,
                       DTDemarrage, DTArret, Reponses, RessentiRepondant))

// A respondent kind that designates no table ends the reading of the row: the
// state, times and answers keep the new-row values.
class TRuzRelationExecutionQCMRepondant
    : public TRuzXiMrvType<TXiRelationExecutionQCMRepondant, TypeRuzRelationExecutionQCMRepondant> {
  CALVANE_CLASSE(TRuzRelationExecutionQCMRepondant, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationExecutionQCMRepondant& ARuz,
                      TypeRelationExecutionQCMRepondant& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationExecutionQCMRepondant& AArticle,
                      TypeRuzRelationExecutionQCMRepondant& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Declares the texts of the table.
void EnregistrerRuzTableMrv_RelationExecutionQCMRepondant();

TRuzRelationExecutionQCMRepondant RuzDeTable(const TXiRelationExecutionQCMRepondant*);

}  // namespace calvane
