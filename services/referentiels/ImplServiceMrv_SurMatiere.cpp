/*
 * Creates, renames and deletes super-subjects through the standard forms, driven by the
 * descriptor. Before a super-subject is removed, the teaching services attached to it are listed
 * and their reference is set to 0 one by one through their own service. Array deletion repeats the
 * single deletion, so the detachment takes place there too.
 */
#include "services/referentiels/ImplServiceMrv_SurMatiere.h"

#include "schooldata/notation/TableMrv_Service.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"
#include "storage/tables/notation/ServiceService.h"

namespace calvane {

namespace {

using TFormesSurMatiere = TFormesStandardLien<TXiSurMatiere>;
using F = TypeFormeStandard;

// The single step covers the teaching services. Its search uses TableDeBase, with no branch for a
// missing table, unlike the lookups of optional tables in other reference services.
const TEtapeSuppression<TServiceSurMatiere> kEtapesSuppressionSurMatiere[] = {
    {[](TBaseXi& ABase, uint32_t ASurMatiere) {
       return TableDeBase<TXiService>(ABase).ListerServicesDeSurMatiere(ASurMatiere);
     },
     [](const TServiceSurMatiere& AService, const std::vector<uint32_t>& ALignes) {
       // For super-subject 4 used by services 10 and 15, this makes the calls (10, 0) and (15, 0).
       // Going through the service, and not the table, leaves the change to the code that owns
       // those rows.
       const TRef<IServiceService> services = ServiceDe<IServiceService>(AService);
       for (uint32_t service : ALignes) services->ModifierSurMatiere(service, 0);
     }},
};

}  // namespace

// The text names here must equal those passed to the forms below: a method renamed on one side
// alone would no longer find its entry.
const TDescripteurServiceLien& TServiceSurMatiere::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceSurMatiere",
      &IServiceSurMatiere::Table,
      &TableLien<TXiSurMatiere>,
      {{"CreerSurModele", F::CreationSurModele, "ASurMatiere"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle"}},
       {"ModifierLibelle",
        F::ModificationChamp,
        "ANumeroSurMatiere",
        {},
        TypeTestArticle::Aucun,
        {"Libelle"}},
       {"Supprimer", F::Propre, "ANumeroSurMatiere", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauSurMatieres",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceSurMatiere::CreerSurModele(TypeSurMatiere& ASurMatiere, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSurMatiere(*this, Descripteur()).CreerSurModele(ASurMatiere);
}

// ALibelle supplies the one field listed for Creer in the descriptor, Libelle. A further field
// there needs a further argument here.
void TServiceSurMatiere::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSurMatiere(*this, Descripteur()).Creer("Creer", ALibelle);
}

void TServiceSurMatiere::ModifierLibelle(uint32_t ANumeroSurMatiere, const std::string& ALibelle) {
  TFormesSurMatiere(*this, Descripteur())
      .ModifierChamp("ModifierLibelle", ANumeroSurMatiere, ALibelle);
}

// The false matches the Existence test of the descriptor, so the deletable test is not the one
// declared for super-subjects.
void TServiceSurMatiere::Supprimer(uint32_t ANumeroSurMatiere) {
  SupprimerReferentiel<TServiceSurMatiere>(*this, TFormesSurMatiere(*this, Descripteur()).Table(),
                                           ANumeroSurMatiere, false, kEtapesSuppressionSurMatiere);
}

// Supprimer is called through this, so the lambda must not outlive the service; here it is used
// within the Tableau call.
TRef<IResultat> TServiceSurMatiere::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSurMatieres, TypeOptionOperationTableau AOption) {
  return TFormesSurMatiere(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauSurMatieres, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
