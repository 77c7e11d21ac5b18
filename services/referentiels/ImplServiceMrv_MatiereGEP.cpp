/*
 * Edits, moves and deletes rows of the national subject table, together with the rows of other
 * tables that point at them. Single-field setters go straight to the table through a shared
 * helper, while moves and deletions run in a transaction and call other services for the dependent
 * rows. The transfer between establishments and the array deletion both come back to the
 * one-subject methods here, so a rule added to those also holds for the bulk calls.
 * DeclarerProxies describes the same methods to the invocation layer by name.
 */
#include "services/referentiels/ImplServiceMrv_MatiereGEP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEFGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/gep/ServiceServiceGEP.h"
#include "services/relations/ServiceMrv_RelationMatiereMEFGEP.h"
#include "services/responsables/ServiceMrv_RelationMatiereEleveGEP.h"
#include "services/responsables/TransfertMatieresGEP.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/matieres/ServiceRelationMatiereMatiereGEP.h"

namespace calvane {

namespace {

TXiMatiereGEP& MatieresNationales(TBaseXi& ABase) {
  return TableDeBase<TXiMatiereGEP>(ABase);
}

}  // namespace

void TServiceMatiereGEP::CreerSurModele(TypeMatiereGEP& AMatiereGEP, uint32_t& ANumeroCree) {
  ANumeroCree = MatieresNationales(Base()).Creer(AMatiereGEP);
}

// Generates one setter per field, each handing ModifierChampService a lambda that changes a single
// member of the row. Parametre serves both as the argument's name and as the value assigned, and
// Champ must be a member of TypeMatiereGEP. A field that affects other tables does not fit this
// form, which is why the establishment has its own method below.
#define CALVANE_SETTER_MATIERE_GEP(Nom, Type, Parametre, Champ)                          \
  void TServiceMatiereGEP::Nom(uint32_t ANumeroMatiereGEP, Type Parametre) {             \
    ModifierChampService(*this, MatieresNationales(Base()), ANumeroMatiereGEP,           \
                         [&](TypeMatiereGEP& AMatiere) { AMatiere.Champ = Parametre; }); \
  }
CALVANE_SETTER_MATIERE_GEP(ModifierMatricule, const std::string&, AMatricule, Matricule)
CALVANE_SETTER_MATIERE_GEP(ModifierCode, const std::string&, ACode, Code)
CALVANE_SETTER_MATIERE_GEP(ModifierLibelle, const std::string&, ALibelle, Libelle)
CALVANE_SETTER_MATIERE_GEP(ModifierLibelleLong, const std::string&, ALibelleLong, LibelleLong)
CALVANE_SETTER_MATIERE_GEP(ModifierETP, bool, AETP, ETP)
CALVANE_SETTER_MATIERE_GEP(ModifierTraite, bool, ATraite, Traite)
#undef CALVANE_SETTER_MATIERE_GEP

void TServiceMatiereGEP::ModifierEtablissementBase(uint32_t ANumeroMatiereGEP,
                                                   uint32_t ANumeroEtablissementBase) {
  TBaseXi& base = Base();
  // Runs before the transaction opens, ahead of any link being dropped.
  TableDeBase<TXiEtablissementBase>(base).VerifierArticleExiste(ANumeroEtablissementBase, false);
  EnTransaction([&]() -> TRef<IResultat> {
    TypeMatiereGEP matiere;
    MatieresNationales(base).LireArticle(ANumeroMatiereGEP, matiere);
    // An unchanged establishment ends here: going on, the search below could match the subject's
    // own links and take them for duplicates.
    if (matiere.NumeroEtablissementBase == ANumeroEtablissementBase) return {};
    // A school subject keeps one national subject per establishment.
    auto& liens = TableDeBase<TXiRelationMatiereMatiereGEP>(base);
    // Example: school subject 7 is linked to national subjects 12 in establishment 1 and 30 in
    // establishment 2. Moving 12 to establishment 2 finds 30 already there for subject 7, so the
    // link 7-12 is listed and the link 7-30 stays.
    std::vector<uint32_t> doublons;
    for (const uint32_t lien : liens.RelationsDeMatiereGEP(ANumeroMatiereGEP))
      if (liens.MatiereGEPDEtablissement(liens.Donnees(lien).NumeroMatiere,
                                         ANumeroEtablissementBase) != 0)
        doublons.push_back(lien);
    // The links go while the subject still has its old establishment; once it is moved, the search
    // by target establishment could no longer tell the moved subject from one that was there
    // before. Collecting first also keeps the link table unchanged during the walk.
    SupprimerEnTableau<IServiceRelationMatiereMatiereGEP>(*this, doublons);
    matiere.NumeroEtablissementBase = ANumeroEtablissementBase;
    MatieresNationales(base).Modifier(ANumeroMatiereGEP, matiere);
    return {};
  });
}

void TServiceMatiereGEP::TransfererDEtablissementsVersEtablissement(
    uint32_t ANumeroEtablissementDest, const std::vector<uint32_t>& ATableauEtablissements) {
  // The shared routine chooses what happens to each subject and gets two actions from here: move
  // one subject, with the duplicate handling above, or delete a list of them. That deletion passes
  // true, so links to school subjects are deleted and not merely dereferenced, and asks to
  // continue after an error.
  TransfererMatieresGEPVersEtablissement(
      *this, ANumeroEtablissementDest, ATableauEtablissements,
      [&](uint32_t AMatiere, uint32_t AEtablissement) {
        ModifierEtablissementBase(AMatiere, AEtablissement);
      },
      [&](const std::vector<uint32_t>& AMatieres) {
        return SupprimerTableau(AMatieres, true, OOT_ContinuerSiErreur);
      });
}

void TServiceMatiereGEP::Supprimer(uint32_t ANumeroMatiereGEP, bool ADeleteRelationGEP) {
  TBaseXi& base = Base();
  MatieresNationales(base).VerifierArticleExiste(ANumeroMatiereGEP, false);
  // Dependent rows are handled first and the subject's own row last, so that nothing still refers
  // to the number when the row goes.
  EnTransaction([&]() -> TRef<IResultat> {
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationMatiereMatiereGEP>(base).RelationsDeMatiereGEP(ANumeroMatiereGEP);
    if (!liens.empty()) {
      const TRef<IServiceRelationMatiereMatiereGEP> service =
          ServiceDe<IServiceRelationMatiereMatiereGEP>(*this);
      // ADeleteRelationGEP matters for the school subject links alone: true deletes the link rows,
      // false calls DeferencerGEPTableau on the same rows. The pupil, curriculum and service rows
      // below are deleted in both cases.
      if (ADeleteRelationGEP) {
        service->SupprimerTableau(liens, OOT_AnnulerSiErreur);
      } else {
        service->DeferencerGEPTableau(liens, OOT_AnnulerSiErreur);
      }
    }
    SupprimerEnTableau<IServiceRelationMatiereEleveGEP>(
        *this,
        LignesDuChamp<TXiRelationMatiereEleveGEP, &TypeRelationMatiereEleveGEP::NumeroMatiereGEP>(
            base, ANumeroMatiereGEP));
    SupprimerEnTableau<IServiceRelationMatiereMEFGEP>(
        *this,
        LignesDuChamp<TXiRelationMatiereMEFGEP, &TypeRelationMatiereMEFGEP::NumeroMatiereGEP>(
            base, ANumeroMatiereGEP));
    // In TypeServiceGEP the field NumeroMatiere is compared with the national subject's number,
    // although its name lacks the GEP suffix used by the two fields above.
    SupprimerEnTableau<IServiceServiceGEP>(
        *this,
        LignesDuChamp<TXiServiceGEP, &TypeServiceGEP::NumeroMatiere>(base, ANumeroMatiereGEP));
    MatieresNationales(base).Supprimer(ANumeroMatiereGEP);
    return {};
  });
}

TRef<IResultat> TServiceMatiereGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauMatieresGEP, bool ADeleteRelationGEP,
    TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer and gets the whole cascade with the same flag; AOption
  // governs what the helper does on a failure.
  return SupprimerTableauService(
      ATableauMatieresGEP, AOption, MatieresNationales(Base()),
      [&](uint32_t AMatiere) { Supprimer(AMatiere, ADeleteRelationGEP); });
}

void TServiceMatiereGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceMatiereGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // Each entry gives a method, one of its parameters and the table key its number belongs to; the
  // suffix .Elements points at the items of an array. These are plain strings, so the compiler
  // won't notice a renamed method or parameter.
  std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "MatiereGEP"},
      {"SupprimerTableau", "ATableauMatieresGEP.Elements", "MatiereGEP"},
      {"ModifierEtablissementBase", "ANumeroEtablissementBase", "EtablissementBase"},
      {"TransfererDEtablissementsVersEtablissement", "ANumeroEtablissementDest",
       "EtablissementBase"},
      {"TransfererDEtablissementsVersEtablissement", "ATableauEtablissements.Elements",
       "EtablissementBase"},
  };
  // These methods share one parameter name, so their entries are added in a loop.
  // ModifierEtablissementBase appears here as well as above because it takes two numbers, one from
  // each table.
  for (const char* methode :
       {"ModifierMatricule", "ModifierCode", "ModifierLibelle", "ModifierLibelleLong",
        "ModifierETP", "ModifierTraite", "ModifierEtablissementBase", "Supprimer"})
    numeros.push_back({methode, "ANumeroMatiereGEP", "MatiereGEP"});
  // The keys here must match the third string of the entries above.
  DeclarerNumerosArticles(description, numeros, RuzBase(),
                          {{"MatiereGEP", &MatieresNationales(Base())},
                           {"EtablissementBase", &TableDeBase<TXiEtablissementBase>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "AMatiereGEP", RuzBase(),
                         &MatieresNationales(Base()));
}

}  // namespace calvane
