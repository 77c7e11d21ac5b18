/*
 * Creates, edits and deletes pupil statuses by handing each call to the standard forms, built on
 * the spot from the service and its static descriptor. The field-editing and array methods pass
 * their own name as text, so that text has to agree with the descriptor's entry. Deletion takes
 * another path: a table of steps finds the rows that use the status and sets their reference to 0,
 * through the pupil service or the mirror helper. Deleting an array comes back to the single
 * deletion for each number.
 */
#include "services/referentiels/ImplServiceMrv_StatutEleve.h"

#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "services/structure/MiroirsEleveGEP.h"
#include "services/referentiels/ReportVille.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesStatutEleve = TFormesStandardLien<TXiStatutEleve>;
using F = TypeFormeStandard;

// Each step pairs a search, which returns the numbers of the rows using the status, with a change
// applied to those numbers. The lambdas capture nothing and receive base, status, service and rows
// as arguments, so one constant table serves all instances. Another table that stores a status
// number needs its own step here, or its rows would keep the number of a deleted status.
const TEtapeSuppression<TServiceStatutEleve> kEtapesSuppressionStatutEleve[] = {
    {[](TBaseXi& ABase, uint32_t AStatut) {
       return TableDeBase<TXiEleve>(ABase).ElevesDeStatutEleve(AStatut);
     },
     [](const TServiceStatutEleve& AService, const std::vector<uint32_t>& ALignes) {
       // With status 12 on pupils 3 and 7, the call receives {3, 7} and 0, which leaves them
       // without a status. The array call reports through a result, so that result has to go to
       // VerifierResultat and not be dropped.
       VerifierResultat(
           ServiceDe<IServiceEleve>(AService)->ModifierStatutEleveScolariteActiveTableau(
               ALignes, 0, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t AStatut) {
       // The previous schooling holds its own status number: a pupil with status 12 in both
       // schoolings is found by this step as well as by the one above.
       return TableDeBase<TXiEleve>(ABase).ElevesDeStatutElevePrecedent(AStatut);
     },
     [](const TServiceStatutEleve& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(
           ServiceDe<IServiceEleve>(AService)->ModifierStatutEleveScolaritePrecedenteTableau(
               ALignes, 0, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t AStatut) {
       // The mirror table is optional in a base. A null pointer gives an empty list, so there is
       // nothing to clear and the deletion can go on.
       auto* miroirs = TableDeBaseSiPresente<TXiEleveGEP>(ABase);
       return miroirs ? miroirs->ElevesGEPDeStatutEleve(AStatut) : std::vector<uint32_t>{};
     },
     [](const TServiceStatutEleve& AService, const std::vector<uint32_t>& ALignes) {
       ModifierMiroirsEleveGEP(AService, ALignes, [](TypeEleveGEP& AMiroir) {
         AMiroir.InfoAnneeEnCours.NumeroStatutEleve = 0;
       });
     }},
};

}  // namespace

// Built on the first call and kept until the program ends, so the returned reference stays valid
// for the forms that receive it.
const TDescripteurServiceLien& TServiceStatutEleve::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceStatutEleve",
      &IServiceStatutEleve::Table,
      &TableLien<TXiStatutEleve>,
      {{"CreerSurModele", F::CreationSurModele, "AStatutEleve"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"LibelleLong"}},
       {"ModifierLibelleLong",
        F::ModificationChamp,
        "ANumeroStatutEleve",
        {},
        TypeTestArticle::Aucun,
        {"LibelleLong"}},
       {"ModifierLibelleCourt",
        F::ModificationChamp,
        "ANumeroStatutEleve",
        {},
        TypeTestArticle::Aucun,
        {"LibelleCourt"}},
       {"ModifierCodeSconet",
        F::ModificationChamp,
        "ANumeroStatutEleve",
        {},
        TypeTestArticle::Aucun,
        {"CodeSconet"}},
       {"Supprimer", F::Propre, "ANumeroStatutEleve", {}, TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauStatutsEleve",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        true,
        TypeTransactionTableau::SiAnnulation}}};
  return descripteur;
}

void TServiceStatutEleve::CreerSurModele(TypeStatutEleve& AStatutEleve, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesStatutEleve(*this, Descripteur()).CreerSurModele(AStatutEleve);
}

void TServiceStatutEleve::Creer(const std::string& ALibelleLong, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesStatutEleve(*this, Descripteur()).Creer("Creer", ALibelleLong);
}

void TServiceStatutEleve::ModifierLibelleLong(uint32_t ANumeroStatutEleve,
                                              const std::string& ALibelleLong) {
  TFormesStatutEleve(*this, Descripteur())
      .ModifierChamp("ModifierLibelleLong", ANumeroStatutEleve, ALibelleLong);
}

void TServiceStatutEleve::ModifierLibelleCourt(uint32_t ANumeroStatutEleve,
                                               const std::string& ALibelleCourt) {
  TFormesStatutEleve(*this, Descripteur())
      .ModifierChamp("ModifierLibelleCourt", ANumeroStatutEleve, ALibelleCourt);
}

void TServiceStatutEleve::ModifierCodeSconet(uint32_t ANumeroStatutEleve,
                                             const std::string& ACodeSconet) {
  TFormesStatutEleve(*this, Descripteur())
      .ModifierChamp("ModifierCodeSconet", ANumeroStatutEleve, ACodeSconet);
}

// The false agrees with the Existence test declared for this method in the descriptor; services
// that declare Supprimable pass true. Keep the two in step.
void TServiceStatutEleve::Supprimer(uint32_t ANumeroStatutEleve) {
  SupprimerReferentiel<TServiceStatutEleve>(*this, TFormesStatutEleve(*this, Descripteur()).Table(),
                                            ANumeroStatutEleve, false,
                                            kEtapesSuppressionStatutEleve);
}

// The lambda calls Supprimer for a number, so a status deleted through an array gets the same
// clearing steps as one deleted alone.
TRef<IResultat> TServiceStatutEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauStatutsEleve, TypeOptionOperationTableau AOption) {
  return TFormesStatutEleve(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauStatutsEleve, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
