/*
 * Declares the service through which callers create, edit, reorder and delete pillar elements,
 * each known by its number in the table. Creations hand that number back in ANumeroCree, and the
 * other calls take it to say which row they act on. The methods share no field declared here: the
 * rows are reached through Elements().
 */
#pragma once

// The elements of the pillars at a stage over the base's table, numbered 1, 2, 3... inside
// their pillar and stage. Main thread only.

#include "services/competences/ServiceMrv_ElementPilierDeCompetence.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceElementPilierDeCompetence : public TServiceMorvex,
                                          public virtual IServiceElementPilierDeCompetence {
  CALVANE_CLASSE(TServiceElementPilierDeCompetence, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceElementPilierDeCompetence)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeElementPilierDeCompetence& AElementPilierDeCompetence,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier, int32_t AOrdre,
             const std::string& ALibelle, const std::string& ACodeReference, bool ADepuisXML,
             uint32_t& ANumeroCree) override;
  void ModifierCode(uint32_t ANumeroElementPilierDeCompetence, const std::string& ACode) override;
  void ModifierPalier(uint32_t ANumeroElementPilierDeCompetence, uint32_t ANumeroPalier) override;
  void ModifierLibelle(uint32_t ANumeroElementPilierDeCompetence,
                       const std::string& ALibelle) override;
  // Takes the numbers of two elements, not their two orders.
  void EchangerOrdre(uint32_t ANumeroElementPilierA, uint32_t ANumeroElementPilierB) override;
  void Supprimer(uint32_t ANumeroElementPilierDeCompetence) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauElementsPilierDeCompetence,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Const for the service only: the reference it gives back is not const, so const methods can
  // still reach a writable table.
  TXiElementPilierDeCompetence& Elements() const;
};

}  // namespace calvane
