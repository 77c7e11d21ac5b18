#pragma once

// The families of school elements over the base's table: the kinds of element each accepts, and
// its deletion with its sub-families and memberships. Main thread only.

#include "services/familles/ServiceMrv_Famille.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceFamille : public TServiceMorvex, public virtual IServiceFamille {
  CALVANE_CLASSE(TServiceFamille, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceFamille)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(const std::string& ANom, TypeGenresFamille AGenresFamille,
             uint32_t& ANumeroCree) override;
  void AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenreFamille) override;
  // Removing the family's last kind leaves it unchanged.
  void EnleverGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenreFamille) override;
  void ModifierNom(uint32_t ANumeroFamille, const std::string& ANom) override;
  // A kind still used by a membership cannot go; a family left without any kind is refused.
  TRef<IResultat> ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamille AGenresAjoutes,
                                 TypeGenresFamille AGenresSoustraits,
                                 TypeOptionOperationTableau AOption) override;
  TRef<IResultat> ModifierGenresTableau(const std::vector<uint32_t>& ATableauFamilles,
                                        TypeGenresFamille AGenresAjoutes,
                                        TypeGenresFamille AGenresSoustraits,
                                        TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroFamille) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauFamilles,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiFamille& Familles() const;
};

}  // namespace calvane
