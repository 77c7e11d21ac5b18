/*
 * Declares the service class that implements the week preselection interface on top of the common
 * service base. Label and weeks have separate modifiers, so changing one does not require the
 * caller to send the other.
 */
#pragma once

// The named week sets users keep for quick selection. Main thread only.

#include "services/structure/ServiceMrv_PreselectionSemaine.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePreselectionSemaine : public TServiceMorvex,
                                    public virtual IServicePreselectionSemaine {
  CALVANE_CLASSE(TServicePreselectionSemaine, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePreselectionSemaine)

 public:
  using TServiceMorvex::TServiceMorvex;

  // ANumeroCree is an output: it receives the number the table returns for the new row, and its
  // value on entry is not read.
  void Creer(const std::string& ALibelle, const TypeDomaine& ADomaine,
             uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroPreselectionSemaine, const std::string& ALibelle) override;
  void ModifierDomaine(uint32_t ANumeroPreselectionSemaine, const TypeDomaine& ADomaine) override;
  void Supprimer(uint32_t ANumeroPreselectionSemaine) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauArticles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
