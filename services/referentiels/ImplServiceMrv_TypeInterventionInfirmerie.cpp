/*
 * Maintains the kinds of intervention used by infirmary visits, with the standard forms doing the
 * creation, renaming and array work described in the descriptor. Deleting a kind keeps the visits:
 * each one that uses it has its kind set to 0 through the visit service. Creation by label also
 * records an origin, which the caller does not choose.
 */
#include "services/referentiels/ImplServiceMrv_TypeInterventionInfirmerie.h"

#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "services/interfaces/eleves/ServicePassageInfirmerie.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesTypeIntervention = TFormesStandardLien<TXiTypeInterventionInfirmerie>;
using F = TypeFormeStandard;

// The search reads the visits by their kind and the change resets that one reference. The visits'
// table is fetched with TableDeBase, so this step has no path for a base without it.
const TEtapeSuppression<TServiceTypeInterventionInfirmerie> kEtapesSuppressionTypeIntervention[] = {
    {[](TBaseXi& ABase, uint32_t AType) {
       return TableDeBase<TXiPassageInfirmerie>(ABase).PassagesDeTypeIntervention(AType);
     },
     [](const TServiceTypeInterventionInfirmerie& AService, const std::vector<uint32_t>& ALignes) {
       // The reference keeps the visit service at hand for the whole loop. With kind 3 on visits
       // 30 and 31, the calls are (30, 0) and (31, 0), and both visits remain.
       const TRef<IServicePassageInfirmerie> passages =
           ServiceDe<IServicePassageInfirmerie>(AService);
       for (uint32_t passage : ALignes) passages->ModifierTypeIntervention(passage, 0);
     }},
};

}  // namespace

// The field list of Creer gives Libelle and then OrigineCreation. The arguments passed to the form
// follow that same order, so reordering one list means reordering the other.
const TDescripteurServiceLien& TServiceTypeInterventionInfirmerie::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceTypeInterventionInfirmerie",
      &IServiceTypeInterventionInfirmerie::Table,
      &TableLien<TXiTypeInterventionInfirmerie>,
      {{"CreerSurModele", F::CreationSurModele, "ATypeInterventionInfirmerie"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle", "OrigineCreation"}},
       {"ModifierLibelle",
        F::ModificationChamp,
        "ANumeroTypeInterventionInfirmerie",
        {},
        TypeTestArticle::Modifiable,
        {"Libelle"}},
       {"Supprimer",
        F::Propre,
        "ANumeroTypeInterventionInfirmerie",
        {},
        TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauTypesInterventionsInfirmerie",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        true,
        TypeTransactionTableau::SiAnnulation}}};
  return descripteur;
}

// The origin is not forced here as it is in Creer: the model goes to the form as the caller filled
// it.
void TServiceTypeInterventionInfirmerie::CreerSurModele(
    TypeTypeInterventionInfirmerie& ATypeInterventionInfirmerie, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesTypeIntervention(*this, Descripteur()).CreerSurModele(ATypeInterventionInfirmerie);
}

// OCTIII_Utilisateur fills the second listed field, so a kind created by label is marked as the
// user's own.
void TServiceTypeInterventionInfirmerie::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesTypeIntervention(*this, Descripteur()).Creer("Creer", ALibelle, OCTIII_Utilisateur);
}

// The descriptor declares the Modifiable test for this change, so existence alone is not the
// condition stated for renaming.
void TServiceTypeInterventionInfirmerie::ModifierLibelle(uint32_t ANumeroTypeInterventionInfirmerie,
                                                         const std::string& ALibelle) {
  TFormesTypeIntervention(*this, Descripteur())
      .ModifierChamp("ModifierLibelle", ANumeroTypeInterventionInfirmerie, ALibelle);
}

// The true goes with Supprimable in the descriptor. The visits are treated by the steps passed as
// the last argument.
void TServiceTypeInterventionInfirmerie::Supprimer(uint32_t ANumeroTypeInterventionInfirmerie) {
  SupprimerReferentiel<TServiceTypeInterventionInfirmerie>(
      *this, TFormesTypeIntervention(*this, Descripteur()).Table(),
      ANumeroTypeInterventionInfirmerie, true, kEtapesSuppressionTypeIntervention);
}

// Every number handed to the lambda takes the full path of Supprimer, including the clearing of
// visits. The form's result is returned as it is, so the caller has to read it to learn how the
// array fared.
TRef<IResultat> TServiceTypeInterventionInfirmerie::SupprimerTableau(
    const std::vector<uint32_t>& ATableauTypesInterventionsInfirmerie,
    TypeOptionOperationTableau AOption) {
  return TFormesTypeIntervention(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauTypesInterventionsInfirmerie, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
