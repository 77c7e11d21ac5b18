#include "services/profils/ImplServiceMrv_AutorisationPersonnel.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/personnels/ServicePersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/profils/DroitsAutorisationPersonnel.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

void ChangerPiliers(personnel::TypeAutorisationCompetencePersonnel& ACompetence, bool AValeur) {
  for (bool* pilier :
       {&ACompetence.AccesPilier1, &ACompetence.AccesPilier2, &ACompetence.AccesPilier3,
        &ACompetence.AccesPilier4, &ACompetence.AccesPilier5, &ACompetence.AccesPilier6,
        &ACompetence.AccesPilier7, &ACompetence.AccesPilierPerso})
    *pilier = AValeur;
}

TXiAutorisationPersonnel& TServiceAutorisationPersonnel::Profils() const {
  return TableDeBase<TXiAutorisationPersonnel>(Base());
}

void TServiceAutorisationPersonnel::ModifierRubrique(
    uint32_t ANumero, TypeModeConnectionPersonnel AMode,
    const std::function<void(personnel::TypeRubriqueAutorisation&)>& AChangement) {
  ModifierChampService(*this, Profils(), ANumero, [&](TypeAutorisationPersonnel& AProfil) {
    AChangement(AProfil.Autorisations.at(AMode));
  });
}

void TServiceAutorisationPersonnel::CreerSurModele(
    TypeAutorisationPersonnel& AAutorisationPersonnel, uint32_t& ANumeroCree) {
  ANumeroCree = Profils().Creer(AAutorisationPersonnel);
}

void TServiceAutorisationPersonnel::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TypeAutorisationPersonnel profil = Profils().NouvelArticle();
  profil.Libelle = ALibelle;
  ANumeroCree = Profils().Creer(profil);
}

void TServiceAutorisationPersonnel::Modifier(uint32_t ANumeroAutorisationPersonnel,
                                             TypeAutorisationPersonnel& AAutorisationPersonnel) {
  ModifierArticleService(*this, Profils(), ANumeroAutorisationPersonnel, AAutorisationPersonnel,
                         false);
}

void TServiceAutorisationPersonnel::ModifierLibelle(uint32_t ANumeroAutorisationPersonnel,
                                                    const std::string& ALibelle) {
  ModifierChampService(
      *this, Profils(), ANumeroAutorisationPersonnel,
      [&](TypeAutorisationPersonnel& AProfil) { AProfil.Libelle = ALibelle; }, true);
}

void TServiceAutorisationPersonnel::ModifierOptionsDeconnexionAutomatique(
    uint32_t ANumeroAutorisationPersonnel, bool AActive, uint32_t ADelai) {
  ModifierChampService(*this, Profils(), ANumeroAutorisationPersonnel,
                       [&](TypeAutorisationPersonnel& AProfil) {
                         AProfil.DeconnexionAuto = AActive;
                         AProfil.DelaiDeconnexion = ADelai;
                       });
}

TRef<IResultat> TServiceAutorisationPersonnel::ModifierOptionsDeconnexionAutomatiqueTableau(
    const std::vector<uint32_t>& ATableauAutorisationPersonnel, bool ADeconnexionAuto,
    uint32_t ADelaiDeconnexion, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauAutorisationPersonnel, AOption, Profils(), [&](uint32_t ANumero) {
        ModifierOptionsDeconnexionAutomatique(ANumero, ADeconnexionAuto, ADelaiDeconnexion);
      });
}

void TServiceAutorisationPersonnel::ModifierSaisieAutorisee(
    uint32_t ANumeroAutorisationPersonnel, TypeModeConnectionPersonnel AModeConnection,
    bool ASaisieAutorisee) {
  ModifierChampService(*this, Profils(), ANumeroAutorisationPersonnel,
                       [&](TypeAutorisationPersonnel& AProfil) {
                         if (!ASaisieAutorisee) {
                           AProfil.Autorisations.at(AModeConnection) = {};
                           return;
                         }
                         AProfil.Autorisations.at(AModeConnection).SaisieAutorisee = true;
                         TXiAutorisationPersonnel::InitialiserRubriqueParDefaut(
                             AProfil.Autorisations, AModeConnection);
                       });
}

#define CALVANE_PP_DEFINIR_DROIT_AUTORISATION_PERSONNEL(Operation, Regle)                    \
  void TServiceAutorisationPersonnel::Operation(uint32_t ANumeroAutorisationPersonnel,       \
                                                TypeModeConnectionPersonnel AModeConnection, \
                                                bool AValeur) {                              \
    ModifierRubrique(ANumeroAutorisationPersonnel, AModeConnection,                          \
                     [&](personnel::TypeRubriqueAutorisation& ARubrique) { Regle });         \
  }
CALVANE_DROITS_AUTORISATION_PERSONNEL(CALVANE_PP_DEFINIR_DROIT_AUTORISATION_PERSONNEL)
#undef CALVANE_PP_DEFINIR_DROIT_AUTORISATION_PERSONNEL

void TServiceAutorisationPersonnel::Supprimer(uint32_t ANumeroAutorisationPersonnel) {
  SupprimerArticleService(*this, Profils(), ANumeroAutorisationPersonnel, [&] {
    auto* personnels = TableDeBaseSiPresente<TXiPersonnel>(Base());
    if (!personnels) return;
    const uint32_t preset = Profils().ProfilDOrigine(OCAPe_Pre_Profil1);
    const TRef<IServicePersonnel> service = ServiceDeBase<IServicePersonnel>(&Base());
    for (const uint32_t numero : personnels->ListeNumeros()) {
      if (!personnels->ArticleExiste(numero) ||
          personnels->Donnees(numero).NumeroAutorisation != ANumeroAutorisationPersonnel)
        continue;
      // Through the staff service, whose refusal undoes the whole deletion; a base without it
      // takes the preset profile on the row alike.
      if (service) {
        service->ModifierAutorisation(numero, preset);
      } else {
        TypePersonnel personnel = personnels->Donnees(numero);
        personnel.NumeroAutorisation = preset;
        personnels->Modifier(numero, personnel);
      }
    }
  });
}

TRef<IResultat> TServiceAutorisationPersonnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAutorisationsPersonnel,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauAutorisationsPersonnel, AOption, Profils(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

#define CALVANE_PP_NOM_DROIT(Operation, Regle) #Operation,

void TServiceAutorisationPersonnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAutorisationPersonnel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), &Profils());
  for (const char* methode :
       {"Modifier", "ModifierLibelle", "ModifierOptionsDeconnexionAutomatique",
        "ModifierSaisieAutorisee",
        CALVANE_DROITS_AUTORISATION_PERSONNEL(CALVANE_PP_NOM_DROIT) "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroAutorisationPersonnel", RuzBase(),
                                 &Profils());
  DeclarerNumeroArticleService(description, "ModifierOptionsDeconnexionAutomatiqueTableau",
                               "ATableauAutorisationPersonnel.Elements", RuzBase(), &Profils());
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauAutorisationsPersonnel.Elements", RuzBase(), &Profils());
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "AAutorisationPersonnel", RuzBase(), &Profils());
}

#undef CALVANE_PP_NOM_DROIT

}  // namespace calvane
