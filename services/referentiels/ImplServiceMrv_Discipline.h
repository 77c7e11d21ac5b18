#pragma once

// The teaching disciplines: plain setters, and a deletion that first clears the discipline
// from subjects, curriculum links, forecast rows and teachers and drops its inspectors' links,
// all or nothing. The national disciplines' deletion clears them from the disciplines, national
// teachers and national teaching services. Main thread only.

#include "services/referentiels/ServiceMrv_Discipline.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDiscipline : public TServiceMorvex,
                           public virtual IServiceDiscipline,
                           public virtual IServiceIntegriteDiscipline {
  CALVANE_CLASSE(TServiceDiscipline, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDiscipline, IServiceIntegriteDiscipline)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeDiscipline& ADiscipline, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroDiscipline, const std::string& ANom) override;
  void ModifierDisciplineGEP(uint32_t ANumeroDiscipline, uint32_t ANumeroDisciplineGEP) override;
  TRef<IResultat> ModifierDisciplineGEPTableau(const std::vector<uint32_t>& ATableauDisciplines,
                                               uint32_t ANumeroDisciplineGEP,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierLibelle(uint32_t ANumeroDiscipline, const std::string& ALibelle) override;
  TRef<IResultat> SupprimerNonUtilisees(TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroDiscipline) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDisciplines,
                                   TypeOptionOperationTableau AOption) override;

  // No subject, teacher link or inspector link names it, and the table lets it go.
  bool EstSupprimable(uint32_t ANumeroDiscipline) override;

 protected:
  void DeclarerProxies() override;
};

class TServiceDisciplineGEP : public TServiceMorvex, public virtual IServiceDisciplineGEP {
  CALVANE_CLASSE(TServiceDisciplineGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDisciplineGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeDisciplineGEP& ADisciplineGEP, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroDisciplineGEP, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroDisciplineGEP) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauDisciplinesGEP,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
