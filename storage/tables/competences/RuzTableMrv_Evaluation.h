#pragma once

// The stored forms of the competence evaluations ("EVALUATION", with the
// reader of bases before 23 that had no origin date) and of the evaluations
// kept from past years ("EVALUATIONHISTORIQUE"). The author and the resource
// are found through their kind.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/competences/TableMrv_Evaluation.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

#define CALVANE_CHAMPS_RUZ_EVALUATION                        \
  uint32_t Ident = 0;                                        \
  TGUID IdentifiantGUID;                                     \
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif; \
  uint32_t IdentIndividu = 0;                                \
  uint32_t IdentService = 0;                                 \
  std::string Libelle;                                       \
  TypeGenreRessource GenreRessource = Professeur;            \
  uint32_t IdentRessource = 0;                               \
  uint32_t IdentMatiere = 0;                                 \
  std::string Descriptif;                                    \
  TDateTime DateValidation = 0;                              \
  bool AcquiseParDefaut = false;                             \
  TDateTime DatePublication = 0;                             \
  bool Prive = false;

#define CALVANE_NOMS_RUZ_EVALUATION                                                                \
  Ident, IdentifiantGUID, GenreIndividu, IdentIndividu, IdentService, Libelle, GenreRessource,     \
      IdentRessource, IdentMatiere, Descriptif, DateValidation, AcquiseParDefaut, DatePublication, \
      Prive

struct TypeRuzEvaluation {
  CALVANE_CHAMPS_RUZ_EVALUATION
  TDateTime DateOrigine = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEvaluation, (), (CALVANE_NOMS_RUZ_EVALUATION, DateOrigine))

struct TypeRuzEvaluationAvant23_0_0 {
  CALVANE_CHAMPS_RUZ_EVALUATION
};
BOOST_DESCRIBE_STRUCT(TypeRuzEvaluationAvant23_0_0, (), (CALVANE_NOMS_RUZ_EVALUATION))

#undef CALVANE_CHAMPS_RUZ_EVALUATION
#undef CALVANE_NOMS_RUZ_EVALUATION

struct TypeRuzEvaluationHistorique {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t IdentIndividu = 0;
  std::string Libelle;
  std::string Descriptif;
  uint32_t IdentMatiere = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentMatiereLVE = 0;
  TDateTime DateValidation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEvaluationHistorique, (),
                      (Ident, IdentifiantGUID, GenreIndividu, IdentIndividu, Libelle, Descriptif,
                       IdentMatiere, IdentNiveau, IdentMatiereLVE, DateValidation))

class TRuzEvaluation : public TRuzXiMrvType<TXiEvaluation, TypeRuzEvaluation> {
  CALVANE_CLASSE(TRuzEvaluation, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzEvaluation& ARuz, TypeEvaluation& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeEvaluation& AArticle, TypeRuzEvaluation& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzEvaluationAvant23_0_0
    : public TRuzXiMrvType<TXiEvaluation, TypeRuzEvaluationAvant23_0_0> {
  CALVANE_CLASSE(TRuzEvaluationAvant23_0_0, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzEvaluationAvant23_0_0& ARuz, TypeEvaluation& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeEvaluation& AArticle, TypeRuzEvaluationAvant23_0_0& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

class TRuzEvaluationHistorique
    : public TRuzXiMrvType<TXiEvaluationHistorique, TypeRuzEvaluationHistorique> {
  CALVANE_CLASSE(TRuzEvaluationHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzEvaluationHistorique& ARuz, TypeEvaluationHistorique& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeEvaluationHistorique& AArticle, TypeRuzEvaluationHistorique& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzXi* InstancierTableStockee(const TXiEvaluation*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

TRuzEvaluationHistorique RuzDeTable(const TXiEvaluationHistorique*);

void EnregistrerRuzTableMrv_Evaluation();

}  // namespace calvane
