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

class TParametresNotation : public TParametresMrv {
  CALVANE_CLASSE(TParametresNotation, TParametresMrv)

 public:
  TypeGenreHyperNote GetGenreHyperNoteParDefaut() const { return FGenreHyperNoteParDefaut; }
  uint32_t GetEcartHyperNoteHaut() const { return FEcartHyperNoteHaut; }
  uint32_t GetEcartHyperNoteBas() const { return FEcartHyperNoteBas; }
  bool GetAfficherMoyenneGenerale() const { return FAfficherMoyenneGenerale; }
  bool GetResultatAfficherRegroupement() const { return FResultatAfficherRegroupement; }
  TypeGenreNotation GetNotationParDefaut() const { return FNotationParDefaut; }
  uint32_t GetBaremeServiceNotation() const { return FBaremeServiceNotation; }
  uint32_t GetTailleMaxAppreciation(int32_t AGenreAppreciation) const {
    return ElementVerifie(FTailleMaxAppreciation, AGenreAppreciation);
  }
  bool GetAfficherMoyenneAnnuelleDesServices() const { return FAfficherMoyenneAnnuelleDesServices; }
  bool GetAfficherMoyenneGeneraleSuiviPluriannuel() const {
    return FAfficherMoyenneGeneraleSuiviPluriannuel;
  }
  bool GetAfficherAbbreviationNiveauDAcquisition() const {
    return FAfficherAbbreviationNiveauDAcquisition;
  }
  bool GetVerrouValidationsAnneesPrecedentes() const { return FVerrouValidationsAnneesPrecedentes; }
  bool GetVerrouValidationsAnneesEnCours() const { return FVerrouValidationsAnneesEnCours; }
  int32_t GetVerrouApresNbJours() const { return FVerrouApresNbJours; }
  bool GetGestionLPCSimplifie() const { return FGestionLPCSimplifie; }

  void SetGenreHyperNoteParDefaut(TypeGenreHyperNote AGenreHyperNoteParDefaut);
  void SetEcartHyperNoteHaut(uint32_t AEcartHyperNoteHaut);
  void SetEcartHyperNoteBas(uint32_t AEcartHyperNoteBas);
  void SetAfficherMoyenneGenerale(bool AAfficherMoyenneGenerale);
  void SetResultatAfficherRegroupement(bool AResultatAfficherRegroupement);
  void SetNotationParDefaut(TypeGenreNotation ANotationParDefaut);
  void SetBaremeServiceNotation(uint32_t ABaremeServiceNotation);
  void SetTailleMaxAppreciation(int32_t AGenreAppreciation, uint32_t ATailleMaxAppreciation);
  void SetAfficherMoyenneAnnuelleDesServices(bool AAfficherMoyenneAnnuelleDesServices);
  void SetAfficherMoyenneGeneraleSuiviPluriannuel(bool AAfficherMoyenneGeneraleSuiviPluriannuel);
  void SetAfficherAbbreviationNiveauDAcquisition(bool AAfficherAbbreviationNiveauDAcquisition);
  void SetVerrouValidationsAnneesPrecedentes(bool AVerrouValidationsAnneesPrecedentes);
  void SetVerrouValidationsAnneesEnCours(bool AVerrouValidationsAnneesEnCours);
  void SetVerrouApresNbJours(int32_t AVerrouApresNbJours);
  void SetGestionLPCSimplifie(bool AGestionLPCSimplifie);

  void InitialiserValeursParDefaut() override;
  void AppliquerModification(int32_t AIndice, const TDictionnaireParametres& AParametres) override;

 protected:
  void Champs(TFluxChamps& AFlux) override;

 private:
  TypeGenreHyperNote FGenreHyperNoteParDefaut{};
  uint32_t FEcartHyperNoteHaut{};
  uint32_t FEcartHyperNoteBas{};
  bool FAfficherMoyenneGenerale{};
  bool FResultatAfficherRegroupement{};
  TypeGenreNotation FNotationParDefaut{};
  uint32_t FBaremeServiceNotation{};
  std::array<uint32_t, 7> FTailleMaxAppreciation{};
  bool FAfficherMoyenneAnnuelleDesServices{};
  bool FAfficherMoyenneGeneraleSuiviPluriannuel{};
  bool FAfficherAbbreviationNiveauDAcquisition{};
  bool FVerrouValidationsAnneesPrecedentes{};
  bool FVerrouValidationsAnneesEnCours{};
  int32_t FVerrouApresNbJours{};
  bool FGestionLPCSimplifie{};
};

class TBaseXi;

// Reads the base's default grading rhythm each time it is called; empty when
// the base has no grading block.
std::function<TypeGenreNotation()> NotationParDefautDeBase(const TBaseXi& ABase);

}  // namespace calvane
