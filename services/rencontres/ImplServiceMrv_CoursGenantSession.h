#pragma once

// The courses that stand in the way of a council session. A course leaving the cancelled
// priority, or its row going, has its tags on the session's weeks cleaned when it is not
// cancelled. Main thread only.

#include "services/interfaces/viescolaire/ServiceCoursGenantSession.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCoursGenantSession : public TServiceMorvex,
                                   public virtual IServiceCoursGenantSession {
  CALVANE_CLASSE(TServiceCoursGenantSession, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCoursGenantSession)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroSession, uint32_t ANumeroCours, TypePrioriteCoursGenant APriorite,
             uint32_t& ANumeroCree) override;
  void ModifierPriorite(uint32_t ANumeroCoursGenantSession,
                        TypePrioriteCoursGenant APriorite) override;
  TRef<IResultat> ModifierPrioriteTableau(const std::vector<uint32_t>& ATableauCoursGenantsSession,
                                          TypePrioriteCoursGenant APriorite,
                                          TypeOptionOperationTableau AOption) override;
  bool ChangerPrioriteDeSession(uint32_t ANumeroCours, uint32_t ANumeroSession,
                                TypePrioriteCoursGenant APriorite) override;
  TRef<IResultat> ChangerPrioriteDuTableauDeSession(const std::vector<uint32_t>& ATableauCours,
                                                    uint32_t ANumeroSession,
                                                    TypePrioriteCoursGenant APriorite,
                                                    TypeOptionOperationTableau AOption) override;
  void CreerPourSession(uint32_t ANumeroSession) override;
  void Supprimer(uint32_t ANumeroCoursGenantSession) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauCoursGenantsSession,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiCoursGenantSession& Genants() const;
  void NettoyerEtiquettes(const TypeCoursGenantSession& ALigne);
};

}  // namespace calvane
