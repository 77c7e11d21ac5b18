#pragma once

// The towns of the school base: a town found by name and department code, completed or made
// when missing, names compared without regard to case or accents; a deletion that first clears
// the town from every address and place of birth; the count of a town's uses, asked locally
// only. Main thread only.

#include "schooldata/contacts/ServiceVille.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceVille : public TServiceMorvex,
                      public virtual IServiceVille,
                      public virtual IServiceIntegriteVille {
  CALVANE_CLASSE(TServiceVille, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceVille, IServiceIntegriteVille)

 public:
  using TServiceMorvex::TServiceMorvex;

  // An empty name: "Modification impossible", nothing made.
  void CreerSurModele(TypeVille& AVille, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t ANumeroDepartement,
             uint32_t& ANumeroCree) override;
  // 0 for a blank name.
  void TrouverOuModifierOuCreerVille(const std::string& ALibelleVille,
                                     const std::string& ACodeDepartement,
                                     uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroVille, const std::string& ALibelle) override;
  void ModifierDepartement(uint32_t ANumeroVille, uint32_t ANumeroDepartement) override;
  void ModifierCodeCommuneInsee(uint32_t ANumeroVille,
                                const std::string& ACodeCommuneInsee) override;
  void Supprimer(uint32_t ANumeroVille) override;

  bool CompterUtilisations(uint32_t ANumeroVille, int32_t& ANombreElevesNaissance,
                           int32_t& ANombreElevesGEPNaissance, int32_t& ANombreCoordonneesMemoire,
                           int32_t& ANombreEleves, int32_t& ANombreResponsables,
                           int32_t& ANombreProfesseurs, int32_t& ANombrePersonnels,
                           int32_t& ANombreInspecteurs, int32_t& ANombreEtablissements) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiVille& Villes() const;
};

}  // namespace calvane
