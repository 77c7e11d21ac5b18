#include "services/profils/ImplServiceMrv_AutorisationProfesseur.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/droits/ServicePrecisionDroit.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// The delay of a new or reset profile, in the unit of the idle-disconnection code.
constexpr uint32_t kDelaiDeconnexionParDefaut = 7200;

}  // namespace

TXiAutorisationProfesseur& TServiceAutorisationProfesseur::Profils() const {
  return TableDeBase<TXiAutorisationProfesseur>(Base());
}

void TServiceAutorisationProfesseur::CreerSurModele(
    TypeAutorisationProfesseur& AAutorisationProfesseur, uint32_t& ANumeroCree) {
  ANumeroCree = Profils().Creer(AAutorisationProfesseur);
}

void TServiceAutorisationProfesseur::ModifierSurModele(
    uint32_t ANumeroAutorisationProfesseur, TypeAutorisationProfesseur& AAutorisationProfesseur) {
  ModifierArticleService(*this, Profils(), ANumeroAutorisationProfesseur, AAutorisationProfesseur,
                         false);
}

void TServiceAutorisationProfesseur::ModifierLibelle(uint32_t ANumeroAutorisationProfesseur,
                                                     const std::string& ALibelle) {
  ModifierChampService(
      *this, Profils(), ANumeroAutorisationProfesseur,
      [&](TypeAutorisationProfesseur& AProfil) { AProfil.Libelle = ALibelle; }, true);
}

void TServiceAutorisationProfesseur::ModifierOptionsDeconnexionAutomatique(
    uint32_t ANumeroAutorisationProfesseur, bool AActive, uint32_t ADelai) {
  ModifierChampService(*this, Profils(), ANumeroAutorisationProfesseur,
                       [&](TypeAutorisationProfesseur& AProfil) {
                         AProfil.DeconnexionAuto = AActive;
                         AProfil.DelaiDeconnexion = ADelai;
                       });
}

TRef<IResultat> TServiceAutorisationProfesseur::ModifierOptionsDeconnexionAutomatiqueTableau(
    const std::vector<uint32_t>& ATableauAutorisationProfesseur, bool ADeconnexionAuto,
    uint32_t ADelaiDeconnexion, TypeOptionOperationTableau AOption) {
  return ModifierTableauService(
      ATableauAutorisationProfesseur, AOption, Profils(), [&](uint32_t ANumero) {
        ModifierOptionsDeconnexionAutomatique(ANumero, ADeconnexionAuto, ADelaiDeconnexion);
      });
}

void TServiceAutorisationProfesseur::ReInitialiserTout() {
  TXiAutorisationProfesseur& profils = Profils();
  for (const uint32_t numero : profils.ListeNumeros()) {
    if (!profils.ArticleExiste(numero)) continue;
    TypeAutorisationProfesseur profil = profils.Donnees(numero);
    TypeAutorisationProfesseur neuf;
    profils.InitialiserProfil(neuf);
    profil.AutDalvarin = neuf.AutDalvarin;
    profil.AutModeEnseignant = neuf.AutModeEnseignant;
    profil.AutInternet = neuf.AutInternet;
    profil.AutZav = neuf.AutZav;
    profil.AutZavActif = neuf.AutZavActif;
    profil.DeconnexionAuto = false;
    profil.DelaiDeconnexion = kDelaiDeconnexionParDefaut;
    profils.Modifier(numero, profil);
  }
}

void TServiceAutorisationProfesseur::Supprimer(uint32_t ANumeroAutorisationProfesseur) {
  SupprimerArticleService(*this, Profils(), ANumeroAutorisationProfesseur, [&] {
    if (auto* professeurs = TableDeBaseSiPresente<TXiProfesseur>(Base())) {
      const uint32_t preset = Profils().Profil1();
      const TRef<IServiceProfesseur> service = ServiceDeBase<IServiceProfesseur>(&Base());
      for (const uint32_t numero : professeurs->ListeNumeros()) {
        if (!professeurs->ArticleExiste(numero) ||
            professeurs->Donnees(numero).NumeroAutorisation != ANumeroAutorisationProfesseur)
          continue;
        // A base without the teacher service takes the new profile on the row alike.
        if (service) {
          service->ModifierAutorisation(numero, preset);
        } else {
          TypeProfesseur professeur = professeurs->Donnees(numero);
          professeur.NumeroAutorisation = preset;
          professeurs->Modifier(numero, professeur);
        }
      }
    }
    if (auto* precisions = TableDeBaseSiPresente<TXiPrecisionDroit>(Base())) {
      const std::vector<uint32_t> aSupprimer = precisions->PrecisionsDuBeneficiaire(
          ANumeroAutorisationProfesseur, GPDP_ProfilProfesseur);
      if (!aSupprimer.empty())
        ServiceDe<IServicePrecisionDroit>(*this)->SupprimerTableau(aSupprimer, OOT_AnnulerSiErreur);
    }
  });
}

TRef<IResultat> TServiceAutorisationProfesseur::SupprimerTableau(
    const std::vector<uint32_t>& ATableauAutorisationsProfesseur,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauAutorisationsProfesseur, AOption, Profils(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceAutorisationProfesseur::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAutorisationProfesseur>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumeroArticleService(description, "CreerSurModele", "ANumeroCree", RuzBase(), &Profils());
  for (const char* methode : {"ModifierSurModele", "ModifierLibelle",
                              "ModifierOptionsDeconnexionAutomatique", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroAutorisationProfesseur", RuzBase(),
                                 &Profils());
  DeclarerNumeroArticleService(description, "ModifierOptionsDeconnexionAutomatiqueTableau",
                               "ATableauAutorisationProfesseur.Elements", RuzBase(), &Profils());
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauAutorisationsProfesseur.Elements", RuzBase(), &Profils());
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AAutorisationProfesseur", RuzBase(), &Profils());
}

}  // namespace calvane
