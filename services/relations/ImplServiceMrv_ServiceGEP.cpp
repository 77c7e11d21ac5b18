/*
 * Maintains the GEP service rows: creation from a model, changes of single fields, and deletion by
 * row, by list or by establishment. The descriptor states each operation, and the methods run it
 * through the standard forms under the same name. Deletion has its own body because the links to
 * courses must go before the row. Deletion by establishment gathers the rows and passes them to
 * SupprimerTableau, which calls Supprimer for each, so the three share that order.
 */
#include "services/relations/ImplServiceMrv_ServiceGEP.h"

#include <algorithm>

#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/ServiceMrv_RelationCoursServiceGEP.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

using TFormesServiceGEP = TFormesStandardLien<TXiServiceGEP>;
using F = TypeFormeStandard;

// AZeroAccepte tells whether the reference may be emptied. The descriptor below allows it for the
// teacher and the discipline, but not for the subject or the establishment.
TOperationLien Reference(std::string_view ANom, std::string_view AParametre,
                         std::string_view AChamp, TFonctionTableLien ATable, bool AZeroAccepte) {
  return {ANom,
          F::ModificationChamp,
          "ANumeroServiceGEP",
          {{AParametre, AChamp, ATable, AZeroAccepte}},
          TypeTestArticle::Aucun,
          {AChamp}};
}

// The array entry accepts zero whatever the field, and leaves the decision to the single
// operation. ModifierMatiereGEPTableau with zero thus reaches ModifierMatiereGEP, whose own entry
// does not accept it.
TOperationLien Tableau(std::string_view ANom, std::string_view AUnitaire,
                       std::string_view AParametre, TFonctionTableLien ATable) {
  return {ANom,
          F::Tableau,
          "ATableauServicesGEP",
          {{AParametre, "", ATable, true, false}},
          TypeTestArticle::Aucun,
          {},
          AUnitaire,
          TypeVerbeTableau::Modification,
          false};
}

}  // namespace

// ModifierTraite and ModifierEtablissement have no array entry, which is why their methods are
// written out below and not produced by the macro.
const TDescripteurServiceLien& TServiceServiceGEP::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceServiceGEP",
      &IServiceServiceGEP::Table,
      &TableLien<TXiServiceGEP>,
      {{"CreerSurModele", F::CreationSurModele, "AServiceGEP"},
       Reference("ModifierMatiereGEP", "ANumeroMatiere", "NumeroMatiere", &TableLien<TXiMatiereGEP>,
                 false),
       Tableau("ModifierMatiereGEPTableau", "ModifierMatiereGEP", "ANumeroMatiere",
               &TableLien<TXiMatiereGEP>),
       Reference("ModifierProfesseurGEP", "ANumeroProfesseur", "NumeroProfesseur",
                 &TableLien<TXiProfesseurGEP>, true),
       Tableau("ModifierProfesseurGEPTableau", "ModifierProfesseurGEP", "ANumeroProfesseur",
               &TableLien<TXiProfesseurGEP>),
       Reference("ModifierDisciplineGEP", "ANumeroDiscipline", "NumeroDiscipline",
                 &TableLien<TXiDisciplineGEP>, true),
       Tableau("ModifierDisciplineGEPTableau", "ModifierDisciplineGEP", "ANumeroDiscipline",
               &TableLien<TXiDisciplineGEP>),
       {"ModifierTraite",
        F::ModificationChamp,
        "ANumeroServiceGEP",
        {},
        TypeTestArticle::Aucun,
        {"Traite"}},
       Reference("ModifierEtablissement", "ANumeroEtablissement", "NumeroEtablissement",
                 &TableLien<TXiEtablissementBase>, false),
       {"SupprimerAvecEtablissements",
        F::Propre,
        "",
        {{"ATableauEtablissements.Elements", "", &TableLien<TXiEtablissementBase>, false, false}}},
       {"Supprimer", F::Propre, "ANumeroServiceGEP", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauServicesGEP",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

void TServiceServiceGEP::CreerSurModele(TypeServiceGEP& AServiceGEP, uint32_t& ANumeroCree) {
  // AServiceGEP is a non-const reference, so the form can alter the caller's record.
  ANumeroCree = TFormesServiceGEP(*this, Descripteur()).CreerSurModele(AServiceGEP);
}

// Defines a single change and its array version from one name. #Nom turns that name into the
// string looked up in the descriptor, and the adjacent literals join: ModifierMatiereGEP gives
// "ModifierMatiereGEP" and "ModifierMatiereGEPTableau". A name used here therefore needs both
// entries in the descriptor, and its value must be a uint32_t.
#define CALVANE_SERVICE_GEP_CHAMP(Nom)                                                       \
  void TServiceServiceGEP::Nom(uint32_t ANumeroServiceGEP, uint32_t AValeur) {               \
    TFormesServiceGEP(*this, Descripteur()).ModifierChamp(#Nom, ANumeroServiceGEP, AValeur); \
  }                                                                                          \
  TRef<IResultat> TServiceServiceGEP::Nom##Tableau(                                          \
      const std::vector<uint32_t>& ATableauServicesGEP, uint32_t AValeur,                    \
      TypeOptionOperationTableau AOption) {                                                  \
    return TFormesServiceGEP(*this, Descripteur())                                           \
        .Tableau(#Nom "Tableau", ATableauServicesGEP, AOption,                               \
                 [&](uint32_t ANumero) { Nom(ANumero, AValeur); });                          \
  }
CALVANE_SERVICE_GEP_CHAMP(ModifierMatiereGEP)
CALVANE_SERVICE_GEP_CHAMP(ModifierProfesseurGEP)
CALVANE_SERVICE_GEP_CHAMP(ModifierDisciplineGEP)
#undef CALVANE_SERVICE_GEP_CHAMP

void TServiceServiceGEP::ModifierTraite(uint32_t ANumeroServiceGEP, bool ATraite) {
  TFormesServiceGEP(*this, Descripteur())
      .ModifierChamp("ModifierTraite", ANumeroServiceGEP, ATraite);
}

void TServiceServiceGEP::ModifierEtablissement(uint32_t ANumeroServiceGEP,
                                               uint32_t ANumeroEtablissement) {
  TFormesServiceGEP(*this, Descripteur())
      .ModifierChamp("ModifierEtablissement", ANumeroServiceGEP, ANumeroEtablissement);
}

// Deletes the rows of the given establishments. An empty list, or establishments without rows,
// ends quietly.
void TServiceServiceGEP::SupprimerAvecEtablissements(
    const std::vector<uint32_t>& ATableauEtablissements) {
  auto& services = TableDeBase<TXiServiceGEP>(Base());
  std::vector<uint32_t> lignes;
  // A row is kept once even if an establishment is listed twice, since deleting it a second time
  // would count as an error. Lists 8, 3 and 3, 5 give 8, 3, 5.
  for (const uint32_t etablissement : ATableauEtablissements)
    for (const uint32_t ligne : services.ServicesDEtablissement(etablissement))
      if (std::find(lignes.begin(), lignes.end(), ligne) == lignes.end()) lignes.push_back(ligne);
  if (lignes.empty()) return;
  // Makes the deletion order depend on the row numbers and not on the order of the establishments:
  // 8, 3, 5 becomes 3, 5, 8.
  std::sort(lignes.begin(), lignes.end());
  // A refused row does not stop the following ones; the failures are collected in the result and
  // turned into a single exception. This method returns nothing, so without that check the caller
  // would not learn of them.
  const TRef<IResultat> resultat = SupprimerTableau(lignes, OOT_ContinuerSiErreur);
  if (!ArticlesEnErreurDeResultat(resultat).empty())
    throw EEtapeRefusee("ServiceGEP non supprimé lors de transfert vers un autre établissement");
}

void TServiceServiceGEP::Supprimer(uint32_t ANumeroServiceGEP) {
  auto& services = TableDeBase<TXiServiceGEP>(Base());
  // Done before the transaction is opened, so an unknown number is refused without starting one.
  services.VerifierArticleExiste(ANumeroServiceGEP, false);
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationCoursServiceGEP>(Base()).RelationsDeServiceGEP(ANumeroServiceGEP);
    // The course links name this row, so they are deleted first, through their own service. The
    // list is a local copy taken beforehand, and an empty one skips the call.
    if (!liens.empty())
      ServiceDe<IServiceRelationCoursServiceGEP>(*this)->SupprimerTableau(liens,
                                                                          OOT_AnnulerSiErreur);
    services.Supprimer(ANumeroServiceGEP);
    return {};
  });
}

TRef<IResultat> TServiceServiceGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauServicesGEP, TypeOptionOperationTableau AOption) {
  // Each row passes through Supprimer and so enters its own EnTransaction, with its course links
  // removed along with it.
  return TFormesServiceGEP(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauServicesGEP, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
