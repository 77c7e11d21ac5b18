#pragma once

// The forecast teachers of the school base: one row per place of an aligned subject, with the
// teacher wished for, the one the distribution proposes and the duration it carries; a change
// of duration climbs the groups above the row. Main thread only.

#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceProfesseurPrevisionnel : public TServiceMorvex,
                                       public virtual IServiceProfesseurPrevisionnel {
  CALVANE_CLASSE(TServiceProfesseurPrevisionnel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceProfesseurPrevisionnel)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel,
                      uint32_t& ANumeroCree) override;
  // A wished teacher gets the levels of the row's forecast classes and its subject.
  void Creer(uint32_t ANumeroAlignementMatiere, uint32_t ANumeroCoursPrevisionnel,
             uint32_t ANumeroProfSouhaite, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroProfesseurPrevisionnel,
                         TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) override;
  void ModifierEtatServiceEtProfs(uint32_t ANumeroProfesseurPrevisionnel,
                                  TypeEtatServiceRepart AEtatService,
                                  TypeCauseEchecRepart ACauseEchec, uint32_t ANumeroProfSouhaite,
                                  uint32_t ANumeroProfPropose) override;
  void ModifierChangementEtatProfPrevisionnel(uint32_t ANumeroProfesseurPrevisionnel,
                                              bool AEstRattache, TypeEtatServiceRepart AEtatService,
                                              TypeCauseEchecRepart ACauseEchec,
                                              uint32_t ANumeroProfPropose) override;
  void ModifierChangementEtatProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache,
                                          TypeEtatServiceRepart AEtatService,
                                          TypeCauseEchecRepart ACauseEchec,
                                          uint32_t ANumeroProfSouhaite) override;
  void ModifierProfDeLaDiscipline(uint32_t ANumeroProfesseurPrevisionnel,
                                  bool AProfDeLaDiscipline) override;
  void ModifierDiscipline(uint32_t ANumeroProfesseurPrevisionnel,
                          uint32_t ANumeroDiscipline) override;
  // A group passes the proposed teacher on to every row below it.
  void ModifierProfPropose(uint32_t ANumeroProfesseurPrevisionnel,
                           uint32_t ANumeroProfPropose) override;
  void ModifierProfSouhaite(uint32_t ANumeroProfesseurPrevisionnel,
                            uint32_t ANumeroProfSouhaite) override;
  // Adds ADuree (of either sign) to the row and to every group above it, never below zero.
  void ModifierDuree(uint32_t ANumeroProfesseurPrevisionnel, const TypeDuree& ADuree) override;
  void InitialiserDuree(uint32_t ANumeroProfesseurPrevisionnel, const TypeDuree& ADuree) override;
  void ModifierEstRattache(uint32_t ANumeroProfesseurPrevisionnel, bool AEstRattache) override;
  // Two rows in one group: a group is dissolved into the other row's, a row joins the other's
  // group, or a new group is made over both.
  void Regroupement(uint32_t ANumeroProfesseurPrevisionnel,
                    uint32_t ANumeroProfesseurPrevARegrouper) override;
  TRef<IResultat> RegroupementTableau(const std::vector<uint32_t>& ATableauArticles,
                                      uint32_t ANumeroProfesseurPrevARegrouper,
                                      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierEtatServiceEtProfsTableau(const std::vector<uint32_t>& ATableauArticles,
                                                    TypeEtatServiceRepart AEtatService,
                                                    TypeCauseEchecRepart ACauseEchec,
                                                    uint32_t ANumeroProfSouhaite,
                                                    uint32_t ANumeroProfPropose,
                                                    TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierChangementEtatTableauProfPrevisionnel(
      const std::vector<uint32_t>& ATableauArticles, bool AEstRattache,
      TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
      uint32_t ANumeroProfPropose, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierChangementEtatTableauProfSouhaite(
      const std::vector<uint32_t>& ATableauArticles, bool AEstRattache,
      TypeEtatServiceRepart AEtatService, TypeCauseEchecRepart ACauseEchec,
      uint32_t ANumeroProfSouhaite, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierDisciplineTableau(const std::vector<uint32_t>& ATableauArticles,
                                            uint32_t ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProfProposeTableau(const std::vector<uint32_t>& ATableauArticles,
                                             uint32_t ANumeroProfPropose,
                                             TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierProfSouhaiteTableau(const std::vector<uint32_t>& ATableauArticles,
                                              uint32_t ANumeroProfSouhaite,
                                              TypeOptionOperationTableau AOption) override;
  TRef<IResultat> InitialiserDureeTableau(const std::vector<uint32_t>& ATableauArticles,
                                          const TypeDuree& ADuree,
                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierEstRattacheTableau(const std::vector<uint32_t>& ATableauArticles,
                                             bool AEstRattache,
                                             TypeOptionOperationTableau AOption) override;
  // A group's rows stay as plain rows; a wished teacher no longer wished at a level gets its
  // ordinary order back there.
  void Supprimer(uint32_t ANumeroProfesseurPrevisionnel) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiProfesseurPrevisionnel& Professeurs() const;
  void VerifierProfesseur(uint32_t AProfesseur) const;
  uint32_t LuPropose(uint32_t ANumero) const;
  template <class F>
  void Changer(uint32_t ANumero, F&& AChangement);
};

}  // namespace calvane
