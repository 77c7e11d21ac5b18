/*
 * Puts the membership interface on top of the common service base, whose constructors it takes
 * over as they are. Single-row calls return no result object, while the array calls return an
 * IResultat and take an option for handling errors.
 */
#pragma once

// The memberships of school elements in sub-families over the base's table; an element joins
// only a family that accepts its kind. Main thread only.

#include "services/interfaces/familles/ServiceRelationFamille.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationFamille : public TServiceMorvex, public virtual IServiceRelationFamille {
  CALVANE_CLASSE(TServiceRelationFamille, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationFamille)

 public:
  using TServiceMorvex::TServiceMorvex;

  // ANumeroCree is written only once the row has been created; a refused kind throws and leaves it
  // untouched.
  void Creer(uint32_t ANumeroSousFamille, TypeGenreFamille AGenreFamilleElement,
             uint32_t ANumeroElement, uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroRelationFamille,
                         TypeRelationFamille& ARelationFamille) override;
  void Supprimer(uint32_t ANumeroRelationFamille) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsFamille,
                                   TypeOptionOperationTableau AOption) override;
  // The two sub-family lists apply to all the elements given, which must share the one kind in
  // AGenreElements.
  TRef<IResultat> MettreAJourSousFamillesElements(
      TypeGenreFamille AGenreElements, const std::vector<uint32_t>& ANumerosElements,
      const std::vector<uint32_t>& ANouveauxNumerosSousFamilles,
      const std::vector<uint32_t>& ANumerosSousFamillesALaisser,
      TypeOptionOperationTableau AOption) override;
  TRef<IResultat> CopierArticles(TypeGenreFamille AGenreFamilleElement, uint32_t ANumeroElementSrc,
                                 uint32_t ANumeroElementDest,
                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  // Looks the table up through the base on each call, so no reference is kept between calls.
  TXiRelationFamille& Membres() const;
};

}  // namespace calvane
