/*
 * Converts the respondents of quiz runs between the stored record and the in-memory row. The table
 * a respondent belongs to depends on GenreRepondant, so the kind is passed along with the
 * identifier in both directions, with the same upper bound and the same error text. Reading stops
 * early on a kind above that bound, whereas writing copies all the fields whatever the kind.
 */
#include "storage/tables/notation/RuzTableMrv_RelationExecutionQCMRepondant.h"

#include <array>

#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSRepondantQuestionnaireInexistant{
    "RuzTableMrv_RelationExecutionQCMRepondant_SRepondantInexistant", 97001,
    "RepondantQuestionnaire inexistant"};

// The bound is inclusive and relies on the order of the enumeration: a kind placed after
// GRQ_Responsable would end the reading of its row until this constant is moved.
constexpr int64_t kDernierGenreRepondant = GRQ_Responsable;

}  // namespace

void TRuzRelationExecutionQCMRepondant::RuzVersArticle(
    const TypeRuzRelationExecutionQCMRepondant& ARuz, TypeRelationExecutionQCMRepondant& AArticle,
    uint8_t, TRef<IErreur>& AErreur) {
  AArticle.Ident = ARuz.Ident;
  AArticle.NumeroExecutionQCM = IdentVersNumero(RuzBaseMrv().TableDeClasse<TXiExecutionQCM>(),
                                                ARuz.IdentExecutionQCM, true, AErreur);
  AArticle.GenreRepondant = ARuz.GenreRepondant;
  AArticle.NumeroRepondant = IdentVersNumeroSelonGenre(
      &InfoType<TypeGenreRepondantQuestionnaire>(), ARuz.GenreRepondant, kDernierGenreRepondant,
      ARuz.IdentRepondant, ChaineRessource(kSRepondantQuestionnaireInexistant), AErreur);
  // The test comes after the conversion, so the kind and the converted respondent are already in
  // the row. GRQ_Responsable itself goes on to the fields below; a kind one higher returns here.
  if (static_cast<int64_t>(ARuz.GenreRepondant) > kDernierGenreRepondant) return;
  AArticle.EtatExecutionQCM = ARuz.EtatExecutionQCM;
  AArticle.DTDemarrage = ARuz.DTDemarrage;
  AArticle.DTArret = ARuz.DTArret;
  AArticle.Reponses = ARuz.Reponses;
  AArticle.RessentiRepondant = ARuz.RessentiRepondant;
}

void TRuzRelationExecutionQCMRepondant::ArticleVersRuz(
    const TypeRelationExecutionQCMRepondant& AArticle, TypeRuzRelationExecutionQCMRepondant& ARuz,
    uint8_t, uint32_t, TRef<IErreur>& AErreur) {
  ARuz.Ident = AArticle.Ident;
  ARuz.IdentExecutionQCM = NumeroVersIdent(RuzBaseMrv().TableDeClasse<TXiExecutionQCM>(),
                                           AArticle.NumeroExecutionQCM, true, AErreur);
  ARuz.GenreRepondant = AArticle.GenreRepondant;
  ARuz.IdentRepondant = NumeroVersIdentSelonGenre(
      &InfoType<TypeGenreRepondantQuestionnaire>(), AArticle.GenreRepondant, kDernierGenreRepondant,
      AArticle.NumeroRepondant, ChaineRessource(kSRepondantQuestionnaireInexistant), AErreur);
  ARuz.EtatExecutionQCM = AArticle.EtatExecutionQCM;
  ARuz.DTDemarrage = AArticle.DTDemarrage;
  ARuz.DTArret = AArticle.DTArret;
  ARuz.Reponses = AArticle.Reponses;
  ARuz.RessentiRepondant = AArticle.RessentiRepondant;
}

void EnregistrerRuzTableMrv_RelationExecutionQCMRepondant() {
  // The size is part of the array's type: a second text needs 2 here as well as its own entry.
  const std::array<TChaineRessource, 1> chaines{kSRepondantQuestionnaireInexistant};
  DeclarerChainesRessources(chaines);
}

}  // namespace calvane
