/*
 * Implements the backup settings around one table that gives each setting a number, a name and a
 * setter. A setter looks up its own entry by number and passes it to Modifier with the field and
 * the new value, while AppliquerModification starts from a number and hands the same table to
 * Rejouer. Defaults and streaming work on the fields directly and do not use the table.
 */
#include "schooldata/parametres/ParametresCPSauvegarde.h"

#include "schooldata/parametres/DossierParDefaut.h"

namespace calvane {

namespace {

// A function-local static is built on the first call, which avoids depending on the initialisation
// order of other source files, and then lives until the program ends.
const std::vector<TModificateur<TParametresCPSauvegarde>>& ModificateursCPSauvegarde() {
  static const std::vector<TModificateur<TParametresCPSauvegarde>> table = {
      Modificateur(0, "SauvegardeActive", &TParametresCPSauvegarde::SetSauvegardeActive,
                   {false, "SAUVEGARDEACTIVE"}),
      Modificateur(1, "FrequenceSauvegarde", &TParametresCPSauvegarde::SetFrequenceSauvegarde,
                   {false, "FREQUENCESAUVEGARDE"}),
      Modificateur(2, "RepertoireSauvegarde", &TParametresCPSauvegarde::SetRepertoireSauvegarde,
                   {false, "REPERTOIRESAUVEGARDE"}),
      Modificateur(3, "CompteurDerniereSauvegarde",
                   &TParametresCPSauvegarde::SetCompteurDerniereSauvegarde,
                   {false, "COMPTEURDERNIERESAUVEGARDE"}),
      Modificateur(4, "DateDerniereSauvegarde", &TParametresCPSauvegarde::SetDateDerniereSauvegarde,
                   {false, "DATEDERNIERESAUVEGARDE"}),
  };
  return table;
}

// The number is an ordinary run-time value, so the compiler does not notice a setter that asks for
// another setting's entry.
const TModificateur<TParametresCPSauvegarde>& ModCPSauvegarde(int32_t ANumero) {
  return TParametresMrv::Trouver<TParametresCPSauvegarde>(ModificateursCPSauvegarde(), ANumero);
}

}  // namespace

// The empty braces are the selector: this setting is a single value, with no index to record.
void TParametresCPSauvegarde::SetSauvegardeActive(bool ASauvegardeActive) {
  Modifier(ModCPSauvegarde(0), {}, FSauvegardeActive, ASauvegardeActive);
}

void TParametresCPSauvegarde::SetFrequenceSauvegarde(int32_t AFrequenceSauvegarde) {
  Modifier(ModCPSauvegarde(1), {}, FFrequenceSauvegarde, AFrequenceSauvegarde);
}

void TParametresCPSauvegarde::SetRepertoireSauvegarde(const std::string& ARepertoireSauvegarde) {
  Modifier(ModCPSauvegarde(2), {}, FRepertoireSauvegarde, ARepertoireSauvegarde);
}

void TParametresCPSauvegarde::SetCompteurDerniereSauvegarde(int32_t ACompteurDerniereSauvegarde) {
  Modifier(ModCPSauvegarde(3), {}, FCompteurDerniereSauvegarde, ACompteurDerniereSauvegarde);
}

void TParametresCPSauvegarde::SetDateDerniereSauvegarde(TDateTime ADateDerniereSauvegarde) {
  Modifier(ModCPSauvegarde(4), {}, FDateDerniereSauvegarde, ADateDerniereSauvegarde);
}

void TParametresCPSauvegarde::AppliquerModification(int32_t AIndice,
                                                    const TDictionnaireParametres& AParametres) {
  Rejouer<TParametresCPSauvegarde>(*this, ModificateursCPSauvegarde(), AIndice, AParametres);
}

// No name or number goes with a field, so order and type are all that tells one from the next.
// FSousDossier is left out because the constructor supplies it.
void TParametresCPSauvegarde::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FSauvegardeActive);
  AFlux.Integer(FFrequenceSauvegarde);
  AFlux.Texte(FRepertoireSauvegarde);
  AFlux.Integer(FCompteurDerniereSauvegarde);
  AFlux.DateTime(FDateDerniereSauvegarde);
}

// Assigns the fields without going through Modifier, unlike the setters.
void TParametresCPSauvegarde::InitialiserValeursParDefaut() {
  FSauvegardeActive = true;
  FFrequenceSauvegarde = 24;
  // The folder depends on the final class: FSousDossier is "Sauvegardes" or
  // "SauvegardesMonoposte".
  FRepertoireSauvegarde = DossierParDefaut(*this, FSousDossier);
  FCompteurDerniereSauvegarde = 0;
  FDateDerniereSauvegarde = 0;
}

TParametresSauvegarde::TParametresSauvegarde() : TParametresCPSauvegarde("Sauvegardes") {}

TParametresSauvegardeMonoposte::TParametresSauvegardeMonoposte()
    : TParametresCPSauvegarde("SauvegardesMonoposte") {}

}  // namespace calvane
