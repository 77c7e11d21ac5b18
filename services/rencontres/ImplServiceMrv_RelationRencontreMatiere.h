/*
 * Declares the service that creates, copies, edits and deletes the links between meetings and
 * subjects. A link holds two subject numbers, each with its own edit method, and only the user
 * subject has an array form.
 */
#pragma once

// The subjects of the parents' meetings. A subject about to be deleted leaves the links: a
// link that keeps another subject stays, one left with none goes. Main thread only.

#include "services/rencontres/ServiceMrv_RelationRencontreMatiere.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationRencontreMatiere : public TServiceMorvex,
                                         public virtual IServiceRelationRencontreMatiere {
  CALVANE_CLASSE(TServiceRelationRencontreMatiere, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationRencontreMatiere)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The model is a complete row, passed on without being filled in or altered by the service.
  void CreerSurModele(TypeRelationRencontreMatiere& ARelationRencontreMatiere,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  // The copy differs from its source by its number and its meeting.
  void Dupliquer(uint32_t ANumeroRelationRencontreMatiere, uint32_t ANumeroRencontreDest) override;
  void ModifierMatiere(uint32_t ANumeroRelationRencontreMatiere, uint32_t ANumeroMatiere) override;
  void ModifierMatiereUtilisateur(uint32_t ANumeroRelationRencontreMatiere,
                                  uint32_t ANumeroMatiereUtilisateur) override;
  TRef<IResultat> ModifierMatiereUtilisateurTableau(
      const std::vector<uint32_t>& ATableauRelationsRencontreMatiere,
      uint32_t ANumeroMatiereUtilisateur, TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationRencontreMatiere) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsRencontreMatiere,
                                   TypeOptionOperationTableau AOption) override;
  // Covers both subject fields in one transaction. A link whose NumeroMatiere goes keeps 0 there;
  // one whose user subject goes receives the reserved empty subject.
  void NettoyerSurSuppressionMatiere(uint32_t ANumeroMatiere) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
