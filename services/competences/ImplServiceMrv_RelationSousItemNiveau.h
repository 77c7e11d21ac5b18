#pragma once

// The sub-items of competences attached to school levels, and the staff members and teachers
// who assess a level's sub-item in a class, over the base's link tables. Main thread only.

#include "services/competences/ServiceMrv_RelationSousItemNiveau.h"
#include "services/competences/ServiceMrv_RelationSousItemNiveauPersonnel.h"
#include "services/competences/ServiceMrv_RelationSousItemNiveauProfesseur.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationSousItemNiveau : public TServiceMorvex,
                                       public virtual IServiceRelationSousItemNiveau {
  CALVANE_CLASSE(TServiceRelationSousItemNiveau, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationSousItemNiveau)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroNiveau, uint32_t ANumeroSousItem, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerTableau(uint32_t ANumeroNiveau,
                               const std::vector<uint32_t>& ATableauSousItems,
                               TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationSousItemNiveau) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationSousItemNiveau& Relations() const;
};

// The staff members or the teachers who assess a level's sub-item in a class: one service over
// either link table, ILiens being its interface.
template <class ILiens>
class TServiceEvaluateursSousItemNiveau : public TServiceMorvex, public virtual ILiens {
  CALVANE_CLASSE(TServiceEvaluateursSousItemNiveau, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, ILiens)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroPersonne, uint32_t ANumeroRelationSousItemNiveau,
             uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerTableau(uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
                               const std::vector<uint32_t>& ATableauPersonnes,
                               TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroLien) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

using TServiceRelationSousItemNiveauPersonnel =
    TServiceEvaluateursSousItemNiveau<IServiceRelationSousItemNiveauPersonnel>;
using TServiceRelationSousItemNiveauProfesseur =
    TServiceEvaluateursSousItemNiveau<IServiceRelationSousItemNiveauProfesseur>;
extern template class TServiceEvaluateursSousItemNiveau<IServiceRelationSousItemNiveauPersonnel>;
extern template class TServiceEvaluateursSousItemNiveau<IServiceRelationSousItemNiveauProfesseur>;

}  // namespace calvane
