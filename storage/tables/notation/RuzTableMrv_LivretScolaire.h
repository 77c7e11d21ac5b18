#pragma once

// The stored forms of the school booklet's tables: the teachings of each
// curriculum ("ENSEIGNEMENTLIVRETSCOLAIRE") and the pupils' evaluations of
// its items ("EVALUATIONLIVRETSCOLAIRE"), both from 23.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzEnseignementLivretScolaire {
  uint32_t Ident = 0;
  uint32_t IdentFiliere = 0;
  uint32_t IdentMetaMatiere = 0;
  TypeGenreEnseignement GenreEnseignement = EnsCommun;
  int32_t RangAffichage = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEnseignementLivretScolaire, (),
                      (Ident, IdentFiliere, IdentMetaMatiere, GenreEnseignement, RangAffichage))

struct TypeRuzEvaluationLivretScolaire {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentItemLivretScolaire = 0;
  int32_t Evaluation = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEvaluationLivretScolaire, (),
                      (Ident, IdentEleve, IdentItemLivretScolaire, Evaluation))

class TRuzEnseignementLivretScolaire
    : public TRuzXiMrvGenerique<TXiEnseignementLivretScolaire, TypeRuzEnseignementLivretScolaire> {
  CALVANE_CLASSE(TRuzEnseignementLivretScolaire, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

class TRuzEvaluationLivretScolaire
    : public TRuzXiMrvGenerique<TXiEvaluationLivretScolaire, TypeRuzEvaluationLivretScolaire> {
  CALVANE_CLASSE(TRuzEvaluationLivretScolaire, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzEnseignementLivretScolaire RuzDeTable(const TXiEnseignementLivretScolaire*);

TRuzEvaluationLivretScolaire RuzDeTable(const TXiEvaluationLivretScolaire*);

}  // namespace calvane
