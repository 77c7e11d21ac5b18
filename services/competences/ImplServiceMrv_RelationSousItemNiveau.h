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

class TServiceRelationSousItemNiveauPersonnel
    : public TServiceMorvex,
      public virtual IServiceRelationSousItemNiveauPersonnel {
  CALVANE_CLASSE(TServiceRelationSousItemNiveauPersonnel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationSousItemNiveauPersonnel)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroPersonnel, uint32_t ANumeroRelationSousItemNiveau,
             uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerTableau(uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
                               const std::vector<uint32_t>& ATableauPersonnels,
                               TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationSousItemNiveauPersonnel) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationSousItemNiveauPersonnel& Relations() const;
};

class TServiceRelationSousItemNiveauProfesseur
    : public TServiceMorvex,
      public virtual IServiceRelationSousItemNiveauProfesseur {
  CALVANE_CLASSE(TServiceRelationSousItemNiveauProfesseur, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationSousItemNiveauProfesseur)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroRelationSousItemNiveau,
             uint32_t ANumeroClasse, uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerTableau(uint32_t ANumeroRelationSousItemNiveau, uint32_t ANumeroClasse,
                               const std::vector<uint32_t>& ATableauProfesseurs,
                               TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationSousItemNiveauProfesseur) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationSousItemNiveauProfesseur& Relations() const;
};

}  // namespace calvane
