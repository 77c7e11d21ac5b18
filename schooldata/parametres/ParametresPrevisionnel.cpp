/*
 * Holds the changes, defaults and streaming of the forecast settings, built on a table of nine
 * numbered entries. A setter looks up its entry through ModPrevisionnel and gives it to Modifier
 * with the field and the new value; AppliquerModification goes the other way, from a number and a
 * dictionary, through Rejouer and the same table. Defaults are written straight to the fields, and
 * Champs lists the fields for the stream in the order of the table.
 */
#include "schooldata/parametres/ParametresPrevisionnel.h"

namespace calvane {

namespace {

// Built once, on the first call, and kept until the program ends. The numbers must agree with
// those the setters pass to ModPrevisionnel: SetValeurTotalHS asks for 6, and entry 6 points back
// to SetValeurTotalHS. A mismatch would compile and tie a change to the wrong setting.
const std::vector<TModificateur<TParametresPrevisionnel>>& ModificateursPrevisionnel() {
  static const std::vector<TModificateur<TParametresPrevisionnel>> table = {
      Modificateur(0, "CalculParClassePrev", &TParametresPrevisionnel::SetCalculParClassePrev),
      Modificateur(1, "ColsMasquees", &TParametresPrevisionnel::SetColsMasquees),
      Modificateur(2, "DateDerniereRecup", &TParametresPrevisionnel::SetDateDerniereRecup),
      Modificateur(3, "AffecterServicesSansDiscipline",
                   &TParametresPrevisionnel::SetAffecterServicesSansDiscipline),
      Modificateur(4, "TenirCompteIndisposRepartition",
                   &TParametresPrevisionnel::SetTenirCompteIndisposRepartition),
      ModificateurReel(5, "ValeurTotalDGH", &TParametresPrevisionnel::SetValeurTotalDGH),
      ModificateurReel(6, "ValeurTotalHS", &TParametresPrevisionnel::SetValeurTotalHS),
      Modificateur(7, "NombreElevesParClasseParDefaut",
                   &TParametresPrevisionnel::SetNombreElevesParClasseParDefaut),
      Modificateur(8, "NombreElevesParGroupeParDefaut",
                   &TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut),
  };
  return table;
}

// ANumero is expected to lie between 0 and 8, the numbers the table holds.
const TModificateur<TParametresPrevisionnel>& ModPrevisionnel(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresPrevisionnel>(ModificateursPrevisionnel(), ANumero);
}

}  // namespace

void TParametresPrevisionnel::SetCalculParClassePrev(bool ACalculParClassePrev) {
  Modifier(ModPrevisionnel(0), {}, FCalculParClassePrev, ACalculParClassePrev);
}

// The whole set is replaced, not merged: to hide one more column, a caller passes the present set
// with that column added.
void TParametresPrevisionnel::SetColsMasquees(const TypeOptionsColService& AColsMasquees) {
  Modifier(ModPrevisionnel(1), {}, FColsMasquees, AColsMasquees);
}

void TParametresPrevisionnel::SetDateDerniereRecup(TDateTime ADateDerniereRecup) {
  Modifier(ModPrevisionnel(2), {}, FDateDerniereRecup, ADateDerniereRecup);
}

void TParametresPrevisionnel::SetAffecterServicesSansDiscipline(
    bool AAffecterServicesSansDiscipline) {
  Modifier(ModPrevisionnel(3), {}, FAffecterServicesSansDiscipline,
           AAffecterServicesSansDiscipline);
}

void TParametresPrevisionnel::SetTenirCompteIndisposRepartition(
    bool ATenirCompteIndisposRepartition) {
  Modifier(ModPrevisionnel(4), {}, FTenirCompteIndisposRepartition,
           ATenirCompteIndisposRepartition);
}

// This total and the next are plain real numbers, so their entries are built with ModificateurReel
// and Champs sends them through Reel. The other seven entries use Modificateur.
void TParametresPrevisionnel::SetValeurTotalDGH(double AValeurTotalDGH) {
  Modifier(ModPrevisionnel(5), {}, FValeurTotalDGH, AValeurTotalDGH);
}

void TParametresPrevisionnel::SetValeurTotalHS(double AValeurTotalHS) {
  Modifier(ModPrevisionnel(6), {}, FValeurTotalHS, AValeurTotalHS);
}

void TParametresPrevisionnel::SetNombreElevesParClasseParDefaut(
    uint32_t ANombreElevesParClasseParDefaut) {
  Modifier(ModPrevisionnel(7), {}, FNombreElevesParClasseParDefaut,
           ANombreElevesParClasseParDefaut);
}

void TParametresPrevisionnel::SetNombreElevesParGroupeParDefaut(
    uint32_t ANombreElevesParGroupeParDefaut) {
  Modifier(ModPrevisionnel(8), {}, FNombreElevesParGroupeParDefaut,
           ANombreElevesParGroupeParDefaut);
}

// Writes all nine fields without going through Modifier. The set of hidden columns starts empty,
// and the default group size, 15, is half the default class size, 30; the two are independent
// fields, so changing one later leaves the other as it is.
void TParametresPrevisionnel::InitialiserValeursParDefaut() {
  FCalculParClassePrev = false;
  FColsMasquees = {};
  FDateDerniereRecup = 0;
  FAffecterServicesSansDiscipline = false;
  FTenirCompteIndisposRepartition = true;
  FValeurTotalDGH = 0;
  FValeurTotalHS = 0;
  FNombreElevesParClasseParDefaut = 30;
  FNombreElevesParGroupeParDefaut = 15;
}

// Shares the setters' table, so entry numbers cannot drift apart between making a change and
// replaying it.
void TParametresPrevisionnel::AppliquerModification(int32_t AIndice,
                                                    const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresPrevisionnel>(*this, ModificateursPrevisionnel(), AIndice, AParametres);
}

// Fields are told apart by position and type, not by name. A new field needs a line here as well
// as a default and a table entry, and inserting it in the middle would shift the fields that
// follow it.
void TParametresPrevisionnel::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FCalculParClassePrev);
  AFlux.Ensemble(FColsMasquees);
  AFlux.DateTime(FDateDerniereRecup);
  AFlux.Booleen(FAffecterServicesSansDiscipline);
  AFlux.Booleen(FTenirCompteIndisposRepartition);
  AFlux.Reel(FValeurTotalDGH);
  AFlux.Reel(FValeurTotalHS);
  AFlux.Cardinal(FNombreElevesParClasseParDefaut);
  AFlux.Cardinal(FNombreElevesParGroupeParDefaut);
}

}  // namespace calvane
