#pragma once

// The staff-history rows and the staff functions. A history row gone hands its competence and
// sub-item results to the administration and takes its evaluation-history rows with it.
// Main thread only.

#include "services/personnels/ServiceMrv_PersonnelHistorique.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePersonnelHistorique : public TServiceMorvex,
                                    public virtual IServicePersonnelHistorique {
  CALVANE_CLASSE(TServicePersonnelHistorique, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePersonnelHistorique)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(const std::string& ANom, const std::string& APrenom, uint32_t ANumeroCivilite,
             uint32_t ANumeroFonction, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroPersonnelHistorique) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauPersonnelsHistoriques,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

class TServiceFonctionPersonnel : public TServiceMorvex, public virtual IServiceFonctionPersonnel {
  CALVANE_CLASSE(TServiceFonctionPersonnel, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceFonctionPersonnel)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeFonctionPersonnel& AFonctionPersonnel, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, TypeGenreFonctionPersonnel AGenreFonction,
             uint32_t& ANumeroCree) override;
  void ModifierTousLesChamps(uint32_t ANumeroFonctionPersonnel,
                             TypeOrigineCreationFonctionPersonnel AOrigineCreation,
                             const std::string& ANom,
                             TypeGenreFonctionPersonnel AGenreFonction) override;
  void ModifierNom(uint32_t ANumeroFonctionPersonnel, const std::string& ANom) override;
  void ModifierGenre(uint32_t ANumeroFonctionPersonnel,
                     TypeGenreFonctionPersonnel AGenreFonction) override;
  void Supprimer(uint32_t ANumeroFonctionPersonnel) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauFonctionsPersonnel,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

// The rows of the three assessment tables whose author is the individual, in table order.
struct TTravauxAuteur {
  std::vector<uint32_t> Competences;
  std::vector<uint32_t> SousItems;
  std::vector<uint32_t> EvaluationsHistoriques;
};
TTravauxAuteur TravauxDeAuteur(TBaseXi& ABase, uint8_t AGenreIndividu, uint32_t AIndividu);

}  // namespace calvane
