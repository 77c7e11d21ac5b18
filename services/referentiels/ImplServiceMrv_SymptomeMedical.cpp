/*
 * Handles medical symptoms, leaving creation, renaming and array handling to the standard forms. A
 * symptom is tied to infirmary visits by rows of a separate relation table, so deletion removes
 * those rows and has no field to reset in the visits themselves. The relation service does that
 * removal, called from the step table that Supprimer hands to the common deletion.
 */
#include "services/referentiels/ImplServiceMrv_SymptomeMedical.h"

#include "schooldata/eleves/TableMrv_RelationSymptomeMedicalPassageInfirmerie.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/viescolaire/ServiceMrv_RelationSymptomeMedicalPassageInfirmerie.h"

namespace calvane {

namespace {

using TFormesSymptomeMedical = TFormesStandardLien<TXiSymptomeMedical>;
using F = TypeFormeStandard;

// Here the change deletes rows, where the steps of other reference services write 0 into a field:
// a link row exists to join a symptom to a visit.
const TEtapeSuppression<TServiceSymptomeMedical> kEtapesSuppressionSymptome[] = {
    {[](TBaseXi& ABase, uint32_t ASymptome) {
       return TableDeBase<TXiRelationSymptomeMedicalPassageInfirmerie>(ABase).NumerosDeSymptome(
           ASymptome);
     },
     [](const TServiceSymptomeMedical& AService, const std::vector<uint32_t>& ALignes) {
       // The numbers in ALignes are those of the links, not of the visits. If symptom 6 is tied by
       // links 20 and 21, the calls remove 20 and 21 and pass no visit number.
       const TRef<IServiceRelationSymptomeMedicalPassageInfirmerie> liens =
           ServiceDe<IServiceRelationSymptomeMedicalPassageInfirmerie>(AService);
       for (uint32_t lien : ALignes) liens->SupprimerSymptomeMedicalPassageInfirmerie(lien);
     }},
};

}  // namespace

// Renaming carries the Modifiable test and deletion the Supprimable one, so a symptom may be open
// to one and closed to the other. The static object is built once, on first use.
const TDescripteurServiceLien& TServiceSymptomeMedical::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceSymptomeMedical",
      &IServiceSymptomeMedical::Table,
      &TableLien<TXiSymptomeMedical>,
      {{"CreerSurModele", F::CreationSurModele, "ASymptomeMedical"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle"}},
       {"ModifierLibelle",
        F::ModificationChamp,
        "ANumeroSymptomeMedical",
        {},
        TypeTestArticle::Modifiable,
        {"Libelle"}},
       {"Supprimer", F::Propre, "ANumeroSymptomeMedical", {}, TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauSymptomesMedicals",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        true,
        TypeTransactionTableau::SiAnnulation}}};
  return descripteur;
}

void TServiceSymptomeMedical::CreerSurModele(TypeSymptomeMedical& ASymptomeMedical,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSymptomeMedical(*this, Descripteur()).CreerSurModele(ASymptomeMedical);
}

// The number is written after the form has finished; if it throws, ANumeroCree keeps its earlier
// value.
void TServiceSymptomeMedical::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSymptomeMedical(*this, Descripteur()).Creer("Creer", ALibelle);
}

void TServiceSymptomeMedical::ModifierLibelle(uint32_t ANumeroSymptomeMedical,
                                              const std::string& ALibelle) {
  TFormesSymptomeMedical(*this, Descripteur())
      .ModifierChamp("ModifierLibelle", ANumeroSymptomeMedical, ALibelle);
}

// The true follows the Supprimable test in the descriptor. The step table is passed whole, so a
// step added to it takes effect here without another change.
void TServiceSymptomeMedical::Supprimer(uint32_t ANumeroSymptomeMedical) {
  SupprimerReferentiel<TServiceSymptomeMedical>(
      *this, TFormesSymptomeMedical(*this, Descripteur()).Table(), ANumeroSymptomeMedical, true,
      kEtapesSuppressionSymptome);
}

// The descriptor sets SiAnnulation for this entry, so AOption decides whether the array shares a
// transaction. It has to reach the form unchanged.
TRef<IResultat> TServiceSymptomeMedical::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSymptomesMedicals, TypeOptionOperationTableau AOption) {
  return TFormesSymptomeMedical(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauSymptomesMedicals, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
