/*
 * Declares the service for grading-period links as a layer over the common link base: the base
 * supplies the constructors, the descriptor describes the operations, and the overrides below fill
 * in the interface. Callers name a link by its number, and creations return the new number through
 * an output parameter. The private methods serve the activity change alone.
 */
#pragma once

// The grading-period links of teaching services. Changing a link's activity through
// ModifierActivitePeriodeEtServicesConnexes or InverserActivitePeriode carries it over to the
// service's other periods, its sub-services, the group services attached to it and the
// attachments that no longer share an active period; deleting a link takes its pupils' bonus
// and ECTS rows. Main thread only.

#include "schooldata/valeurs/TypeGenreNotation.h"
#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationService.h"

namespace calvane {

using TServiceLienRelationPeriodeNotationService =
    TServiceLienMrv<IServiceRelationPeriodeNotationService, TXiRelationPeriodeNotationService>;

// The interface is a virtual base, so another virtual path to it through the link base shares the
// same subobject.
class TServiceRelationPeriodeNotationService
    : public TServiceLienRelationPeriodeNotationService,
      public virtual IServiceRelationPeriodeNotationService {
  CALVANE_CLASSE(TServiceRelationPeriodeNotationService, TServiceLienRelationPeriodeNotationService)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationPeriodeNotationService)

 public:
  using TServiceLienRelationPeriodeNotationService::TServiceLienMrv;

  // Static, so the description can be read without an instance; the reference stays valid until
  // the program ends.
  static const TDescripteurServiceLien& DescripteurStatique();
  // Gives code that holds only an instance the same descriptor object.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // ANumeroCree is written once the creation has succeeded; the model is taken by non-const
  // reference, so do not count on it staying unchanged.
  void CreerSurModele(TypeRelationPeriodeNotationService& ARelationPeriodeNotationService,
                      uint32_t& ANumeroCree) override;
  // The period comes before the service; both are plain numbers, so the compiler does not catch a
  // swap.
  void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService,
             uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroRelationPeriodeNotationService,
                TypeRelationPeriodeNotationService& ARelationPeriodeNotationService) override;
  // Writes this link's flag and does not itself call PropagerActivite, unlike
  // ModifierActivitePeriodeEtServicesConnexes.
  void ModifierPeriodeActive(uint32_t ANumeroRelationPeriodeNotationService,
                             bool APeriodeActive) override;
  void ModifierMoyenneParSousMatiere(uint32_t ANumeroRelationPeriodeNotationService,
                                     bool AMoyenneParSousMatiere) override;
  void ModifierRefBulletinSurLaClasse(uint32_t ANumeroRelationPeriodeNotationService,
                                      bool ARefBulletinSurLaClasse) override;
  void ModifierAvecBonus(uint32_t ANumeroRelationPeriodeNotationService, bool AAvecBonus) override;
  void ModifierUniquementNotesSupA10(uint32_t ANumeroRelationPeriodeNotationService,
                                     bool AUniquementNotesSupA10) override;
  void ModifierCoefficientService(uint32_t ANumeroRelationPeriodeNotationService,
                                  uint16_t ACoefficientService) override;
  void ModifierCoefficientNoteHaute(uint32_t ANumeroRelationPeriodeNotationService,
                                    uint16_t ACoefficientNoteHaute) override;
  void ModifierCoefficientNoteBasse(uint32_t ANumeroRelationPeriodeNotationService,
                                    uint16_t ACoefficientNoteBasse) override;
  void ModifierArrondi(uint32_t ANumeroRelationPeriodeNotationService,
                       TypeArrondiNote AArrondi) override;
  void ModifierArrondiMoyClasseGroupe(uint32_t ANumeroRelationPeriodeNotationService,
                                      TypeArrondiNote AArrondi) override;
  // Takes no value: the stored flag is read and negated, so the outcome depends on the state at
  // the time of the call.
  void InverserActivitePeriode(uint32_t ANumeroRelationPeriodeNotationService) override;
  void ModifierActivitePeriodeEtServicesConnexes(uint32_t ANumeroRelationPeriodeNotationService,
                                                 bool APeriodeActive) override;
  // One target state for the whole list; AOption is handed to the array form that runs the loop.
  TRef<IResultat> ModifierActiviteServiceConnexesPourTableau(
      const std::vector<uint32_t>& ATableauRelationsPeriodeNotationService, bool APeriodeActive,
      TypeOptionOperationTableau AOption) override;
  void ModifierNombreECTS(uint32_t ANumeroRelationPeriodeNotationService,
                          int32_t ANombreECTS) override;
  // The column behind this setter is SeuilAcquisitionECTS, a longer name than the method's.
  void ModifierSeuilECTS(uint32_t ANumeroRelationPeriodeNotationService,
                         uint16_t ASeuilAcquisitionECTS) override;
  // Runs in a transaction and needs an existing link.
  void Supprimer(uint32_t ANumeroRelationPeriodeNotationService) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // The carrying-over of an activity change, one unit of its own.
  void PropagerActivite(uint32_t ALien);
  // ALien is a link's number, while AService and APeriode below are numbers of a service and a
  // period. All are uint32_t, so a mix-up compiles.
  void AjusterPeriodesDuService(uint32_t ALien, TypeGenreNotation AGenrePeriode);
  void DesactiverServiceEtSousServices(uint32_t AService, uint32_t APeriode,
                                       TypeGenreNotation AGenrePeriode);
  void VerifierRattachements(uint32_t AService);
};

}  // namespace calvane
