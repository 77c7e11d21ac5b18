#pragma once

// The competence items over the base's table, numbered 1, 2, 3... inside their element; moving
// an item to another pillar takes its pupils' results to their relations with that pillar. Main
// thread only.

#include "services/competences/ServiceMrv_Competence.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCompetence : public TServiceMorvex, public virtual IServiceCompetence {
  CALVANE_CLASSE(TServiceCompetence, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCompetence)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeCompetence& ACompetence, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroElementPilierDeCompetence, int32_t AOrdre, const std::string& ALibelle,
             const std::string& AIdCompetence, bool ADepuisXML, uint32_t& ANumeroCree) override;
  // A missing item or element is refused ("Article inexistant") before anything changes.
  void ModifierSurModele(uint32_t ANumeroCompetence, TypeCompetence& ACompetence) override;
  void ModifierCode(uint32_t ANumeroCompetence, const std::string& ACode) override;
  void ModifierTexteLibelle(uint32_t ANumeroCompetence, const std::string& ALibelle) override;
  void EchangerOrdre(uint32_t ANumeroCompetenceA, uint32_t ANumeroCompetenceB) override;
  void Supprimer(uint32_t ANumeroCompetence) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCompetences,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiCompetence& Competences() const;
};

}  // namespace calvane
