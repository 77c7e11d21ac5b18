#pragma once

// The competence evaluations a teacher or staff member sets for a class or a
// group, and the evaluations kept from past years with their former authors.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "foundation/objet/Guid.h"
#include "foundation/serialisation/InfoTypeGuid.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/tables/XiMrv.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"

namespace calvane {

class TCatalogueTablesMrv;

struct TypeEvaluation {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroService = 0;
  std::string Libelle;
  TypeGenreRessource GenreRessource = Professeur;
  uint32_t NumeroRessource = 0;
  uint32_t NumeroMatiere = 0;
  std::string Descriptif;
  TDateTime DateValidation = 0;
  bool AcquiseParDefaut = false;
  TDateTime DatePublication = 0;
  bool Prive = false;
  TDateTime DateOrigine = 0;
  // Whether the evaluation came with the last extraction; never stored.
  bool EstExtrait = false;
};
BOOST_DESCRIBE_STRUCT(TypeEvaluation, (),
                      (Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, NumeroService,
                       Libelle, GenreRessource, NumeroRessource, NumeroMatiere, Descriptif,
                       DateValidation, AcquiseParDefaut, DatePublication, Prive, DateOrigine,
                       EstExtrait))

class TXiEvaluation : public TXiMrv<TypeEvaluation> {
  CALVANE_CLASSE(TXiEvaluation, TXiMrv<TypeEvaluation>)
};

struct TypeEvaluationHistorique {
  uint32_t Ident = 0;
  TGUID IdentifiantGUID;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  std::string Libelle;
  std::string Descriptif;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiereLVE = 0;
  TDateTime DateValidation = 0;
  bool EstExtrait = false;  // never stored
};
BOOST_DESCRIBE_STRUCT(TypeEvaluationHistorique, (),
                      (Ident, IdentifiantGUID, GenreIndividu, NumeroIndividu, Libelle, Descriptif,
                       NumeroMatiere, NumeroNiveau, NumeroMatiereLVE, DateValidation, EstExtrait))

class TXiEvaluationHistorique : public TXiMrv<TypeEvaluationHistorique> {
  CALVANE_CLASSE(TXiEvaluationHistorique, TXiMrv<TypeEvaluationHistorique>)
};

void EnregistrerTableMrv_Evaluation(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
