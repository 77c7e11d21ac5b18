#pragma once

// The stored form of the table "INFOSBREVETELEVE": a pupil's details for the
// national diploma.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "storage/cadre/RuzXiMrv.h"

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
class TRuzInfosBrevetEleve : public TRuzXiMrvType<TXiInfosBrevetEleve, TypeRuzInfosBrevetEleve> {
  CALVANE_CLASSE(TRuzInfosBrevetEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzInfosBrevetEleve& ARuz, TypeInfosBrevetEleve& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeInfosBrevetEleve& AArticle, TypeRuzInfosBrevetEleve& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzInfosBrevetEleve RuzDeTable(const TXiInfosBrevetEleve*);

}  // namespace calvane
