#pragma once

// The teachers who assess a level's competence item in a class: links made without check and
// deleted when deletable. Main thread only.

#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/competences/ServiceLiensItemNiveauIndividu.h"
#include "services/interfaces/professeurs/ServiceRelationItemNiveauProfesseur.h"

namespace calvane {

class TServiceRelationItemNiveauProfesseur
    : public TServiceLiensItemNiveauIndividu<IServiceRelationItemNiveauProfesseur,
                                             TXiRelationItemNiveauProfesseur, TXiProfesseur,
                                             &TypeRelationItemNiveauProfesseur::NumeroProfesseur> {
  using TLiens =
      TServiceLiensItemNiveauIndividu<IServiceRelationItemNiveauProfesseur,
                                      TXiRelationItemNiveauProfesseur, TXiProfesseur,
                                      &TypeRelationItemNiveauProfesseur::NumeroProfesseur>;
  CALVANE_CLASSE(TServiceRelationItemNiveauProfesseur, TLiens)
  CALVANE_INTERFACES(TLiens, IServiceRelationItemNiveauProfesseur)

 public:
  using TLiens::TLiens;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
