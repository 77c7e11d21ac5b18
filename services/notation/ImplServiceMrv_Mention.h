#pragma once

// The mentions class councils give pupils; a mention goes with the pupils' links to it, all or
// none. Main thread only.

#include "storage/tables/notation/ServiceMention.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMention : public TServiceMorvex, public virtual IServiceMention {
  CALVANE_CLASSE(TServiceMention, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMention)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeMention& AMention, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroMention, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroMention) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMentions,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
