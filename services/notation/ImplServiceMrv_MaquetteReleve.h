#pragma once

// The transcript templates over the base's table. The standard template takes any change but
// those of its label, ranking and competence blocks, and may not go. Main thread only.

#include "storage/tables/releves/ServiceMaquetteReleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

#define CALVANE_PP_DECLARER_CHAMP_MAQUETTE_RELEVE(Nom, Type, Parametre, Champ, Utilisateur) \
  void Nom(uint32_t ANumeroMaquetteReleve, Type Parametre) override;

class TServiceMaquetteReleve : public TServiceMorvex, public virtual IServiceMaquetteReleve {
  CALVANE_CLASSE(TServiceMaquetteReleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMaquetteReleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  CALVANE_CHAMPS_IServiceMaquetteReleve(CALVANE_PP_DECLARER_CHAMP_MAQUETTE_RELEVE)
      // AD_NePasAfficher clears both addressee options, AD_AfficherNom the envelope format.
      void ModifierAfficherDestinataire(uint32_t ANumeroMaquetteReleve,
                                        TypeAffichageDestinataire AAfficherDestinataire) override;
  // A block outside TypeBlocsPiedDeReleve is refused with EArgumentInvalide.
  void ModifierAvecCadreEsthetiqueReleve(uint32_t ANumeroMaquetteReleve,
                                         TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                         bool AAvecCadre) override;
  void ModifierCouleurFondEsthetiqueReleve(uint32_t ANumeroMaquetteReleve,
                                           TypeBlocsPiedDeReleve ABlocsPiedDeReleve,
                                           TColor ACouleur) override;
  // Also turns the letterhead on.
  void ModifierNumeroEntete(uint32_t ANumeroMaquetteReleve, uint32_t ANumeroEntete) override;
  void Supprimer(uint32_t ANumeroMaquetteReleve) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMaquettesReleve,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiMaquetteReleve& Maquettes() const;
  // Checks the template (only a user's one when AUtilisateur), lets AChangement set it and
  // writes it back.
  void Changer(uint32_t ANumero, bool AUtilisateur,
               const std::function<void(TypeMaquetteReleve&)>& AChangement);
};

#undef CALVANE_PP_DECLARER_CHAMP_MAQUETTE_RELEVE

}  // namespace calvane
