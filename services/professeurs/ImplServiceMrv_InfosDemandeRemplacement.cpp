/*
 * Keeps the rows that ask a teacher to take over a cancelled course, with their creation, change
 * and deletion in one table that the local helper Demandes fetches from the service's base. The
 * array methods run the single-row ones for each number they receive, so a rule added to a
 * single-row method holds for its array form too. DeclarerProxies tells the invocation layer which
 * parameters carry row numbers, and of which table, for calls made through the proxy.
 */
#include "services/professeurs/ImplServiceMrv_InfosDemandeRemplacement.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/courriers/TableMrv_LettreEnvoyee.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiInfosDemandeRemplacement& Demandes(TBaseXi& ABase) {
  return TableDeBase<TXiInfosDemandeRemplacement>(ABase);
}

}  // namespace

void TServiceInfosDemandeRemplacement::Creer(uint32_t ANumeroAnnulation,
                                             uint32_t ASemaineRemplacement,
                                             uint32_t ANumeroProfesseur, bool AEstProfesseurExclu,
                                             uint32_t ANumeroLettreEnvoyee, uint32_t& ANumeroCree) {
  // Starting from NouvelArticle leaves any field not set below at the table's own initial value.
  // The row does not exist until Creer is called on the table.
  TypeInfosDemandeRemplacement demande = Demandes(Base()).NouvelArticle();
  demande.NumeroAnnulation = ANumeroAnnulation;
  demande.SemaineRemplacement = ASemaineRemplacement;
  demande.NumeroProfesseur = ANumeroProfesseur;
  demande.EstProfesseurExclu = AEstProfesseurExclu;
  demande.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
  ANumeroCree = Demandes(Base()).Creer(demande);
}

void TServiceInfosDemandeRemplacement::CreerSurModele(
    TypeInfosDemandeRemplacement& AInfosDemandeRemplacement, uint32_t& ANumeroCree) {
  ANumeroCree = Demandes(Base()).Creer(AInfosDemandeRemplacement);
}

void TServiceInfosDemandeRemplacement::ModifierSurModele(
    uint32_t ANumeroInfosDemandeRemplacement,
    TypeInfosDemandeRemplacement& AInfosDemandeRemplacement) {
  // The number is the row to overwrite and the record gives its new content; both reach the shared
  // helper, so no check is made here.
  ModifierArticleService(*this, Demandes(Base()), ANumeroInfosDemandeRemplacement,
                         AInfosDemandeRemplacement, false);
}

void TServiceInfosDemandeRemplacement::ModifierSinonCreerSurModele(
    uint32_t ANumeroInfosDemandeRemplacement,
    TypeInfosDemandeRemplacement& AInfosDemandeRemplacement,
    uint32_t& ANumeroInfosDemandeRemplacementCree) {
  // Both 0 and the number of a row that is gone lead to creation. With row 12 present, passing 12
  // changes it and gives 12 back; once 12 is deleted, the same call makes a new row and gives back
  // that row's number, which the caller must use from then on.
  if (ANumeroInfosDemandeRemplacement != 0 &&
      Demandes(Base()).ArticleExiste(ANumeroInfosDemandeRemplacement)) {
    ModifierSurModele(ANumeroInfosDemandeRemplacement, AInfosDemandeRemplacement);
    ANumeroInfosDemandeRemplacementCree = ANumeroInfosDemandeRemplacement;
    return;
  }
  CreerSurModele(AInfosDemandeRemplacement, ANumeroInfosDemandeRemplacementCree);
}

void TServiceInfosDemandeRemplacement::ModifierEstProfesseurExclu(
    uint32_t ANumeroInfosDemandeRemplacement, bool AEstProfesseurExclu) {
  // The helper gets the change as a callback on the row's record, so the other fields stay as they
  // are.
  ModifierChampService(
      *this, Demandes(Base()), ANumeroInfosDemandeRemplacement,
      [&](TypeInfosDemandeRemplacement& ADemande) {
        ADemande.EstProfesseurExclu = AEstProfesseurExclu;
      },
      true);
}

void TServiceInfosDemandeRemplacement::ModifierLettreEnvoyee(
    uint32_t ANumeroInfosDemandeRemplacement, uint32_t ANumeroLettreEnvoyee) {
  ModifierChampService(
      *this, Demandes(Base()), ANumeroInfosDemandeRemplacement,
      [&](TypeInfosDemandeRemplacement& ADemande) {
        ADemande.NumeroLettreEnvoyee = ANumeroLettreEnvoyee;
      },
      true);
}

TRef<IResultat> TServiceInfosDemandeRemplacement::ModifierLettreEnvoyeeTableau(
    const std::vector<uint32_t>& ATableauInfosDemandesRemplacement, uint32_t ANumeroLettreEnvoyee,
    TypeOptionOperationTableau AOption) {
  // The table passed is the one the numbers belong to. AOption settles what an error on one number
  // does to the rest.
  return ModifierTableauService(
      ATableauInfosDemandesRemplacement, AOption, Demandes(Base()),
      [&](uint32_t ADemande) { ModifierLettreEnvoyee(ADemande, ANumeroLettreEnvoyee); });
}

void TServiceInfosDemandeRemplacement::Supprimer(uint32_t ANumeroInfosDemandeRemplacement) {
  // The check must come before the deletion: the table's own Supprimer is called straight after
  // it, with nothing else in between.
  VerifierArticleSupprimable(*this, Demandes(Base()), ANumeroInfosDemandeRemplacement);
  Demandes(Base()).Supprimer(ANumeroInfosDemandeRemplacement);
}

TRef<IResultat> TServiceInfosDemandeRemplacement::SupprimerTableau(
    const std::vector<uint32_t>& ATableauInfosDemandesRemplacement,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauInfosDemandesRemplacement, AOption, Demandes(Base()),
                                 [&](uint32_t ADemande) { Supprimer(ADemande); });
}

void TServiceInfosDemandeRemplacement::DeclarerProxies() {
  // Built by the lambda on the first call and then shared by every instance of the service. The
  // third word of an entry must match a key of the table map given to DeclarerNumerosArticles
  // below. ASemaineRemplacement has no entry, being a week and not a row number.
  static const std::vector<TNumeroArticleParametre> numeros = [] {
    std::vector<TNumeroArticleParametre> liste = {
        {"Creer", "ANumeroAnnulation", "Annulation"},
        {"Creer", "ANumeroProfesseur", "Professeur"},
        {"Creer", "ANumeroLettreEnvoyee", "Lettre"},
        {"Creer", "ANumeroCree", "Demande"},
        {"CreerSurModele", "ANumeroCree", "Demande"},
        {"ModifierSinonCreerSurModele", "ANumeroInfosDemandeRemplacementCree", "Demande"},
        {"ModifierLettreEnvoyee", "ANumeroLettreEnvoyee", "Lettre"},
        {"ModifierLettreEnvoyeeTableau", "ANumeroLettreEnvoyee", "Lettre"},
        {"ModifierLettreEnvoyeeTableau", "ATableauInfosDemandesRemplacement.Elements", "Demande"},
        {"SupprimerTableau", "ATableauInfosDemandesRemplacement.Elements", "Demande"}};
    // These five methods name their row by the same parameter, so their entries are added in a
    // loop. A new method with that parameter needs its name here.
    for (const char* methode : {"ModifierSurModele", "ModifierSinonCreerSurModele",
                                "ModifierEstProfesseurExclu", "ModifierLettreEnvoyee", "Supprimer"})
      liste.push_back({methode, "ANumeroInfosDemandeRemplacement", "Demande"});
    return liste;
  }();
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInfosDemandeRemplacement>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"Demande", &Demandes(base)},
                           {"Professeur", &TableDeBase<TXiProfesseur>(base)},
                           {"Annulation", &TableDeBase<TXiAnnulationCours>(base)},
                           {"Lettre", &TableDeBase<TXiLettreEnvoyee>(base)}});
  // Here the parameter is a whole record and not a number, so it is declared apart, with the table
  // whose layout it follows.
  for (const char* methode : {"CreerSurModele", "ModifierSurModele", "ModifierSinonCreerSurModele"})
    DeclarerArticleService(description, methode, "AInfosDemandeRemplacement", RuzBase(),
                           &Demandes(base));
}

}  // namespace calvane
