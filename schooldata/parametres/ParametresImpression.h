/*
 * Declares the print settings behind a read interface and a read-write one. Most are single
 * values, but two are arrays of option sets chosen by AGenre, and both their getters and setters
 * take that index. The class keeps the values in fields, which the defaults, the replay and the
 * stream reach through overrides of the base.
 */
#pragma once

// How report cards and transcripts print.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

// The option getters take AGenre and return a reference to one set, while the flags and the
// threshold are returned by value.
struct IParametresImpression : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2B09946E-E68E-49A9-86FA-58BF279DA8B7}");
  virtual bool GetImprimerMoyenneGenerale() const = 0;
  virtual bool GetAlarmeSurNombrePages() const = 0;
  virtual uint32_t GetSeuilAlarmeNombrePages() const = 0;
  virtual const TypeOptionsImpressionServiceReleve& GetOptionsImpressionServiceReleve(
      int32_t AGenre) const = 0;
  virtual bool GetImprimerAnnotationServiceReleve() const = 0;
  virtual const TypeOptionsImpressionServiceBulletin& GetOptionsImpressionServiceBulletin(
      int32_t AGenre) const = 0;
  virtual bool GetImprimerAnnotationServiceBulletin() const = 0;
};

// Adds the setters to the inherited getters. The indexed setters replace the whole set for one
// AGenre, so a caller that wants to change a single option must read the set, alter a copy and
// pass it back.
struct IParametresImpressionRW : virtual IParametresImpression {
  static constexpr TGUID IID = TGUID::Depuis("{6A797330-4FCF-4459-B821-433E776CE214}");
  virtual void SetImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) = 0;
  virtual void SetAlarmeSurNombrePages(bool AAlarmeSurNombrePages) = 0;
  virtual void SetSeuilAlarmeNombrePages(uint32_t ASeuilAlarmeNombrePages) = 0;
  virtual void SetOptionsImpressionServiceReleve(
      int32_t AGenre,
      const TypeOptionsImpressionServiceReleve& AOptionsImpressionServiceReleve) = 0;
  virtual void SetImprimerAnnotationServiceReleve(bool AImprimerAnnotationServiceReleve) = 0;
  virtual void SetOptionsImpressionServiceBulletin(
      int32_t AGenre,
      const TypeOptionsImpressionServiceBulletin& AOptionsImpressionServiceBulletin) = 0;
  virtual void SetImprimerAnnotationServiceBulletin(bool AImprimerAnnotationServiceBulletin) = 0;
};

// The virtual bases keep a single IParametresImpression inside the object, so its getters are
// implemented once for both interfaces.
class TParametresImpression : public TParametresMrv, public virtual IParametresImpressionRW {
  CALVANE_CLASSE(TParametresImpression, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresImpression, IParametresImpressionRW)

 public:
  bool GetImprimerMoyenneGenerale() const override { return FImprimerMoyenneGenerale; }
  bool GetAlarmeSurNombrePages() const override { return FAlarmeSurNombrePages; }
  uint32_t GetSeuilAlarmeNombrePages() const override { return FSeuilAlarmeNombrePages; }
  // Uses the same ElementVerifie as the setter, so reading and writing treat AGenre alike. The
  // reference points into the array and follows later changes to that element.
  const TypeOptionsImpressionServiceReleve& GetOptionsImpressionServiceReleve(
      int32_t AGenre) const override {
    return ElementVerifie(FOptionsImpressionServiceReleve, AGenre);
  }
  bool GetImprimerAnnotationServiceReleve() const override {
    return FImprimerAnnotationServiceReleve;
  }
  const TypeOptionsImpressionServiceBulletin& GetOptionsImpressionServiceBulletin(
      int32_t AGenre) const override {
    return ElementVerifie(FOptionsImpressionServiceBulletin, AGenre);
  }
  bool GetImprimerAnnotationServiceBulletin() const override {
    return FImprimerAnnotationServiceBulletin;
  }

  void SetImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) override;
  void SetAlarmeSurNombrePages(bool AAlarmeSurNombrePages) override;
  // Changes the threshold alone; the flag that goes with it has its own setter and keeps its
  // value.
  void SetSeuilAlarmeNombrePages(uint32_t ASeuilAlarmeNombrePages) override;
  void SetOptionsImpressionServiceReleve(
      int32_t AGenre,
      const TypeOptionsImpressionServiceReleve& AOptionsImpressionServiceReleve) override;
  void SetImprimerAnnotationServiceReleve(bool AImprimerAnnotationServiceReleve) override;
  void SetOptionsImpressionServiceBulletin(
      int32_t AGenre,
      const TypeOptionsImpressionServiceBulletin& AOptionsImpressionServiceBulletin) override;
  void SetImprimerAnnotationServiceBulletin(bool AImprimerAnnotationServiceBulletin) override;

  // Gives the working defaults, which differ from the initial values of the fields: three flags
  // become true and the threshold becomes 100.
  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  // Takes a non-const stream and is itself non-const, because a read overwrites the fields.
  void Champs(TFluxChamps& AFlux) override;

 private:
  // Starts false from the braces, whereas InitialiserValeursParDefaut sets true.
  bool FImprimerMoyenneGenerale{};
  bool FAlarmeSurNombrePages{};
  uint32_t FSeuilAlarmeNombrePages{};
  // Two elements, so the indices that exist are 0 and 1. The size is also part of the stream
  // layout, because Champs goes through the whole array.
  std::array<TypeOptionsImpressionServiceReleve, 2> FOptionsImpressionServiceReleve{};
  bool FImprimerAnnotationServiceReleve{};
  // Keeps its own pair of sets, so the same AGenre can have different options here and in the
  // array above.
  std::array<TypeOptionsImpressionServiceBulletin, 2> FOptionsImpressionServiceBulletin{};
  bool FImprimerAnnotationServiceBulletin{};
};

}  // namespace calvane
