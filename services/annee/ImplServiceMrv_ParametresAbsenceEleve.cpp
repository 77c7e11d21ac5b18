#include "services/annee/ImplServiceMrv_ParametresAbsenceEleve.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "storage/tables/profils/ServiceAutorisationProfesseur.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

constexpr uint32_t kFinAbsenceOuverte = 0xFFFFFFFF;

}  // namespace

void TServiceParametresAbsenceEleve::DeclarerProxies() {
  RecenserInterface<IServiceParametresAbsence>(false, 10);
}

TParametresAbsenceEleve& TServiceParametresAbsenceEleve::Bloc() const {
  return ParametresDeBase<TParametresAbsenceEleve>(Base());
}

void TServiceParametresAbsenceEleve::ModifierDemiJourneeBruteBulletin(
    bool ADemiJourneeBruteBulletin, bool AAvecAbsPersonnalise) {
  EnTransaction([&]() -> TRef<IResultat> {
    if (Bloc().GetDemiJourneeBruteBulletin() != ADemiJourneeBruteBulletin)
      ServiceListeCliente<IServiceAbsenceEleve>(Base())->RecalculerDJBulletinDesAbsences(
          ADemiJourneeBruteBulletin, AAvecAbsPersonnalise, OOT_AnnulerSiErreur);
    Bloc().SetDemiJourneeBruteBulletin(ADemiJourneeBruteBulletin);
    return {};
  });
}

void TServiceParametresAbsenceEleve::ModifierReglementAbsenceAuto(bool AReglementAbsenceAuto) {
  Bloc().SetReglementAbsenceAuto(AReglementAbsenceAuto);
}

void TServiceParametresAbsenceEleve::ModifierPriseEnCompteCoursCalculDansDJ(
    bool APriseEnCompteCoursCalculDansDJ, bool AModifierExistant, bool AAvecAbsPersonnalise) {
  EnTransaction([&]() -> TRef<IResultat> {
    if (Bloc().GetPriseEnCompteCoursCalculDansDJ() == APriseEnCompteCoursCalculDansDJ) return {};
    Bloc().SetPriseEnCompteCoursCalculDansDJ(APriseEnCompteCoursCalculDansDJ);
    if (AModifierExistant)
      ServiceListeCliente<IServiceAbsenceEleve>(Base())->RecalculerDJBulletinDesAbsences(
          Bloc().GetDemiJourneeBruteBulletin(), AAvecAbsPersonnalise, OOT_AnnulerSiErreur);
    return {};
  });
}

void TServiceParametresAbsenceEleve::ModifierSaisieAbsOuverteAutorisee(
    bool ASaisieAbsOuverteAutorisee) {
  Bloc().SetSaisieAbsOuverteAutorisee(ASaisieAbsOuverteAutorisee);
  if (auto* profils = TableDeBaseSiPresente<TXiAutorisationProfesseur>(Base())) {
    const TRef<IServiceAutorisationProfesseur> service =
        ServiceDeBase<IServiceAutorisationProfesseur>(&Base());
    for (const uint32_t numero : profils->ListeNumeros()) {
      if (!profils->ArticleExiste(numero)) continue;
      TypeAutorisationProfesseur profil = profils->Donnees(numero);
      profil.AutModeEnseignant.AutAbsence.SaisieAbsenceOuverte = ASaisieAbsOuverteAutorisee;
      profil.AutInternet.AutAbsence.SaisieAbsenceOuverte = ASaisieAbsOuverteAutorisee;
      // The profile service replaces the row as it stands; a base without one takes it alike.
      if (service)
        service->ModifierSurModele(numero, profil);
      else
        profils->Modifier(numero, profil);
    }
  }
  if (ASaisieAbsOuverteAutorisee) return;
  auto* absences = TableDeBaseSiPresente<TXiAbsenceEleve>(Base());
  if (!absences) return;
  const TRef<IServiceAbsenceEleve> service = ServiceListeCliente<IServiceAbsenceEleve>(Base());
  for (const uint32_t numero : absences->ListeNumeros())
    if (absences->ArticleExiste(numero) && absences->Donnees(numero).PlaceFin == kFinAbsenceOuverte)
      service->Fermer(numero, 0);
}

void TServiceParametresAbsenceEleve::ModifierDureeRetardDefaut(uint32_t ADureeRetardDefaut) {
  Bloc().SetDureeRetardDefaut(ADureeRetardDefaut);
}

void TServiceParametresAbsenceEleve::ModifierAutorisationProfASupprimerAbsenceVS(bool AAutoriser) {
  Bloc().SetAutorisationProfASupprimerAbsenceVS(AAutoriser);
}

void TServiceParametresAbsenceEleve::ModifierSaisieAbsDElevesEnStageAutorise(bool AValeur) {
  Bloc().SetSaisieAbsDElevesEnStageAutorise(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(
    bool AValeur) {
  Bloc().SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierConvocationAutomatiqueSurAbsence(bool AValeur) {
  Bloc().SetConvocationAutomatiqueSurAbsence(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierConvocationDossierVieScolaire(bool AValeur) {
  Bloc().SetConvocationDossierVieScolaire(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierMesureAbsenteismeSelonNonJustifie(bool AValeur) {
  Bloc().SetMesureAbsenteismeSelonNonJustifie(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierSeuilDJAlerteFamille(int32_t AValeur) {
  Bloc().SetSeuilAlerteFamille(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierSeuilDJAlerteAcademie(int32_t AValeur) {
  Bloc().SetSeuilAlerteAcademie(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierReglerAdminAbsDElevesSortis(bool AValeur) {
  Bloc().SetReglerAdminAbsDElevesSortis(AValeur);
}

void TServiceParametresAbsenceEleve::ModifierDureeAlerteMemo(int32_t AValeur) {
  Bloc().SetDureeDAlerteMemoEleve(AValeur);
}

}  // namespace calvane
