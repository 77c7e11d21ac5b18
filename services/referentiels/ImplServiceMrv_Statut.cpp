#include "services/referentiels/ImplServiceMrv_Statut.h"

#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/referentiels/ReportVille.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesStatut = TFormesStandardLien<TXiStatut>;
using F = TypeFormeStandard;

const TEtapeSuppression<TServiceStatut> kEtapesSuppressionStatut[] = {
    {[](TBaseXi& ABase, uint32_t AStatut) {
       return TableDeBase<TXiProfesseur>(ABase).ProfesseursParReference("NumeroStatut", AStatut);
     },
     [](const TServiceStatut& AService, const std::vector<uint32_t>& ALignes) {
       // The supplied tenured status, none when the base has lost it.
       const uint32_t definitif = TableDeBase<TXiStatut>(AService.Base()).StatutDefinitif();
       VerifierResultat(ServiceDe<IServiceProfesseur>(AService)->ModifierStatutTableau(
           ALignes, definitif, OOT_AnnulerSiErreur));
     }},
};

}  // namespace

const TDescripteurServiceLien& TServiceStatut::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceStatut",
      &IServiceStatut::Table,
      &TableLien<TXiStatut>,
      {{"CreerSurModele", F::CreationSurModele, "AStatut"},
       {"Creer",
        F::Creation,
        "",
        {},
        TypeTestArticle::Aucun,
        {"Libelle", "Statut", "OrigineCreation"}},
       {"ModifierLibelle",
        F::ModificationChamp,
        "ANumeroStatut",
        {},
        TypeTestArticle::Modifiable,
        {"Libelle"}},
       {"ModifierStatut",
        F::ModificationChamp,
        "ANumeroStatut",
        {},
        TypeTestArticle::Modifiable,
        {"Statut"}},
       {"Supprimer", F::Propre, "ANumeroStatut", {}, TypeTestArticle::Supprimable}}};
  return descripteur;
}

void TServiceStatut::CreerSurModele(TypeStatut& AStatut, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesStatut(*this, Descripteur()).CreerSurModele(AStatut);
}

void TServiceStatut::Creer(const std::string& ALibelle, TypeStatutProfesseur AStatut,
                           TypeOrigineCreationStatutProfesseur AOrigineCreation,
                           uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesStatut(*this, Descripteur()).Creer("Creer", ALibelle, AStatut, AOrigineCreation);
}

void TServiceStatut::ModifierLibelle(uint32_t ANumeroStatut, const std::string& ALibelle) {
  TFormesStatut(*this, Descripteur()).ModifierChamp("ModifierLibelle", ANumeroStatut, ALibelle);
}

void TServiceStatut::ModifierStatut(uint32_t ANumeroStatut, TypeStatutProfesseur AStatut) {
  TFormesStatut(*this, Descripteur()).ModifierChamp("ModifierStatut", ANumeroStatut, AStatut);
}

void TServiceStatut::Supprimer(uint32_t ANumeroStatut) {
  SupprimerReferentiel<TServiceStatut>(*this, TFormesStatut(*this, Descripteur()).Table(),
                                       ANumeroStatut, true, kEtapesSuppressionStatut);
}

}  // namespace calvane
