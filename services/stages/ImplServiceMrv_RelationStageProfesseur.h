#pragma once

// The service of an internship's referent teachers: each new one comes last in the order of rank,
// and a deletion renumbers nobody. Main thread only.

#include "services/interfaces/stages/ServiceRelationStageProfesseur.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationStageProfesseur =
    TServiceLienMrv<IServiceRelationStageProfesseur, TXiRelationStageProfesseur>;

class TServiceRelationStageProfesseur : public TServiceLienRelationStageProfesseur,
                                        public virtual IServiceRelationStageProfesseur {
  CALVANE_CLASSE(TServiceRelationStageProfesseur, TServiceLienRelationStageProfesseur)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationStageProfesseur)

 public:
  using TServiceLienRelationStageProfesseur::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_RELATIONSTAGEPROFESSEUR(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationStageProfesseur(
      CALVANE_PP_DECLARER_OPERATION_RELATIONSTAGEPROFESSEUR)
#undef CALVANE_PP_DECLARER_OPERATION_RELATIONSTAGEPROFESSEUR
};

}  // namespace calvane
