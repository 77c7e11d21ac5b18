#pragma once

// The service of the resources' modification dates by week, and the holder of the marks
// gathered while a base buffers them. One holder per school base, attached to the base; the
// bracket nests, only its outermost end writes. Main thread only.

#include <functional>
#include <memory>

#include "schooldata/ressources/GenreRessource.h"
#include "services/interfaces/ressources/ServiceMrv_ModificationRessource.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiRelationCoursRessource;

class TGestionModificationRessource : public TObjetInterfacable {
  CALVANE_CLASSE(TGestionModificationRessource, TObjetInterfacable)

 public:
  // Adds the weeks to the marks of each kind, under the resource.
  void DoBufferiser(TypeGenreRessourceEx AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                    TypeGenresModificationRessource AGenres);
  // Starts buffering unless it is on already, which ABufferDejaEnCours tells.
  void BufferiserModifRessource(bool& ABufferDejaEnCours);
  // Both kinds' marks, gathered since buffering started; buffering ends.
  std::unique_ptr<TDomaineParRessourceEx> DetacherBuffer(TypeGenreModificationRessource AGenre);
  bool EstModeBufferise() const { return FBufferModif[0] && FBufferModif[1]; }

 private:
  std::unique_ptr<TDomaineParRessourceEx> FBufferModif[2];
};

class TServiceModificationRessource : public TServiceMorvex,
                                      public virtual IServiceModificationRessource {
  CALVANE_CLASSE(TServiceModificationRessource, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceModificationRessource)

 public:
  using THorloge = std::function<TDateTime()>;

  TServiceModificationRessource(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase,
                                TBaseXi& ABase);

  // Today at midnight by default.
  void FixerAujourdhui(THorloge AAujourdhui) { FAujourdhui = std::move(AAujourdhui); }

  void CreerSurModele(TypeModificationRessource& AModificationRessource,
                      uint32_t& ANumeroCree) override;
  void Creer(TypeGenreRessourceEx AGenreRessourceEx, uint32_t ANumeroRessource,
             TypeGenreModificationRessource AGenreModification,
             const TypeDomaine& ADomaineTraitement, uint32_t& ANumeroCree) override;
  void ModifierDatesModification(uint32_t ANumeroModificationRessource,
                                 const TypeDomaine& ADomaineTraitement) override;
  TRef<IResultat> ModifierDatesModificationTableau(
      const std::vector<uint32_t>& ATableauModificationsRessource,
      const TypeDomaine& ADomaineTraitement, TypeOptionOperationTableau AOption) override;
  void MarquerModifieeALaDateRessourceDuGenre(TypeGenreRessourceEx AGenreRessourceEx,
                                              uint32_t ANumeroRessource,
                                              TypeGenresModificationRessource AGenresModification,
                                              const TypeDomaine& ADomaine) override;
  void MarquerModifieeALaDateRessourcesDeCours(uint32_t ANumeroCours,
                                               TypeGenresModificationRessource AGenresModification,
                                               const TypeDomaine& ADomaine) override;
  void Supprimer(uint32_t ANumeroModificationRessource) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauModificationsRessource,
                                   TypeOptionOperationTableau AOption) override;
  void BufferiserModifRessource(bool& ABufferDejaEnCours) override;
  void LibererBufferModifRessource(bool ABufferDejaEnCours) override;

  // The row-number and row serialisers of the method list, on its description.
  void DeclarerSerialisateurs(IInfoServiceInvocable& ADescription) const;

 protected:
  void DeclarerProxies() override;

 private:
  TXiModificationRessource& Modifications() const;
  TDateTime Aujourdhui() const;
  // The base's holder; null when none was made yet.
  TGestionModificationRessource* Gestion() const;
  bool RessourceExiste(TypeGenreRessourceEx AGenre, uint32_t ANumero) const;

  THorloge FAujourdhui;
};

}  // namespace calvane
