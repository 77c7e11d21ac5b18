#pragma once

// The teachers who assess a level's competence item in a class: links made without check and
// deleted when deletable. Main thread only.

#include "services/interfaces/professeurs/ServiceRelationItemNiveauProfesseur.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationItemNiveauProfesseur : public TServiceMorvex,
                                             public virtual IServiceRelationItemNiveauProfesseur {
  CALVANE_CLASSE(TServiceRelationItemNiveauProfesseur, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationItemNiveauProfesseur)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_ITEM_NIVEAU_PROFESSEUR(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationItemNiveauProfesseur(
      CALVANE_PP_DECLARER_OPERATION_ITEM_NIVEAU_PROFESSEUR)
#undef CALVANE_PP_DECLARER_OPERATION_ITEM_NIVEAU_PROFESSEUR
};

}  // namespace calvane
