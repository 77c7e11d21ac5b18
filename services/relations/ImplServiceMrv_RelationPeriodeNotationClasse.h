/*
 * Declares the service that manages what a class has of its own for a grading period: coefficient,
 * rounding, closings, bulletin template, publication and council date. Most settings come as a
 * pair, a one-row method and a list method that applies the same value to many links. The list
 * methods take two forms: some return an IResultat, while those named ModifierTableau return
 * nothing and stop at the first exception.
 */
#pragma once

// The grading-period links of classes. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/notation/ServiceRelationPeriodeNotationClasse.h"

namespace calvane {

using TServiceLienRelationPeriodeNotationClasse =
    TServiceLienMrv<IServiceRelationPeriodeNotationClasse, TXiRelationPeriodeNotationClasse>;

// The aliases TTableau and TOption are also used by the macros and definitions of the
// implementation, so they belong to the class's working vocabulary and cannot be dropped alone.
class TServiceRelationPeriodeNotationClasse : public TServiceLienRelationPeriodeNotationClasse,
                                              public virtual IServiceRelationPeriodeNotationClasse {
  CALVANE_CLASSE(TServiceRelationPeriodeNotationClasse, TServiceLienRelationPeriodeNotationClasse)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationPeriodeNotationClasse)

 public:
  using TServiceLienRelationPeriodeNotationClasse::TServiceLienMrv;
  using TTableau = std::vector<uint32_t>;
  using TOption = TypeOptionOperationTableau;

  // Gives the same object on each call; the implementation finds its operations in it by name.
  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // Takes the dates and flags from the caller's record, whereas Creer works them out from the
  // period.
  void CreerSurModele(TypeRelationPeriodeNotationClasse& ARelationPeriodeNotationClasse,
                      uint32_t& ANumeroCree) override;
  // ANumeroPeriodeNotation may be 0, in which case no dates are derived and the link starts
  // unpublished.
  void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroClasse,
             uint32_t& ANumeroCree) override;
  void ModifierCoefficient(uint32_t ANumeroRelationPeriodeNotationClasse,
                           uint16_t ACoefficient) override;
  void ModifierArrondi(uint32_t ANumeroRelationPeriodeNotationClasse,
                       TypeArrondiNote AArrondi) override;
  // Closing the grades also freezes the template: ModifierBulletin leaves a link alone while this
  // flag is set.
  void ModifierNoteCloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) override;
  TRef<IResultat> ModifierNoteClotureDuTableau(const TTableau& ATableauRelations, bool ACloturer,
                                               TOption AOption) override;
  // Has the same effect on the template as closing the grades; both flags must be off for it to
  // change.
  void ModifierApprCloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) override;
  TRef<IResultat> ModifierApprClotureDuTableau(const TTableau& ATableauRelations, bool ACloturer,
                                               TOption AOption) override;
  // Unlike the two closings above, this one does not stop a change of template.
  void ModifierApprConseilCloture(uint32_t ANumeroRelationPeriodeNotationClasse,
                                  bool ACloturer) override;
  TRef<IResultat> ModifierApprConseilClotureDuTableau(const TTableau& ATableauRelations,
                                                      bool ACloturer, TOption AOption) override;
  void ModifierB2ICloture(uint32_t ANumeroRelationPeriodeNotationClasse, bool ACloturer) override;
  TRef<IResultat> ModifierB2IClotureDuTableau(const TTableau& ATableauRelations, bool ACloturer,
                                              TOption AOption) override;
  // Returns normally when the link is closed and its template is kept, so a caller that must know
  // the outcome has to read the link again.
  void ModifierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                        uint32_t ANumeroBulletin) override;
  // Closed links in the list are passed over without an error, as the one-row method treats them.
  TRef<IResultat> ModifierBulletinDuTableau(const TTableau& ATableauRelations,
                                            uint32_t ANumeroBulletin, TOption AOption) override;
  // Takes the date as given; the shift by a day for the first trimesters and semester belongs to
  // Creer.
  void ModifierDateClotureVS(uint32_t ANumeroRelationPeriodeNotationClasse,
                             TDateTime ADateClotureVS) override;
  TRef<IResultat> ModifierDateClotureVSDuTableau(const TTableau& ATableauRelations,
                                                 TDateTime ADateClotureVS,
                                                 TOption AOption) override;
  // Needs no date argument, as each link takes that of its own class council; links without one
  // keep their closing.
  TRef<IResultat> ModifierDateClotureVSDuTableauParLaDateConseil(const TTableau& ATableauRelations,
                                                                 TOption AOption) override;
  // Its operation names the date field alone. Creer sets the published flag from the date, but
  // here the flag has its own method.
  void ModifierDateBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                            TDateTime ADatePublicationBulletin) override;
  // AOption has no effect here: elements are changed in list order until one throws.
  void ModifierTableauDatePublicationBulletin(const TTableau& ATableauRelations,
                                              TDateTime ADatePublicationBulletin,
                                              TOption AOption) override;
  // The counterpart of ModifierDateBulletin, for the flag alone; to publish on a new date, call
  // both.
  void ModifierPublierBulletin(uint32_t ANumeroRelationPeriodeNotationClasse,
                               bool ABulletinPublie) override;
  void ModifierTableauPublierBulletin(const TTableau& ATableauRelations, bool ABulletinPublie,
                                      TOption AOption) override;
  void ModifierDateReleve(uint32_t ANumeroRelationPeriodeNotationClasse,
                          TDateTime ADatePublicationReleve) override;
  void ModifierTableauDatePublicationReleve(const TTableau& ATableauRelations,
                                            TDateTime ADatePublicationReleve,
                                            TOption AOption) override;
  // The transcript's flag and date are separate from the bulletin's, although Creer gives both the
  // same starting values.
  void ModifierPublierReleve(uint32_t ANumeroRelationPeriodeNotationClasse,
                             bool ARelevePublie) override;
  void ModifierTableauPublierReleve(const TTableau& ATableauRelations, bool ARelevePublie,
                                    TOption AOption) override;
  // Finds the link by class and period instead of by its own number, and does nothing if there is
  // none. ADateClotureVS asks for the closing date to follow, which happens only when it fell on
  // the previous council day.
  void ModifierDateConseilClasse(uint32_t ANumeroClasse, TDateTime ADateConseil,
                                 uint32_t ANumeroPeriodeNotation, bool ADateClotureVS) override;
  // This service removes links one at a time; it declares no removal by list.
  void Supprimer(uint32_t ANumeroRelationPeriodeNotationClasse) override;
};

}  // namespace calvane
