#pragma once

// The service of the links between homework-book entries and their elements. A new link of
// an entry goes after the others of its kind. Main thread only.

#include "services/cahierdetexte/ServiceMrv_RelationCahierDeTexteElement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationCahierDeTexteElement : public TServiceMorvex,
                                             public virtual IServiceRelationCahierDeTexteElement {
  CALVANE_CLASSE(TServiceRelationCahierDeTexteElement, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationCahierDeTexteElement)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationCahierDeTexteElement& ARelationCahierDeTexteElement,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT,
             uint32_t ANumeroElementCDT, uint32_t& ANumeroCree) override;
  void CreerDeProgression(uint32_t ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT,
                          uint32_t ANumeroElementCDT,
                          uint32_t ANumeroRelationDossierProgressionElement,
                          uint32_t& ANumeroCree) override;
  void ModifierOrdre(uint32_t ANumeroRelationCahierDeTexteElement, int32_t AOrdre) override;
  void ModifierRelationDossierProgressionElement(
      uint32_t ANumeroRelationCahierDeTexteElement,
      uint32_t ANumeroRelationDossierProgressionElement) override;
  // The quiz runs of the link go with it.
  void Supprimer(uint32_t ANumeroRelationCahierDeTexteElement) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsCahierDeTexteElement,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationCahierDeTexteElement& Liens() const;
};

}  // namespace calvane
