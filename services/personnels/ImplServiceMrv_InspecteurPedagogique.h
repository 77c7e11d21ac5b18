#pragma once

// The inspectors of teaching: creation with accounts of the academy space, identity,
// disciplines replaced whole, contact details and deletion with their discipline links, the
// teachers they follow, their contact row and accounts; the logins, passwords and whole
// accounts through the accounts' service; the local integrity question; the discipline links.
// Main thread only.

#include "services/personnels/ServiceMrv_InspecteurPedagogique.h"
#include "services/responsables/ComptesServicePersonne.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceInspecteurPedagogique : public TServiceMorvex,
                                      public TServiceInspecteurPedagogiqueNonApplicable,
                                      public virtual IServiceIntegriteInspecteurPedagogique {
  CALVANE_CLASSE(TServiceInspecteurPedagogique, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInspecteurPedagogique,
                     IServiceIntegriteInspecteurPedagogique)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeInspecteurPedagogique& AInspecteurPedagogique,
                      uint32_t& ANumeroCree) override;
  void CreerSurModeleAvecCoordonnees(TypeInspecteurPedagogique& AInspecteurPedagogique,
                                     TypeCoordonnees& ACoordonnees, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, const std::string& APrenom, uint32_t& ANumeroCree) override;
  void ModifierCivilite(uint32_t ANumeroInspecteurPedagogique, uint32_t ANumeroCivilite) override;
  TRef<IResultat> ModifierCiviliteTableau(
      const std::vector<uint32_t>& ATableauInspecteurPedagogique, uint32_t ANumeroCivilite,
      TypeOptionOperationTableau AOption) override;
  void ModifierTableauDiscipline(uint32_t ANumeroInspecteurPedagogique,
                                 const std::vector<uint32_t>& ATableauDiscipline) override;
  TRef<IResultat> ModifierTableauDisciplineTableau(
      const std::vector<uint32_t>& ATableauInspecteurPedagogique,
      const std::vector<uint32_t>& ATableauDiscipline, TypeOptionOperationTableau AOption) override;
  void ModifierNom(uint32_t ANumeroInspecteurPedagogique, const std::string& ANom) override;
  void ModifierPrenom(uint32_t ANumeroInspecteurPedagogique, const std::string& APrenom) override;
  void ModifierCoordonnees(uint32_t ANumeroInspecteurPedagogique,
                           TypeCoordonnees& ACoordonnees) override;
  void ModifierAuthentifiant(uint32_t ANumeroInspecteurPedagogique,
                             TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) override;
  void ModifierAuthentifiantCAS(uint32_t ANumeroInspecteurPedagogique,
                                TypeAuthentifiant& AAuthentifiantCAS,
                                bool AActualiserDate) override;
  void ModifierAuthentifiantImportENT(uint32_t ANumeroInspecteurPedagogique,
                                      TypeAuthentifiant& AAuthentifiantImportENT,
                                      bool AActualiserDate) override;
  void ModifierLoginENT(uint32_t ANumeroInspecteurPedagogique,
                        const TypeLoginChiffre& ALoginENT) override;
  void ModifierLoginCAS(uint32_t ANumeroInspecteurPedagogique,
                        const TypeLoginChiffre& ALoginCAS) override;
  void AffecterAuthentifiantInitialDeGenre(uint32_t ANumeroInspecteurPedagogique,
                                           TypeGenreAuthentifiant AGenreAuthentifiant) override;
  TRef<IResultat> ModifierLoginSelonModeTableau(
      const std::vector<uint32_t>& ATableauInspecteurPedagogique, TypeModeCalculLogin AMode,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierLoginENTTableau(const std::vector<uint32_t>& ATableauInspecteurs,
                                          TypeOptionOperationTableau AOption) override;
  TRef<IResultat> AffecterMotDePasseAleatoireTableau(
      const std::vector<uint32_t>& ATableauInspecteurPedagogique,
      TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroInspecteurPedagogique) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauInspecteurPedagogique,
                                   TypeOptionOperationTableau AOption) override;

  bool EstInspecteurSupprimable(uint32_t ANumeroInspecteurPedagogique,
                                bool& AReferenceParProfesseur, bool& ARefuseParTable) override;

 protected:
  void DeclarerProxies() override;

 private:
  using TComptes = TComptesServicePersonne<TRequetesAuthentifiantInspecteur,
                                           TXiInspecteurPedagogique, TypeInspecteurPedagogique>;
  TComptes Comptes();
};

class TServiceRelationInspecteurDiscipline : public TServiceMorvex,
                                             public virtual IServiceRelationInspecteurDiscipline {
  CALVANE_CLASSE(TServiceRelationInspecteurDiscipline, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationInspecteurDiscipline)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroInspecteur, uint32_t ANumeroDiscipline,
             uint32_t& ANumeroCree) override;
  TRef<IResultat> CreerTableau(uint32_t ANumeroInspecteur,
                               const std::vector<uint32_t>& ATableauDisciplines,
                               TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationInspecteurDiscipline) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsInspecteurDiscipline,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
