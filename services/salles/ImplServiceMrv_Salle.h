#pragma once

// The rooms of a school base. A room of more than one occurrence is a group holding other
// rooms: its count must cover its members and the courses placed in it, its capacity bounds
// theirs from below, its site spreads down to them and a right held on it covers them. A
// deleted room leaves every course, link and setting that names it. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/salles/ServiceMrv_Salle.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceSalle : public TServiceMorvex, public virtual IServiceSalle {
  CALVANE_CLASSE(TServiceSalle, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSalle)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeSalle& ASalle, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ANom, uint32_t& ANumeroCree) override;
  void ModifierNom(uint32_t ANumeroSalle, const std::string& ANom) override;
  void ModifierNombreDOccurences(uint32_t ANumeroSalle, int32_t ANombreDOccurences) override;
  TRef<IResultat> ModifierNombreDOccurencesTableau(const std::vector<uint32_t>& ATableauSalles,
                                                   int32_t ANombreDOccurences,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierCapacite(uint32_t ANumeroSalle, uint32_t ACapacite) override;
  TRef<IResultat> ModifierCapaciteTableau(const std::vector<uint32_t>& ATableauSalles,
                                          uint32_t ACapacite,
                                          TypeOptionOperationTableau AOption) override;
  void ModifierSite(uint32_t ANumeroSalle, uint32_t ANumeroSite) override;
  TRef<IResultat> ModifierSiteTableau(const std::vector<uint32_t>& ATableauSalles,
                                      uint32_t ANumeroSite,
                                      TypeOptionOperationTableau AOption) override;
  void ModifierInfos(uint32_t ANumeroSalle, const std::string& AInfos) override;
  TRef<IResultat> ModifierInfosTableau(const std::vector<uint32_t>& ATableauSalles,
                                       const std::string& AInfos,
                                       TypeOptionOperationTableau AOption) override;
  void ModifierEmailResponsable(uint32_t ANumeroSalle,
                                const std::string& AEmailResponsable) override;
  void ChangerPrecisionsDroits(uint32_t ANumeroSalle, TypeGenrePrecisionDroit AGenre,
                               TypeGenrePrecisionDroitPour AGenrePour,
                               const std::vector<uint32_t>& ATableauPourChoisis,
                               const std::vector<uint32_t>& ATableauPourInchanges) override;
  TRef<IResultat> ChangerPrecisionsDroitsTableau(const std::vector<uint32_t>& ATableauSalles,
                                                 TypeGenrePrecisionDroit AGenre,
                                                 TypeGenrePrecisionDroitPour AGenrePour,
                                                 const std::vector<uint32_t>& ATableauPourChoisis,
                                                 const std::vector<uint32_t>& ATableauPourInchanges,
                                                 TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroSalle, TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                 TypeEnsembleStatut AForcerSuppressionCoursDeStatut) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSalles,
                                   TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                   TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                   TypeOptionOperationTableau AOption) override;
  TRef<IResultat> SupprimerToutes(TypesForcageDonneesBloquantesSR ADonneesBloquantesAForcer,
                                  TypeEnsembleStatut AForcerSuppressionCoursDeStatut,
                                  TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // The rooms the room holds, at every depth, each once.
  std::vector<uint32_t> Descendantes(uint32_t ASalle);
  // Its group, that group's group and so on, nearest first.
  std::vector<uint32_t> Ancetres(uint32_t ASalle);
  // The sum of the occurrences of the room's direct members.
  int32_t OccurencesDesMembres(uint32_t ASalle);
  // The members' links go to the room's own group, or go when it has none; the room's own
  // links go too.
  void DetacherDesGroupes(uint32_t ASalle);
  // The withdrawal from the courses, with the locked weeks lifted and the cancellation lock
  // held; both are given back whatever happens.
  void RetirerDesCours(uint32_t ASalle, const std::vector<uint32_t>& ACoursASupprimer,
                       const std::vector<uint32_t>& ASubstituts,
                       const std::vector<uint32_t>& AHistoriques);
};

}  // namespace calvane
