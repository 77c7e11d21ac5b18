#include "schooldata/parametres/ParametresNotation.h"

namespace calvane {

namespace {
using B = TParametresNotation;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "GenreHyperNoteParDefaut", &B::SetGenreHyperNoteParDefaut),
      Modificateur(1, "EcartHyperNoteHaut", &B::SetEcartHyperNoteHaut),
      Modificateur(2, "EcartHyperNoteBas", &B::SetEcartHyperNoteBas),
      Modificateur(3, "AfficherMoyenneGenerale", &B::SetAfficherMoyenneGenerale),
      Modificateur(4, "ResultatAfficherRegroupement", &B::SetResultatAfficherRegroupement),
      Modificateur(5, "NotationParDefaut", &B::SetNotationParDefaut),
      Modificateur(6, "BaremeServiceNotation", &B::SetBaremeServiceNotation),
      Modificateur(7, "TailleMaxAppreciation", "GenreAppreciation", &B::SetTailleMaxAppreciation),
      Modificateur(8, "AfficherMoyenneAnnuelleDesServices",
                   &B::SetAfficherMoyenneAnnuelleDesServices),
      Modificateur(9, "AfficherMoyenneGeneraleSuiviPluriannuel",
                   &B::SetAfficherMoyenneGeneraleSuiviPluriannuel),
      Modificateur(10, "AfficherAbbreviationNiveauDAcquisition",
                   &B::SetAfficherAbbreviationNiveauDAcquisition),
      Modificateur(11, "VerrouValidationsAnneesPrecedentes",
                   &B::SetVerrouValidationsAnneesPrecedentes),
      Modificateur(12, "VerrouValidationsAnneesEnCours", &B::SetVerrouValidationsAnneesEnCours),
      Modificateur(13, "VerrouApresNbJours", &B::SetVerrouApresNbJours),
      Modificateur(14, "GestionLPCSimplifie", &B::SetGestionLPCSimplifie),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresNotation::SetGenreHyperNoteParDefaut(TypeGenreHyperNote AGenreHyperNoteParDefaut) {
  Modifier(Mod(0), {}, FGenreHyperNoteParDefaut, AGenreHyperNoteParDefaut);
}

void TParametresNotation::SetEcartHyperNoteHaut(uint32_t AEcartHyperNoteHaut) {
  Modifier(Mod(1), {}, FEcartHyperNoteHaut, AEcartHyperNoteHaut);
}

void TParametresNotation::SetEcartHyperNoteBas(uint32_t AEcartHyperNoteBas) {
  Modifier(Mod(2), {}, FEcartHyperNoteBas, AEcartHyperNoteBas);
}

void TParametresNotation::SetAfficherMoyenneGenerale(bool AAfficherMoyenneGenerale) {
  Modifier(Mod(3), {}, FAfficherMoyenneGenerale, AAfficherMoyenneGenerale);
}

void TParametresNotation::SetResultatAfficherRegroupement(bool AResultatAfficherRegroupement) {
  Modifier(Mod(4), {}, FResultatAfficherRegroupement, AResultatAfficherRegroupement);
}

void TParametresNotation::SetNotationParDefaut(TypeGenreNotation ANotationParDefaut) {
  Modifier(Mod(5), {}, FNotationParDefaut, ANotationParDefaut);
}

void TParametresNotation::SetBaremeServiceNotation(uint32_t ABaremeServiceNotation) {
  Modifier(Mod(6), {}, FBaremeServiceNotation, ABaremeServiceNotation);
}

void TParametresNotation::SetTailleMaxAppreciation(int32_t AGenreAppreciation,
                                                   uint32_t ATailleMaxAppreciation) {
  const std::array<int32_t, 1> selecteur{AGenreAppreciation};
  Modifier(Mod(7), selecteur, ElementVerifie(FTailleMaxAppreciation, AGenreAppreciation),
           ATailleMaxAppreciation);
}

void TParametresNotation::SetAfficherMoyenneAnnuelleDesServices(
    bool AAfficherMoyenneAnnuelleDesServices) {
  Modifier(Mod(8), {}, FAfficherMoyenneAnnuelleDesServices, AAfficherMoyenneAnnuelleDesServices);
}

void TParametresNotation::SetAfficherMoyenneGeneraleSuiviPluriannuel(
    bool AAfficherMoyenneGeneraleSuiviPluriannuel) {
  Modifier(Mod(9), {}, FAfficherMoyenneGeneraleSuiviPluriannuel,
           AAfficherMoyenneGeneraleSuiviPluriannuel);
}

void TParametresNotation::SetAfficherAbbreviationNiveauDAcquisition(
    bool AAfficherAbbreviationNiveauDAcquisition) {
  Modifier(Mod(10), {}, FAfficherAbbreviationNiveauDAcquisition,
           AAfficherAbbreviationNiveauDAcquisition);
}

void TParametresNotation::SetVerrouValidationsAnneesPrecedentes(
    bool AVerrouValidationsAnneesPrecedentes) {
  Modifier(Mod(11), {}, FVerrouValidationsAnneesPrecedentes, AVerrouValidationsAnneesPrecedentes);
}

void TParametresNotation::SetVerrouValidationsAnneesEnCours(bool AVerrouValidationsAnneesEnCours) {
  Modifier(Mod(12), {}, FVerrouValidationsAnneesEnCours, AVerrouValidationsAnneesEnCours);
}

void TParametresNotation::SetVerrouApresNbJours(int32_t AVerrouApresNbJours) {
  Modifier(Mod(13), {}, FVerrouApresNbJours, AVerrouApresNbJours);
}

void TParametresNotation::SetGestionLPCSimplifie(bool AGestionLPCSimplifie) {
  Modifier(Mod(14), {}, FGestionLPCSimplifie, AGestionLPCSimplifie);
}

void TParametresNotation::InitialiserValeursParDefaut() {
  FGenreHyperNoteParDefaut = SurLEtablissement;
  FEcartHyperNoteHaut = 2;
  FEcartHyperNoteBas = 2;
  FAfficherMoyenneGenerale = true;
  FResultatAfficherRegroupement = false;
  FNotationParDefaut = TypeGenreNotation::Trimestrielle;
  FBaremeServiceNotation = 5120;
  FTailleMaxAppreciation = {255, 255, 255, 255, 255, 255, 255};
  FAfficherMoyenneAnnuelleDesServices = false;
  FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  FAfficherAbbreviationNiveauDAcquisition = false;
  FVerrouValidationsAnneesPrecedentes = false;
  FVerrouValidationsAnneesEnCours = false;
  FVerrouApresNbJours = 1;
  FGestionLPCSimplifie = false;
}

void TParametresNotation::AppliquerModification(int32_t AIndice,
                                                const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresNotation::Champs(TFluxChamps& AFlux) {
  AFlux.Enumere(FGenreHyperNoteParDefaut);
  AFlux.Cardinal(FEcartHyperNoteHaut);
  AFlux.Cardinal(FEcartHyperNoteBas);
  AFlux.Booleen(FAfficherMoyenneGenerale);
  AFlux.Booleen(FResultatAfficherRegroupement);
  AFlux.Enumere(FNotationParDefaut);
  AFlux.Cardinal(FBaremeServiceNotation);
  AFlux.Tableau(FTailleMaxAppreciation, &TFluxChamps::Cardinal);
  AFlux.Booleen(FAfficherMoyenneAnnuelleDesServices);
  AFlux.Booleen(FAfficherMoyenneGeneraleSuiviPluriannuel);
  AFlux.Booleen(FAfficherAbbreviationNiveauDAcquisition);
  AFlux.Booleen(FVerrouValidationsAnneesPrecedentes);
  AFlux.Booleen(FVerrouValidationsAnneesEnCours);
  AFlux.Integer(FVerrouApresNbJours);
  AFlux.Booleen(FGestionLPCSimplifie);
}

}  // namespace calvane
