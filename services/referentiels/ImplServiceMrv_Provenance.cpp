/*
 * Creates provenances, changes their labels and code, and deletes them one by one or by array.
 * Ordinary writes go through a temporary TFormesProvenance that follows the descriptor. A deletion
 * first has to release the pupils and their GEP mirrors, which the step table describes for
 * SupprimerReferentiel. The array form calls the single deletion for its numbers, so these steps
 * apply there as well.
 */
#include "services/referentiels/ImplServiceMrv_Provenance.h"

#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "services/structure/MiroirsEleveGEP.h"
#include "services/referentiels/ReportVille.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesProvenance = TFormesStandardLien<TXiProvenance>;
using F = TypeFormeStandard;

// Both steps keep the rows they find and set their provenance to 0. With provenance 4 being
// deleted, a pupil and a mirror that name it both end with 0.
const TEtapeSuppression<TServiceProvenance> kEtapesSuppressionProvenance[] = {
    {[](TBaseXi& ABase, uint32_t AProvenance) {
       // The pupil table is taken by reference, with no branch for its absence, whereas the mirror
       // table in the next step is optional.
       return TableDeBase<TXiEleve>(ABase).ElevesDeProvenance(AProvenance);
     },
     [](const TServiceProvenance& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(ServiceDe<IServiceEleve>(AService)->ModifierProvenanceTableau(
           ALignes, 0, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t AProvenance) {
       auto* miroirs = TableDeBaseSiPresente<TXiEleveGEP>(ABase);
       // A base without the mirror table gives an empty list, so the step has no rows to change.
       return miroirs ? miroirs->ElevesGEPDeProvenance(AProvenance) : std::vector<uint32_t>{};
     },
     [](const TServiceProvenance& AService, const std::vector<uint32_t>& ALignes) {
       ModifierMiroirsEleveGEP(AService, ALignes,
                               [](TypeEleveGEP& AMiroir) { AMiroir.NumeroProvenance = 0; });
     }},
};

}  // namespace

const TDescripteurServiceLien& TServiceProvenance::DescripteurStatique() {
  // Built once, then shared. The entry for SupprimerTableau goes further than usual: after the
  // verb it sets true and TypeTransactionTableau::SiAnnulation, which ties the transaction to the
  // cancelling option. These values are placed by position, so a member cannot be skipped to reach
  // the last one.
  static const TDescripteurServiceLien descripteur{
      "TServiceProvenance",
      &IServiceProvenance::Table,
      &TableLien<TXiProvenance>,
      {{"CreerSurModele", F::CreationSurModele, "AProvenance"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"LibelleLong"}},
       {"ModifierLibelleLong",
        F::ModificationChamp,
        "ANumeroProvenance",
        {},
        TypeTestArticle::Aucun,
        {"LibelleLong"}},
       {"ModifierLibelleCourt",
        F::ModificationChamp,
        "ANumeroProvenance",
        {},
        TypeTestArticle::Aucun,
        {"LibelleCourt"}},
       {"ModifierCodeSconet",
        F::ModificationChamp,
        "ANumeroProvenance",
        {},
        TypeTestArticle::Aucun,
        {"CodeSconet"}},
       {"Supprimer", F::Propre, "ANumeroProvenance", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauProvenances",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        true,
        TypeTransactionTableau::SiAnnulation}}};
  return descripteur;
}

void TServiceProvenance::CreerSurModele(TypeProvenance& AProvenance, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesProvenance(*this, Descripteur()).CreerSurModele(AProvenance);
}

void TServiceProvenance::Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) {
  // Only the long label is given at creation; the short label and the code are set afterwards by
  // their own methods, or at once through CreerSurModele.
  ANumeroCree = TFormesProvenance(*this, Descripteur()).Creer("Creer", ALibelleLong);
}

void TServiceProvenance::ModifierLibelleLong(uint32_t ANumeroProvenance,
                                             const std::string& ALibelleLong) {
  // "ModifierLibelleLong" must match the descriptor entry, which names the field that receives the
  // value.
  TFormesProvenance(*this, Descripteur())
      .ModifierChamp("ModifierLibelleLong", ANumeroProvenance, ALibelleLong);
}

void TServiceProvenance::ModifierLibelleCourt(uint32_t ANumeroProvenance,
                                              const std::string& ALibelleCourt) {
  TFormesProvenance(*this, Descripteur())
      .ModifierChamp("ModifierLibelleCourt", ANumeroProvenance, ALibelleCourt);
}

void TServiceProvenance::ModifierCodeSconet(uint32_t ANumeroProvenance,
                                            const std::string& ACodeSconet) {
  TFormesProvenance(*this, Descripteur())
      .ModifierChamp("ModifierCodeSconet", ANumeroProvenance, ACodeSconet);
}

void TServiceProvenance::Supprimer(uint32_t ANumeroProvenance) {
  // The two steps travel with the call, so no caller has to release the pupils beforehand.
  SupprimerReferentiel<TServiceProvenance>(*this, TFormesProvenance(*this, Descripteur()).Table(),
                                           ANumeroProvenance, false, kEtapesSuppressionProvenance);
}

TRef<IResultat> TServiceProvenance::SupprimerTableau(
    const std::vector<uint32_t>& ATableauProvenances, TypeOptionOperationTableau AOption) {
  // The lambda captures this and is used during the call. It goes through Supprimer for each
  // number, so a pupil's reference is cleared even when the provenance goes as part of an array.
  // The outcome is in the returned result, not in an output parameter.
  return TFormesProvenance(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauProvenances, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
