#pragma once

// The history rows of a base. Deleting a father takes its whole subtree; deleting many rows
// then purges the history persons no row references any more, through the services of those
// persons, given at creation. Main thread only.

#include <functional>

#include "services/administration/ServiceMrv_Historique.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceHistorique : public TServiceBaseTransactionnel, public virtual IServiceHistorique {
  CALVANE_CLASSE(TServiceHistorique, TServiceBaseTransactionnel)
  CALVANE_INTERFACES(TServiceBaseTransactionnel, IServiceHistorique)

 public:
  TServiceHistorique(TListeProxiesServicesInvocables& AListe, TXiHistorique& ATable, TBaseXi& ABase,
                     std::function<void()> APurgerPersonnesHistoriques = {});

  void CreerSurModele(TypeHistorique& AHistorique, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroHistorique, TypeHistorique& AHistorique) override;
  void ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere) override;
  void ModifierNumeroClasse(uint32_t ANumeroHistorique,
                            TypeGenreClasseHistorique AGenreClasseHistorique,
                            uint32_t ANumeroClasse) override;
  void ModifierNumeroMetaMatiere(uint32_t ANumeroHistorique, uint32_t ANumeroMetaMatiere) override;
  void ModifierNumeroNiveau(uint32_t ANumeroHistorique, uint32_t ANumeroNiveau) override;
  void ModifierNumeroEleve(uint32_t ANumeroHistorique,
                           TypeGenreEleveHistorique AGenreEleveHistorique,
                           uint32_t ANumeroEleve) override;
  void ModifierNumeroProfesseur(uint32_t ANumeroHistorique,
                                TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
                                uint32_t ANumeroProfesseur) override;
  void ModifierMoyenneEleve(uint32_t ANumeroHistorique, uint16_t AMoyenneEleve) override;
  void ModifierMoyenneClasse(uint32_t ANumeroHistorique, uint16_t AMoyenneClasse) override;
  void Supprimer(uint32_t ANumeroHistorique) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauHistoriques,
                                   TypeOptionOperationTableau AOption) override;
  void ModifierNumeroMetaMatiereTableau(const std::vector<uint32_t>& ATableauHistorique,
                                        uint32_t ANumeroMetaMatiere,
                                        TypeOptionOperationTableau AOption) override;

 protected:
  // Its interface is listed by the base's creation table.
  void DeclarerProxies() override {}

 private:
  // The row, read after checking that it exists.
  TypeHistorique Ligne(uint32_t ANumeroHistorique) const;
  template <class F>
  void Changer(uint32_t ANumeroHistorique, F&& AChangement);

  TXiHistorique& FTable;
  std::function<void()> FPurgerPersonnesHistoriques;
};

}  // namespace calvane
