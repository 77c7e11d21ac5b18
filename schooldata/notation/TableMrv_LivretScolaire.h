#pragma once

// The school booklet: the teachings of each curriculum with their kind and
// display rank, and the pupils' evaluations of the booklet items.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/valeurs/GenreEnseignement.h"

namespace calvane {

class TBaseXi;
class TXiItemLivretScolaire;
class TXiEleve;
class TXiMetaMatiere;
class TXiFiliere;

struct TypeEnseignementLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroFiliere = 0;
  uint32_t NumeroMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  int32_t RangAffichage = 0;
};
BOOST_DESCRIBE_STRUCT(TypeEnseignementLivretScolaire, (),
                      (Ident, NumeroFiliere, NumeroMetaMatiere, GenreEnseignement, RangAffichage))
TReferences<TReference<&TypeEnseignementLivretScolaire::NumeroFiliere, TXiFiliere>,
            TReference<&TypeEnseignementLivretScolaire::NumeroMetaMatiere, TXiMetaMatiere>>
ReferencesArticle(const TypeEnseignementLivretScolaire*);

class TXiEnseignementLivretScolaire : public TXiMrv<TypeEnseignementLivretScolaire> {
  CALVANE_CLASSE(TXiEnseignementLivretScolaire, TXiMrv<TypeEnseignementLivretScolaire>)

 public:
  static std::unique_ptr<TXiEnseignementLivretScolaire> CreerDansBase(TBaseXi& ABase);
  TXiEnseignementLivretScolaire(TXiFiliere& AFilieres, TXiMetaMatiere& AMetaMatieres);
  void DeclarerReferencements() override;

  // The teaching of the triple, 0 when none.
  uint32_t ChercherEnseignement(uint32_t AFiliere, uint32_t AMetaMatiere,
                                TypeGenreEnseignement AGenre);
  // By kind, then rank.
  std::vector<uint32_t> ListerEnseignementsDeFiliere(uint32_t AFiliere);
  // By rank.
  std::vector<uint32_t> ListerParFiliereEtGenre(uint32_t AFiliere, TypeGenreEnseignement AGenre);
  // By kind.
  std::vector<uint32_t> ListerParFiliereEtMetaMatiere(uint32_t AFiliere, uint32_t AMetaMatiere);
  std::vector<uint32_t> ListerParMetaMatiere(uint32_t AMetaMatiere);
  // EnsCommun for a missing row.
  TypeGenreEnseignement GetGenreEnseignement(uint32_t AEnseignement) const {
    return ArticleExiste(AEnseignement) ? Donnees(AEnseignement).GenreEnseignement : EnsCommun;
  }
  // The meta-subjects of the course of study's teachings (set).
  TypeEnsembleCardinal MetaMatieresDeFiliere(uint32_t AFiliere);
  // The kind of the meta-subject's first teaching in the course of study, in
  // kind order; false when it has none.
  bool GenreDeMetaMatiereDansFiliere(uint32_t AMetaMatiere, uint32_t AFiliere,
                                     TypeGenreEnseignement& AGenre);
  // The courses of study of all teachings (set).
  TypeEnsembleCardinal FilieresUtilisees();

 private:
  TXiFiliere& FFilieres;
  TXiMetaMatiere& FMetaMatieres;
  TIndex* FIndexFiliereMetaMatiereGenre;
  TIndex* FIndexFiliereGenreRang;
  TIndex* FIndexMetaMatiere;
};

struct TypeEvaluationLivretScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroItemLivretScolaire = 0;
  int32_t Evaluation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeEvaluationLivretScolaire, (),
                      (Ident, NumeroEleve, NumeroItemLivretScolaire, Evaluation))
TReferences<
    TReference<&TypeEvaluationLivretScolaire::NumeroEleve, TXiEleve>,
    TReference<&TypeEvaluationLivretScolaire::NumeroItemLivretScolaire, TXiItemLivretScolaire>>
ReferencesArticle(const TypeEvaluationLivretScolaire*);

class TXiEvaluationLivretScolaire : public TXiMrv<TypeEvaluationLivretScolaire> {
  CALVANE_CLASSE(TXiEvaluationLivretScolaire, TXiMrv<TypeEvaluationLivretScolaire>)

 public:
  static std::unique_ptr<TXiEvaluationLivretScolaire> CreerDansBase(TBaseXi& ABase);
  TXiEvaluationLivretScolaire(TXiEleve& AEleves, TXiItemLivretScolaire& AItems);
  void DeclarerReferencements() override;

  // The row of the pair, 0 when none.
  uint32_t ChercherEvaluation(uint32_t AEleve, uint32_t AItem);
  // Rows by index prefix, in index order.
  std::vector<uint32_t> ListerParEleve(uint32_t AEleve);
  std::vector<uint32_t> ListerParItem(uint32_t AItem);
  // 0 when the pupil has no row for the item.
  int32_t GetEvaluation(uint32_t AEleve, uint32_t AItem);

 private:
  TXiEleve& FEleves;
  TXiItemLivretScolaire& FItems;
  TIndex* FIndexEleveItem;
  TIndex* FIndexItem;
};

}  // namespace calvane
