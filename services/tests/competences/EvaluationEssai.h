/*
 * Stores one evaluation of the tree's item together with the link that ties the item to it, then
 * adds pupils' results to that link on request. The constructor must create the evaluation first,
 * because the link needs its number, and Resultat in turn needs the link's number.
 */
#pragma once

// An evaluation of the tree's item made by a teacher for a resource on a day, and the results
// of pupils in it.

#include <cstdint>

#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "services/tests/competences/ArbreCompetencesEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"

namespace calvane::essai {

// Keeps references to the base and the tree, so both must outlive it.
class TEvaluationEssai {
 public:
  TEvaluationEssai(TBaseXiMrvEssai& AEssai, const TArbreCompetencesEssai& AArbre,
                   TypeGenreRessource AGenre, uint32_t ARessource, TDateTime AJour)
      : FEssai(AEssai), FArbre(AArbre), FJour(AJour) {
    TypeEvaluation evaluation = AEssai.Table<TXiEvaluation>().NouvelArticle();
    evaluation.GenreIndividu = GIA_Professeur;
    // Each evaluation brings its own new teacher, so two objects of this class have different
    // authors.
    evaluation.NumeroIndividu = NouveauProfesseurCours(AEssai, "DURAND");
    evaluation.GenreRessource = AGenre;
    evaluation.NumeroRessource = ARessource;
    evaluation.DateValidation = AJour;
    TypeRelationEvaluationSousItem lien =
        AEssai.Table<TXiRelationEvaluationSousItem>().NouvelArticle();
    lien.NumeroEvaluation = AEssai.Table<TXiEvaluation>().Creer(evaluation);
    lien.NumeroCompetence = AArbre.Item;
    FSousItem = AEssai.Table<TXiRelationEvaluationSousItem>().Creer(lien);
  }

  // The pupil's result at that level, on the evaluation's day.
  uint32_t Resultat(uint32_t AEleve, TypeOrigineCreationNiveauDAcquisition ANiveau) {
    auto& resultats = FEssai.Table<TXiRelationEvaluationEleve>();
    TypeRelationEvaluationEleve resultat = resultats.NouvelArticle();
    // A result hangs on the link, not directly on the evaluation, which is reached through it.
    resultat.NumeroRelationEvaluationSousItem = FSousItem;
    resultat.NumeroEleve = AEleve;
    resultat.NumeroNiveauDAcquisition = FArbre.Niveaux[ANiveau];
    resultat.DateEvaluation = FJour;
    return resultats.Creer(resultat);
  }

 private:
  TBaseXiMrvEssai& FEssai;
  const TArbreCompetencesEssai& FArbre;
  TDateTime FJour;
  // Row number of the link between evaluation and item; the constructor sets no sub-item in that
  // link.
  uint32_t FSousItem = 0;
};

}  // namespace calvane::essai
