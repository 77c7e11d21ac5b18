#pragma once

// The establishments whose school life a teacher takes part in: links made without check,
// deleted when deletable, or set whole for a teacher. Main thread only.

#include "schooldata/professeurs/ServiceRelationProfesseurEtablissementVS.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationProfesseurEtablissementVS
    : public TServiceMorvex,
      public virtual IServiceRelationProfesseurEtablissementVS {
  CALVANE_CLASSE(TServiceRelationProfesseurEtablissementVS, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfesseurEtablissementVS)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_PROFESSEUR_ETABLISSEMENT(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationProfesseurEtablissementVS(
      CALVANE_PP_DECLARER_OPERATION_PROFESSEUR_ETABLISSEMENT)
#undef CALVANE_PP_DECLARER_OPERATION_PROFESSEUR_ETABLISSEMENT
};

}  // namespace calvane
