#pragma once

// The school booklet: the teachings of each curriculum with their kind and
// display rank, and the pupils' evaluations of the booklet items.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeEnseignementLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroFiliere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  int32_t RangAffichage = 0;
};
BOOST_DESCRIBE_STRUCT(TypeEnseignementLivretScolaire, (),
                      (Ident, NumeroFiliere, NumeroMetaMatiere, GenreEnseignement, RangAffichage))

class TXiEnseignementLivretScolaire : public TXiMrv<TypeEnseignementLivretScolaire> {
  CALVANE_CLASSE(TXiEnseignementLivretScolaire, TXiMrv<TypeEnseignementLivretScolaire>)

 public:
  TXiEnseignementLivretScolaire();

  // By rank.
  std::vector<uint32_t> ListerParFiliereEtGenre(uint32_t AFiliere, TypeGenreEnseignement AGenre);

 private:
  TIndex* FIndexFiliereGenreRang;
};

struct TypeEvaluationLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroItemLivretScolaire = 0;
  int32_t Evaluation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeEvaluationLivretScolaire, (),
                      (Ident, NumeroEleve, NumeroItemLivretScolaire, Evaluation))

class TXiEvaluationLivretScolaire : public TXiMrv<TypeEvaluationLivretScolaire> {
  CALVANE_CLASSE(TXiEvaluationLivretScolaire, TXiMrv<TypeEvaluationLivretScolaire>)

 public:
  TXiEvaluationLivretScolaire();

  // 0 when the pupil has no row for the item.
  int32_t GetEvaluation(uint32_t AEleve, uint32_t AItem);

 private:
  TIndex* FIndexEleveItem;
};

void EnregistrerTableMrv_LivretScolaire(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
