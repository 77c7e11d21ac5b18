#pragma once

// The stored form of the table "INFOSBREVETELEVE": a pupil's details for the
// national diploma.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzInfosBrevetEleve {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentPalier = 0;
  uint32_t IdentRelationElevePilier = 0;
  uint32_t EvaluationA2LangueRegionale = 0;
  uint32_t IdentAvisChefDEtablissement = 0;
  uint32_t IdentNiveauDAcquisitionSocle = 0;
  TDateTime DateAttestationSocle = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzInfosBrevetEleve, (),
                      (Ident, IdentEleve, IdentPalier, IdentRelationElevePilier,
                       EvaluationA2LangueRegionale, IdentAvisChefDEtablissement,
                       IdentNiveauDAcquisitionSocle, DateAttestationSocle))

// Pupil and level are required; the other references are optional.
class TRuzInfosBrevetEleve
    : public TRuzXiMrvGenerique<TXiInfosBrevetEleve, TypeRuzInfosBrevetEleve> {
  CALVANE_CLASSE(TRuzInfosBrevetEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;
};

TRuzInfosBrevetEleve RuzDeTable(const TXiInfosBrevetEleve*);

}  // namespace calvane
