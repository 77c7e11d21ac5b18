/*
 * Changes, replays, defaults and streams the grading settings around one table that gives each of
 * the fifteen changes a number, a name and a setter. A setter fetches its entry through
 * ModNotation and hands it to Modifier with the field and the new value, while
 * AppliquerModification passes the same table to Rejouer. InitialiserValeursParDefaut writes the
 * fields directly, and Champs hands them to a stream in table order. NotationParDefautDeBase looks
 * through the settings blocks of a base and returns a function that reads the default rhythm from
 * the first grading block it meets.
 */
#include "schooldata/parametres/ParametresNotation.h"

#include "foundation/base/BaseXi.h"
#include "foundation/objet/ConversionParClasse.h"

namespace calvane {

namespace {

// The table is a local static, so it is built on the first call and lives until the program ends,
// which keeps references to its entries valid. The number of an entry must equal the one its
// setter passes to ModNotation: entry 13 points to SetVerrouApresNbJours, and that setter asks for
// 13. The compiler checks neither gaps nor duplicates in the numbers.
const std::vector<TModificateur<TParametresNotation>>& ModificateursNotation() {
  static const std::vector<TModificateur<TParametresNotation>> table = {
      Modificateur(0, "GenreHyperNoteParDefaut", &TParametresNotation::SetGenreHyperNoteParDefaut),
      Modificateur(1, "EcartHyperNoteHaut", &TParametresNotation::SetEcartHyperNoteHaut),
      Modificateur(2, "EcartHyperNoteBas", &TParametresNotation::SetEcartHyperNoteBas),
      Modificateur(3, "AfficherMoyenneGenerale", &TParametresNotation::SetAfficherMoyenneGenerale),
      Modificateur(4, "ResultatAfficherRegroupement",
                   &TParametresNotation::SetResultatAfficherRegroupement),
      Modificateur(5, "NotationParDefaut", &TParametresNotation::SetNotationParDefaut),
      Modificateur(6, "BaremeServiceNotation", &TParametresNotation::SetBaremeServiceNotation),
      Modificateur(7, "TailleMaxAppreciation", "GenreAppreciation",
                   &TParametresNotation::SetTailleMaxAppreciation),
      Modificateur(8, "AfficherMoyenneAnnuelleDesServices",
                   &TParametresNotation::SetAfficherMoyenneAnnuelleDesServices),
      Modificateur(9, "AfficherMoyenneGeneraleSuiviPluriannuel",
                   &TParametresNotation::SetAfficherMoyenneGeneraleSuiviPluriannuel),
      Modificateur(10, "AfficherAbbreviationNiveauDAcquisition",
                   &TParametresNotation::SetAfficherAbbreviationNiveauDAcquisition),
      Modificateur(11, "VerrouValidationsAnneesPrecedentes",
                   &TParametresNotation::SetVerrouValidationsAnneesPrecedentes),
      Modificateur(12, "VerrouValidationsAnneesEnCours",
                   &TParametresNotation::SetVerrouValidationsAnneesEnCours),
      Modificateur(13, "VerrouApresNbJours", &TParametresNotation::SetVerrouApresNbJours),
      Modificateur(14, "GestionLPCSimplifie", &TParametresNotation::SetGestionLPCSimplifie),
  };
  return table;
}

// Spares the setters from naming the table and the settings class at each call. ANumero is
// expected to be one of the table's numbers, 0 to 14.
const TModificateur<TParametresNotation>& ModNotation(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresNotation>(ModificateursNotation(), ANumero);
}

}  // namespace

// Like the other setters without an index, this one passes an empty selector, because the table
// entry alone identifies the field.
void TParametresNotation::SetGenreHyperNoteParDefaut(TypeGenreHyperNote AGenreHyperNoteParDefaut) {
  Modifier(ModNotation(0), {}, FGenreHyperNoteParDefaut, AGenreHyperNoteParDefaut);
}

void TParametresNotation::SetEcartHyperNoteHaut(uint32_t AEcartHyperNoteHaut) {
  Modifier(ModNotation(1), {}, FEcartHyperNoteHaut, AEcartHyperNoteHaut);
}

void TParametresNotation::SetEcartHyperNoteBas(uint32_t AEcartHyperNoteBas) {
  Modifier(ModNotation(2), {}, FEcartHyperNoteBas, AEcartHyperNoteBas);
}

void TParametresNotation::SetAfficherMoyenneGenerale(bool AAfficherMoyenneGenerale) {
  Modifier(ModNotation(3), {}, FAfficherMoyenneGenerale, AAfficherMoyenneGenerale);
}

void TParametresNotation::SetResultatAfficherRegroupement(bool AResultatAfficherRegroupement) {
  Modifier(ModNotation(4), {}, FResultatAfficherRegroupement, AResultatAfficherRegroupement);
}

void TParametresNotation::SetNotationParDefaut(TypeGenreNotation ANotationParDefaut) {
  Modifier(ModNotation(5), {}, FNotationParDefaut, ANotationParDefaut);
}

void TParametresNotation::SetBaremeServiceNotation(uint32_t ABaremeServiceNotation) {
  Modifier(ModNotation(6), {}, FBaremeServiceNotation, ABaremeServiceNotation);
}

void TParametresNotation::SetTailleMaxAppreciation(int32_t AGenreAppreciation,
                                                   uint32_t ATailleMaxAppreciation) {
  // The entry names the setting but not which of its seven elements is meant, so the selector
  // carries the index beside the new value. For AGenreAppreciation 3 the selector is {3}, and
  // element 3 is the field handed to Modifier.
  const std::array<int32_t, 1> selecteur{AGenreAppreciation};
  Modifier(ModNotation(7), selecteur, ElementVerifie(FTailleMaxAppreciation, AGenreAppreciation),
           ATailleMaxAppreciation);
}

void TParametresNotation::SetAfficherMoyenneAnnuelleDesServices(
    bool AAfficherMoyenneAnnuelleDesServices) {
  Modifier(ModNotation(8), {}, FAfficherMoyenneAnnuelleDesServices,
           AAfficherMoyenneAnnuelleDesServices);
}

void TParametresNotation::SetAfficherMoyenneGeneraleSuiviPluriannuel(
    bool AAfficherMoyenneGeneraleSuiviPluriannuel) {
  Modifier(ModNotation(9), {}, FAfficherMoyenneGeneraleSuiviPluriannuel,
           AAfficherMoyenneGeneraleSuiviPluriannuel);
}

void TParametresNotation::SetAfficherAbbreviationNiveauDAcquisition(
    bool AAfficherAbbreviationNiveauDAcquisition) {
  Modifier(ModNotation(10), {}, FAfficherAbbreviationNiveauDAcquisition,
           AAfficherAbbreviationNiveauDAcquisition);
}

void TParametresNotation::SetVerrouValidationsAnneesPrecedentes(
    bool AVerrouValidationsAnneesPrecedentes) {
  Modifier(ModNotation(11), {}, FVerrouValidationsAnneesPrecedentes,
           AVerrouValidationsAnneesPrecedentes);
}

void TParametresNotation::SetVerrouValidationsAnneesEnCours(bool AVerrouValidationsAnneesEnCours) {
  Modifier(ModNotation(12), {}, FVerrouValidationsAnneesEnCours, AVerrouValidationsAnneesEnCours);
}

// The value is signed, unlike the other numeric settings here, and Champs matches this by using
// Integer where they use Cardinal.
void TParametresNotation::SetVerrouApresNbJours(int32_t AVerrouApresNbJours) {
  Modifier(ModNotation(13), {}, FVerrouApresNbJours, AVerrouApresNbJours);
}

void TParametresNotation::SetGestionLPCSimplifie(bool AGestionLPCSimplifie) {
  Modifier(ModNotation(14), {}, FGestionLPCSimplifie, AGestionLPCSimplifie);
}

// The fields are assigned directly, without Modifier, so no table entry takes part in setting
// defaults. All fifteen fields get a value here; one left out would keep what it held before the
// call.
void TParametresNotation::InitialiserValeursParDefaut() {
  FGenreHyperNoteParDefaut = SurLEtablissement;
  FEcartHyperNoteHaut = 2;
  FEcartHyperNoteBas = 2;
  FAfficherMoyenneGenerale = true;
  FResultatAfficherRegroupement = false;
  FNotationParDefaut = TypeGenreNotation::Trimestrielle;
  FBaremeServiceNotation = 5120;
  // All seven values are spelled out because a shorter list would fill the rest with zero: five
  // times 255 would leave elements 5 and 6 at 0.
  FTailleMaxAppreciation = {255, 255, 255, 255, 255, 255, 255};
  FAfficherMoyenneAnnuelleDesServices = false;
  FAfficherMoyenneGeneraleSuiviPluriannuel = true;
  FAfficherAbbreviationNiveauDAcquisition = false;
  FVerrouValidationsAnneesPrecedentes = false;
  FVerrouValidationsAnneesEnCours = false;
  FVerrouApresNbJours = 1;
  FGestionLPCSimplifie = false;
}

// Entry point for a change that arrives as a number and a dictionary instead of a typed call.
// Since the setters use the same table, a number means the same setting both ways, and renumbering
// an entry would alter the meaning of numbers kept elsewhere.
void TParametresNotation::AppliquerModification(int32_t AIndice,
                                                const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresNotation>(*this, ModificateursNotation(), AIndice, AParametres);
}

// The calls pass no names, so order and type are what tell the fields apart. The order is that of
// the table, 0 to 14, and moving a line changes the sequence the stream sees.
void TParametresNotation::Champs(TFluxChamps& AFlux) {
  AFlux.Enumere(FGenreHyperNoteParDefaut);
  AFlux.Cardinal(FEcartHyperNoteHaut);
  AFlux.Cardinal(FEcartHyperNoteBas);
  AFlux.Booleen(FAfficherMoyenneGenerale);
  AFlux.Booleen(FResultatAfficherRegroupement);
  AFlux.Enumere(FNotationParDefaut);
  AFlux.Cardinal(FBaremeServiceNotation);
  // The member pointer says how one element is handled, so the seven limits are treated like the
  // single unsigned fields.
  AFlux.Tableau(FTailleMaxAppreciation, &TFluxChamps::Cardinal);
  AFlux.Booleen(FAfficherMoyenneAnnuelleDesServices);
  AFlux.Booleen(FAfficherMoyenneGeneraleSuiviPluriannuel);
  AFlux.Booleen(FAfficherAbbreviationNiveauDAcquisition);
  AFlux.Booleen(FVerrouValidationsAnneesPrecedentes);
  AFlux.Booleen(FVerrouValidationsAnneesEnCours);
  AFlux.Integer(FVerrouApresNbJours);
  AFlux.Booleen(FGestionLPCSimplifie);
}

// The search stops at the first block of the right class, so a second one would be ignored. The
// returned function keeps a plain pointer to that block, not a copy of the value, and must not be
// called once the block is gone. Callers need to test the result first, since calling an empty
// std::function throws std::bad_function_call.
std::function<TypeGenreNotation()> NotationParDefautDeBase(const TBaseXi& ABase) {
  for (const auto& bloc : ABase.Parametres())
    if (const auto* notation = CommeClasse<const TParametresNotation>(bloc.get()))
      return [notation] { return notation->GetNotationParDefaut(); };
  return {};
}

}  // namespace calvane
