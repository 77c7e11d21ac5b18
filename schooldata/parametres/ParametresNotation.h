/*
 * Declares the grading settings block as an interface for reading, a second one that adds the
 * setters, and a class that implements both. Code that has no business changing settings can hold
 * the read interface alone. The class answers getters straight from its fields, while its setters
 * go through Modifier and a numbered table in the source file. The limits on appreciation length
 * are the one setting addressed by an index; the others are single values.
 */
#pragma once

// The grading settings of the school.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "schooldata/parametres/IndicesBlocs.h"
#include "schooldata/parametres/ParametresMrv.h"
#include "schooldata/parametres/TypesParametres.h"

namespace calvane {

// Read side, with no setter. Virtual inheritance keeps a single IInterface in an object that
// reaches it by several paths. The IID stands for this interface and must differ from that of
// IParametresNotationRW, or a request for one could not be told from a request for the other.
struct IParametresNotation : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2D69AE9C-C414-4B2E-837D-ABBB8D66C0F1}");
  virtual TypeGenreHyperNote GetGenreHyperNoteParDefaut() const = 0;
  virtual uint32_t GetEcartHyperNoteHaut() const = 0;
  virtual uint32_t GetEcartHyperNoteBas() const = 0;
  virtual bool GetAfficherMoyenneGenerale() const = 0;
  virtual bool GetResultatAfficherRegroupement() const = 0;
  virtual TypeGenreNotation GetNotationParDefaut() const = 0;
  virtual uint32_t GetBaremeServiceNotation() const = 0;
  // The implementing class holds seven limits, so the index runs from 0 to 6.
  virtual uint32_t GetTailleMaxAppreciation(int32_t AGenreAppreciation) const = 0;
  virtual bool GetAfficherMoyenneAnnuelleDesServices() const = 0;
  virtual bool GetAfficherMoyenneGeneraleSuiviPluriannuel() const = 0;
  virtual bool GetAfficherAbbreviationNiveauDAcquisition() const = 0;
  virtual bool GetVerrouValidationsAnneesPrecedentes() const = 0;
  virtual bool GetVerrouValidationsAnneesEnCours() const = 0;
  virtual int32_t GetVerrouApresNbJours() const = 0;
  virtual bool GetGestionLPCSimplifie() const = 0;
};

// Extends the read side, so a holder of this interface can read back what it sets. The inheritance
// is virtual so that a class reaching the read interface by more than one path still has one copy
// of it.
struct IParametresNotationRW : virtual IParametresNotation {
  static constexpr TGUID IID = TGUID::Depuis("{4C37CA69-ECD5-4C2C-9F57-31B2AB3914CE}");
  virtual void SetGenreHyperNoteParDefaut(TypeGenreHyperNote AGenreHyperNoteParDefaut) = 0;
  virtual void SetEcartHyperNoteHaut(uint32_t AEcartHyperNoteHaut) = 0;
  virtual void SetEcartHyperNoteBas(uint32_t AEcartHyperNoteBas) = 0;
  virtual void SetAfficherMoyenneGenerale(bool AAfficherMoyenneGenerale) = 0;
  virtual void SetResultatAfficherRegroupement(bool AResultatAfficherRegroupement) = 0;
  virtual void SetNotationParDefaut(TypeGenreNotation ANotationParDefaut) = 0;
  virtual void SetBaremeServiceNotation(uint32_t ABaremeServiceNotation) = 0;
  // The index comes first and the value second. Both are integers that convert into each other, so
  // swapped arguments would still compile.
  virtual void SetTailleMaxAppreciation(int32_t AGenreAppreciation,
                                        uint32_t ATailleMaxAppreciation) = 0;
  virtual void SetAfficherMoyenneAnnuelleDesServices(bool AAfficherMoyenneAnnuelleDesServices) = 0;
  virtual void SetAfficherMoyenneGeneraleSuiviPluriannuel(
      bool AAfficherMoyenneGeneraleSuiviPluriannuel) = 0;
  virtual void SetAfficherAbbreviationNiveauDAcquisition(
      bool AAfficherAbbreviationNiveauDAcquisition) = 0;
  virtual void SetVerrouValidationsAnneesPrecedentes(bool AVerrouValidationsAnneesPrecedentes) = 0;
  virtual void SetVerrouValidationsAnneesEnCours(bool AVerrouValidationsAnneesEnCours) = 0;
  virtual void SetVerrouApresNbJours(int32_t AVerrouApresNbJours) = 0;
  virtual void SetGestionLPCSimplifie(bool AGestionLPCSimplifie) = 0;
};

// TParametresMrv provides the lookup in the change table. The write interface brings the read
// interface with it, yet CALVANE_INTERFACES names both.
class TParametresNotation : public TParametresMrv, public virtual IParametresNotationRW {
  CALVANE_CLASSE(TParametresNotation, TParametresMrv)
  CALVANE_INTERFACES(TParametresMrv, IParametresNotation, IParametresNotationRW)

 public:
  TypeGenreHyperNote GetGenreHyperNoteParDefaut() const override {
    return FGenreHyperNoteParDefaut;
  }
  uint32_t GetEcartHyperNoteHaut() const override { return FEcartHyperNoteHaut; }
  uint32_t GetEcartHyperNoteBas() const override { return FEcartHyperNoteBas; }
  bool GetAfficherMoyenneGenerale() const override { return FAfficherMoyenneGenerale; }
  bool GetResultatAfficherRegroupement() const override { return FResultatAfficherRegroupement; }
  TypeGenreNotation GetNotationParDefaut() const override { return FNotationParDefaut; }
  uint32_t GetBaremeServiceNotation() const override { return FBaremeServiceNotation; }
  // Goes through ElementVerifie as the setter does, so that both resolve an index in the same way:
  // index 2 reads the third of the seven limits.
  uint32_t GetTailleMaxAppreciation(int32_t AGenreAppreciation) const override {
    return ElementVerifie(FTailleMaxAppreciation, AGenreAppreciation);
  }
  bool GetAfficherMoyenneAnnuelleDesServices() const override {
    return FAfficherMoyenneAnnuelleDesServices;
  }
  bool GetAfficherMoyenneGeneraleSuiviPluriannuel() const override {
    return FAfficherMoyenneGeneraleSuiviPluriannuel;
  }
  bool GetAfficherAbbreviationNiveauDAcquisition() const override {
    return FAfficherAbbreviationNiveauDAcquisition;
  }
  bool GetVerrouValidationsAnneesPrecedentes() const override {
    return FVerrouValidationsAnneesPrecedentes;
  }
  bool GetVerrouValidationsAnneesEnCours() const override {
    return FVerrouValidationsAnneesEnCours;
  }
  int32_t GetVerrouApresNbJours() const override { return FVerrouApresNbJours; }
  bool GetGestionLPCSimplifie() const override { return FGestionLPCSimplifie; }

  // The setters are defined in the source file because they need the change table, which is local
  // to it.
  void SetGenreHyperNoteParDefaut(TypeGenreHyperNote AGenreHyperNoteParDefaut) override;
  void SetEcartHyperNoteHaut(uint32_t AEcartHyperNoteHaut) override;
  void SetEcartHyperNoteBas(uint32_t AEcartHyperNoteBas) override;
  void SetAfficherMoyenneGenerale(bool AAfficherMoyenneGenerale) override;
  void SetResultatAfficherRegroupement(bool AResultatAfficherRegroupement) override;
  void SetNotationParDefaut(TypeGenreNotation ANotationParDefaut) override;
  void SetBaremeServiceNotation(uint32_t ABaremeServiceNotation) override;
  void SetTailleMaxAppreciation(int32_t AGenreAppreciation,
                                uint32_t ATailleMaxAppreciation) override;
  void SetAfficherMoyenneAnnuelleDesServices(bool AAfficherMoyenneAnnuelleDesServices) override;
  void SetAfficherMoyenneGeneraleSuiviPluriannuel(
      bool AAfficherMoyenneGeneraleSuiviPluriannuel) override;
  void SetAfficherAbbreviationNiveauDAcquisition(
      bool AAfficherAbbreviationNiveauDAcquisition) override;
  void SetVerrouValidationsAnneesPrecedentes(bool AVerrouValidationsAnneesPrecedentes) override;
  void SetVerrouValidationsAnneesEnCours(bool AVerrouValidationsAnneesEnCours) override;
  void SetVerrouApresNbJours(int32_t AVerrouApresNbJours) override;
  void SetGestionLPCSimplifie(bool AGestionLPCSimplifie) override;

  // Overwrites every field, so it belongs before loaded values or user changes are applied; run
  // afterwards, it would wipe them out.
  void InitialiserValeursParDefaut() override;
  // AIndice follows the order in which the setters are declared above: 0 is
  // SetGenreHyperNoteParDefaut, 7 is SetTailleMaxAppreciation and 14 is SetGestionLPCSimplifie.
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  // Has to mention each field declared below, because a field missing from it would not reach the
  // stream.
  void Champs(TFluxChamps& AFlux) override;

 private:
  // The empty braces give zero or false until InitialiserValeursParDefaut runs, and these are not
  // the real defaults. FBaremeServiceNotation, for example, starts at 0 and becomes 5120, and
  // FAfficherMoyenneGenerale starts false and becomes true.
  TypeGenreHyperNote FGenreHyperNoteParDefaut{};
  uint32_t FEcartHyperNoteHaut{};
  uint32_t FEcartHyperNoteBas{};
  bool FAfficherMoyenneGenerale{};
  bool FResultatAfficherRegroupement{};
  TypeGenreNotation FNotationParDefaut{};
  uint32_t FBaremeServiceNotation{};
  // The position in the array is the AGenreAppreciation of the accessors. If the size grows, the
  // list in InitialiserValeursParDefaut must grow with it, or the added limits would default to 0
  // instead of 255.
  std::array<uint32_t, 7> FTailleMaxAppreciation{};
  bool FAfficherMoyenneAnnuelleDesServices{};
  bool FAfficherMoyenneGeneraleSuiviPluriannuel{};
  bool FAfficherAbbreviationNiveauDAcquisition{};
  bool FVerrouValidationsAnneesPrecedentes{};
  bool FVerrouValidationsAnneesEnCours{};
  int32_t FVerrouApresNbJours{};
  bool FGestionLPCSimplifie{};
};

// Declared by name alone, which is enough for a reference parameter and keeps this header from
// including the full class. The source file includes it, since it walks through the base's blocks.
class TBaseXi;

// Reads the base's default grading rhythm each time it is called; empty when
// the base has no grading block.
std::function<TypeGenreNotation()> NotationParDefautDeBase(const TBaseXi& ABase);

}  // namespace calvane
