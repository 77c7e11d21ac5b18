#include "schooldata/parametres/ParametresCPSauvegarde.h"

#include "schooldata/parametres/DossierParDefaut.h"

namespace calvane {

namespace {
using B = TParametresCPSauvegarde;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "SauvegardeActive", &B::SetSauvegardeActive, {false, "SAUVEGARDEACTIVE"}),
      Modificateur(1, "FrequenceSauvegarde", &B::SetFrequenceSauvegarde,
                   {false, "FREQUENCESAUVEGARDE"}),
      Modificateur(2, "RepertoireSauvegarde", &B::SetRepertoireSauvegarde,
                   {false, "REPERTOIRESAUVEGARDE"}),
      Modificateur(3, "CompteurDerniereSauvegarde", &B::SetCompteurDerniereSauvegarde,
                   {false, "COMPTEURDERNIERESAUVEGARDE"}),
      Modificateur(4, "DateDerniereSauvegarde", &B::SetDateDerniereSauvegarde,
                   {false, "DATEDERNIERESAUVEGARDE"}),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresCPSauvegarde::SetSauvegardeActive(bool ASauvegardeActive) {
  Modifier(Mod(0), {}, FSauvegardeActive, ASauvegardeActive);
}

void TParametresCPSauvegarde::SetFrequenceSauvegarde(int32_t AFrequenceSauvegarde) {
  Modifier(Mod(1), {}, FFrequenceSauvegarde, AFrequenceSauvegarde);
}

void TParametresCPSauvegarde::SetRepertoireSauvegarde(const std::string& ARepertoireSauvegarde) {
  Modifier(Mod(2), {}, FRepertoireSauvegarde, ARepertoireSauvegarde);
}

void TParametresCPSauvegarde::SetCompteurDerniereSauvegarde(int32_t ACompteurDerniereSauvegarde) {
  Modifier(Mod(3), {}, FCompteurDerniereSauvegarde, ACompteurDerniereSauvegarde);
}

void TParametresCPSauvegarde::SetDateDerniereSauvegarde(TDateTime ADateDerniereSauvegarde) {
  Modifier(Mod(4), {}, FDateDerniereSauvegarde, ADateDerniereSauvegarde);
}

void TParametresCPSauvegarde::AppliquerModification(int32_t AIndice,
                                                    const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresCPSauvegarde::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FSauvegardeActive);
  AFlux.Integer(FFrequenceSauvegarde);
  AFlux.Texte(FRepertoireSauvegarde);
  AFlux.Integer(FCompteurDerniereSauvegarde);
  AFlux.DateTime(FDateDerniereSauvegarde);
}

void TParametresCPSauvegarde::InitialiserValeursParDefaut() {
  FSauvegardeActive = true;
  FFrequenceSauvegarde = 24;
  FRepertoireSauvegarde = DossierParDefaut(*this, FSousDossier);
  FCompteurDerniereSauvegarde = 0;
  FDateDerniereSauvegarde = 0;
}

TParametresSauvegarde::TParametresSauvegarde() : TParametresCPSauvegarde("Sauvegardes") {}

TParametresSauvegardeMonoposte::TParametresSauvegardeMonoposte()
    : TParametresCPSauvegarde("SauvegardesMonoposte") {}

}  // namespace calvane
