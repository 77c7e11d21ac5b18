#include "schooldata/parametres/ParametresImpression.h"

namespace calvane {

namespace {
using B = TParametresImpression;

const std::vector<TModificateur<B>>& Modificateurs() {
  static const std::vector<TModificateur<B>> table = {
      Modificateur(0, "ImprimerMoyenneGenerale", &B::SetImprimerMoyenneGenerale),
      Modificateur(1, "AlarmeSurNombrePages", &B::SetAlarmeSurNombrePages),
      Modificateur(2, "SeuilAlarmeNombrePages", &B::SetSeuilAlarmeNombrePages),
      Modificateur(3, "OptionsImpressionServiceReleve", "Genre",
                   &B::SetOptionsImpressionServiceReleve),
      Modificateur(4, "ImprimerAnnotationServiceReleve", &B::SetImprimerAnnotationServiceReleve),
      Modificateur(5, "OptionsImpressionServiceBulletin", "Genre",
                   &B::SetOptionsImpressionServiceBulletin),
      Modificateur(6, "ImprimerAnnotationServiceBulletin",
                   &B::SetImprimerAnnotationServiceBulletin),
  };
  return table;
}

const TModificateur<B>& Mod(int32_t ANumero) {
  return TParametresMrv::Trouver<B>(Modificateurs(), ANumero);
}

}  // namespace

void TParametresImpression::SetImprimerMoyenneGenerale(bool AImprimerMoyenneGenerale) {
  Modifier(Mod(0), {}, FImprimerMoyenneGenerale, AImprimerMoyenneGenerale);
}

void TParametresImpression::SetAlarmeSurNombrePages(bool AAlarmeSurNombrePages) {
  Modifier(Mod(1), {}, FAlarmeSurNombrePages, AAlarmeSurNombrePages);
}

void TParametresImpression::SetSeuilAlarmeNombrePages(uint32_t ASeuilAlarmeNombrePages) {
  Modifier(Mod(2), {}, FSeuilAlarmeNombrePages, ASeuilAlarmeNombrePages);
}

void TParametresImpression::SetOptionsImpressionServiceReleve(
    int32_t AGenre, const TypeOptionsImpressionServiceReleve& AOptionsImpressionServiceReleve) {
  const std::array<int32_t, 1> selecteur{AGenre};
  Modifier(Mod(3), selecteur, ElementVerifie(FOptionsImpressionServiceReleve, AGenre),
           AOptionsImpressionServiceReleve);
}

void TParametresImpression::SetImprimerAnnotationServiceReleve(
    bool AImprimerAnnotationServiceReleve) {
  Modifier(Mod(4), {}, FImprimerAnnotationServiceReleve, AImprimerAnnotationServiceReleve);
}

void TParametresImpression::SetOptionsImpressionServiceBulletin(
    int32_t AGenre, const TypeOptionsImpressionServiceBulletin& AOptionsImpressionServiceBulletin) {
  const std::array<int32_t, 1> selecteur{AGenre};
  Modifier(Mod(5), selecteur, ElementVerifie(FOptionsImpressionServiceBulletin, AGenre),
           AOptionsImpressionServiceBulletin);
}

void TParametresImpression::SetImprimerAnnotationServiceBulletin(
    bool AImprimerAnnotationServiceBulletin) {
  Modifier(Mod(6), {}, FImprimerAnnotationServiceBulletin, AImprimerAnnotationServiceBulletin);
}

void TParametresImpression::InitialiserValeursParDefaut() {
  FImprimerMoyenneGenerale = true;
  FAlarmeSurNombrePages = false;
  FSeuilAlarmeNombrePages = 100;
  FOptionsImpressionServiceReleve = {kToutesOptionsReleve, kToutesOptionsReleve};
  FImprimerAnnotationServiceReleve = true;
  FOptionsImpressionServiceBulletin = {kToutesOptionsBulletin, kToutesOptionsBulletin};
  FImprimerAnnotationServiceBulletin = true;
}

void TParametresImpression::AppliquerModification(int32_t AIndice,
                                                  const TDictionnaireParametres& AParametres) {
  Rejouer<B>(*this, Modificateurs(), AIndice, AParametres);
}

void TParametresImpression::Champs(TFluxChamps& AFlux) {
  AFlux.Booleen(FImprimerMoyenneGenerale);
  AFlux.Booleen(FAlarmeSurNombrePages);
  AFlux.Cardinal(FSeuilAlarmeNombrePages);
  for (auto& element : FOptionsImpressionServiceReleve) AFlux.Ensemble(element);
  AFlux.Booleen(FImprimerAnnotationServiceReleve);
  for (auto& element : FOptionsImpressionServiceBulletin) AFlux.Ensemble(element);
  AFlux.Booleen(FImprimerAnnotationServiceBulletin);
}

}  // namespace calvane
