#pragma once

// The service of the week alternations of a school base. Main thread only.

#include "storage/tables/calendrier/ServiceAlternance.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceAlternance : public TServiceMorvex, public virtual IServiceAlternance {
  CALVANE_CLASSE(TServiceAlternance, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAlternance)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeAlternance& AAlternance, uint32_t& ANumeroCree) override;
  void Creer(TypeOrigineCreationAlternance AOrigineCreation, const std::string& ACode,
             uint32_t ANumerateur, TypeChoixFrequencePlace AChoixFrequence,
             const TypeDomaine& ADomaineAlternance, uint32_t& ANumeroCree) override;
  void ModifierCode(uint32_t ANumeroAlternance, const std::string& ACode) override;
  void ModifierNumerateur(uint32_t ANumeroAlternance, uint32_t ANumerateur) override;
  void ModifierChoixFrequence(uint32_t ANumeroAlternance,
                              TypeChoixFrequencePlace AChoixFrequence) override;
  void ModifierDomaineAlternance(uint32_t ANumeroAlternance,
                                 const TypeDomaine& ADomaineAlternance) override;
  // The weekly calendar's alternations that no course, link, precision or period refers to.
  void SupprimerpourCalendrierhebdoInutilisees() override;
  // Whatever used it takes the empty alternation; its period links go.
  void Supprimer(uint32_t ANumeroAlternance) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauAlternances,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiAlternance& Alternances() const;
  bool EstReferencee(uint32_t ANumero) const;
};

}  // namespace calvane
