#pragma once

// The service of the school's sites. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "services/sites/ServiceMrv_Site.h"

namespace calvane {

using TServiceLienSite = TServiceLienMrv<IServiceSite, TXiSite>;

class TServiceSite : public TServiceLienSite, public virtual IServiceSite {
  CALVANE_CLASSE(TServiceSite, TServiceLienSite)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSite)

 public:
  using TServiceLienSite::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, TColor ACouleur, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroSite, const std::string& ANom) override;
  void ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) override;
  TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>& ATableauSites,
                                         TColor ACouleur,
                                         TypeOptionOperationTableau AOption) override;
  // The parameter setters record a change only when the value differs; no row, no transaction.
  void ModifierGenreActivation(TypeGenreActivation AGenreActivation) override;
  void ModifierActivationPause(TypeGenrePauseSite AGenre, bool AActivation) override;
  void ModifierPositionPause(TypeGenrePauseSite AGenre, int32_t APosition) override;
  void ModifierMaxChangements(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) override;
  void ModifierMaxChangementsHebdo(TypeGenreRessourceSite AGenre, int32_t AMaxChangement) override;
  // One transaction: the courses go on no site, the rooms to the main site, the journeys from
  // and to the site go, then the site.
  void Supprimer(uint32_t ANumeroSite) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSites,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
