/*
 * Declares the absence rules as a read interface, a read-write interface that extends it, and the
 * block class that implements both. Getters return the fields directly, while setters are defined
 * out of line and go through the numbered modifiers. The class also supplies the hooks for
 * defaults, replay and storage, and one small decision that combines a stored rule with a product
 * option. A new setting has to be added to both interfaces, the class, the modifier table, the
 * defaults and the field stream.
 */
#pragma once

// The school-wide rules of pupils' absences and lateness.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"

namespace calvane {

// The view for code that reads the rules without changing them. Inheritance from IInterface is
// virtual so that a class reaching it by several paths has a single IInterface part.
struct IParametresAbsenceEleve : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{7C2E7B3D-45EF-4B2F-B6BB-8BD7EA748C12}");
  virtual bool GetDemiJourneeBruteBulletin() const = 0;
  virtual bool GetReglementAbsenceAuto() const = 0;
  virtual bool GetPriseEnCompteCoursCalculDansDJ() const = 0;
  virtual bool GetSaisieAbsOuverteAutorisee() const = 0;
  virtual uint32_t GetDureeRetardDefaut() const = 0;
  virtual bool GetAutorisationProfASupprimerAbsenceVS() const = 0;
  virtual bool GetSaisieAbsDElevesEnStageAutorise() const = 0;
  virtual bool GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const = 0;
  virtual bool GetConvocationAutomatiqueSurAbsence() const = 0;
  virtual bool GetConvocationDossierVieScolaire() const = 0;
  virtual bool GetMesureAbsenteismeSelonNonJustifie() const = 0;
  virtual int32_t GetSeuilAlerteFamille() const = 0;
  virtual int32_t GetSeuilAlerteAcademie() const = 0;
  virtual bool GetReglerAdminAbsDElevesSortis() const = 0;
  virtual int32_t GetDureeDAlerteMemoEleve() const = 0;
};

// Adds the setters to the read view, so one pointer of this type can both read and change the
// rules. It has its own IID because the two interfaces are asked for separately. The virtual base
// keeps one copy of the read interface in the implementing class.
struct IParametresAbsenceEleveRW : virtual IParametresAbsenceEleve {
  static constexpr TGUID IID = TGUID::Depuis("{BCE97EF6-F3A7-4BA6-BDF4-36B2924FB74C}");
  virtual void SetDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) = 0;
  virtual void SetReglementAbsenceAuto(bool AReglementAbsenceAuto) = 0;
  virtual void SetPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ) = 0;
  virtual void SetSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) = 0;
  virtual void SetDureeRetardDefaut(uint32_t ADureeRetardDefaut) = 0;
  virtual void SetAutorisationProfASupprimerAbsenceVS(
      bool AAutorisationProfASupprimerAbsenceVS) = 0;
  virtual void SetSaisieAbsDElevesEnStageAutorise(bool ASaisieAbsDElevesEnStageAutorise) = 0;
  virtual void SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(
      bool APriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ) = 0;
  virtual void SetConvocationAutomatiqueSurAbsence(bool AConvocationAutomatiqueSurAbsence) = 0;
  virtual void SetConvocationDossierVieScolaire(bool AConvocationDossierVieScolaire) = 0;
  virtual void SetMesureAbsenteismeSelonNonJustifie(bool AMesureAbsenteismeSelonNonJustifie) = 0;
  virtual void SetSeuilAlerteFamille(int32_t ASeuilAlerteFamille) = 0;
  virtual void SetSeuilAlerteAcademie(int32_t ASeuilAlerteAcademie) = 0;
  virtual void SetReglerAdminAbsDElevesSortis(bool AReglerAdminAbsDElevesSortis) = 0;
  virtual void SetDureeDAlerteMemoEleve(int32_t ADureeDAlerteMemoEleve) = 0;
};

// The interface list below names both the read and the read-write interface; an interface added to
// the class has to be added there as well as in the base clause. Common behaviour such as Modifier
// and Rejouer comes from TParametresMrv.
class TParametresAbsenceEleve : public TParametresMrv, public virtual IParametresAbsenceEleveRW {
  CALVANE_CLASSE(TParametresAbsenceEleve, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresAbsenceEleve, IParametresAbsenceEleveRW)

 public:
  bool GetDemiJourneeBruteBulletin() const override { return FDemiJourneeBruteBulletin; }
  bool GetReglementAbsenceAuto() const override { return FReglementAbsenceAuto; }
  bool GetPriseEnCompteCoursCalculDansDJ() const override {
    return FPriseEnCompteCoursCalculDansDJ;
  }
  bool GetSaisieAbsOuverteAutorisee() const override { return FSaisieAbsOuverteAutorisee; }
  uint32_t GetDureeRetardDefaut() const override { return FDureeRetardDefaut; }
  bool GetAutorisationProfASupprimerAbsenceVS() const override {
    return FAutorisationProfASupprimerAbsenceVS;
  }
  bool GetSaisieAbsDElevesEnStageAutorise() const override {
    return FSaisieAbsDElevesEnStageAutorise;
  }
  bool GetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ() const override {
    return FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
  }
  bool GetConvocationAutomatiqueSurAbsence() const override {
    return FConvocationAutomatiqueSurAbsence;
  }
  bool GetConvocationDossierVieScolaire() const override { return FConvocationDossierVieScolaire; }
  bool GetMesureAbsenteismeSelonNonJustifie() const override {
    return FMesureAbsenteismeSelonNonJustifie;
  }
  int32_t GetSeuilAlerteFamille() const override { return FSeuilAlerteFamille; }
  int32_t GetSeuilAlerteAcademie() const override { return FSeuilAlerteAcademie; }
  bool GetReglerAdminAbsDElevesSortis() const override { return FReglerAdminAbsDElevesSortis; }
  int32_t GetDureeDAlerteMemoEleve() const override { return FDureeDAlerteMemoEleve; }

  // The setters are virtual and are also the targets of the modifier table, so their parameter
  // types must agree with the fields and with the values that a recorded change carries.
  void SetDemiJourneeBruteBulletin(bool ADemiJourneeBruteBulletin) override;
  void SetReglementAbsenceAuto(bool AReglementAbsenceAuto) override;
  void SetPriseEnCompteCoursCalculDansDJ(bool APriseEnCompteCoursCalculDansDJ) override;
  void SetSaisieAbsOuverteAutorisee(bool ASaisieAbsOuverteAutorisee) override;
  void SetDureeRetardDefaut(uint32_t ADureeRetardDefaut) override;
  void SetAutorisationProfASupprimerAbsenceVS(bool AAutorisationProfASupprimerAbsenceVS) override;
  void SetSaisieAbsDElevesEnStageAutorise(bool ASaisieAbsDElevesEnStageAutorise) override;
  void SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(
      bool APriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ) override;
  void SetConvocationAutomatiqueSurAbsence(bool AConvocationAutomatiqueSurAbsence) override;
  void SetConvocationDossierVieScolaire(bool AConvocationDossierVieScolaire) override;
  void SetMesureAbsenteismeSelonNonJustifie(bool AMesureAbsenteismeSelonNonJustifie) override;
  void SetSeuilAlerteFamille(int32_t ASeuilAlerteFamille) override;
  void SetSeuilAlerteAcademie(int32_t ASeuilAlerteAcademie) override;
  void SetReglerAdminAbsDElevesSortis(bool AReglerAdminAbsDElevesSortis) override;
  void SetDureeDAlerteMemoEleve(int32_t ADureeDAlerteMemoEleve) override;

  // Whether absences entered for pupils on internship count in the half-days;
  // AOptionEnleveStage is the product option that takes them out.
  bool CompterAbsencesDElevesEnStage(bool AOptionEnleveStage) const {
    // Without the option the answer is true whatever the stored rule says. With it, the stored
    // rule decides: under the default rule, which is false, an option of true gives !true ||
    // false, so the absences are left out, and setting the rule to true brings them back.
    return !AOptionEnleveStage || FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ;
  }

  // Must be called before the block's values mean anything: construction alone leaves zeros and
  // false, not the school defaults.
  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  // Takes the stream by reference and hands it the fields themselves, which is why it is not
  // const.
  void Champs(TFluxChamps& AFlux) override;

 private:
  // The empty braces give false or 0 at construction, which differs from the defaults for several
  // fields: this one becomes true, the late duration 5, the family threshold 3 and the academy
  // threshold 4. The braces keep a new block from holding indeterminate values until the defaults
  // are applied or a record is read.
  bool FDemiJourneeBruteBulletin{};
  bool FReglementAbsenceAuto{};
  bool FPriseEnCompteCoursCalculDansDJ{};
  bool FSaisieAbsOuverteAutorisee{};
  uint32_t FDureeRetardDefaut{};
  bool FAutorisationProfASupprimerAbsenceVS{};
  bool FSaisieAbsDElevesEnStageAutorise{};
  bool FPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ{};
  bool FConvocationAutomatiqueSurAbsence{};
  bool FConvocationDossierVieScolaire{};
  bool FMesureAbsenteismeSelonNonJustifie{};
  // Signed, like the academy threshold and the memo duration; the interfaces and the Integer calls
  // in Champs use the same type, and the three have to change together.
  int32_t FSeuilAlerteFamille{};
  int32_t FSeuilAlerteAcademie{};
  bool FReglerAdminAbsDElevesSortis{};
  int32_t FDureeDAlerteMemoEleve{};
};

}  // namespace calvane
