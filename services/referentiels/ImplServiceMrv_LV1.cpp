/*
 * Runs the operations on first modern languages through the standard forms, guided by one static
 * descriptor. Creation and modification are single calls to a form built on the spot. Deletion
 * uses SupprimerReferentiel with one cascade step, which deletes the links between establishments
 * and the language.
 */
#include "services/referentiels/ImplServiceMrv_LV1.h"

#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "services/referentiels/ServiceMrv_RelationEtablissementLV1.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesLV1 = TFormesStandardLien<TXiLV1>;
using F = TypeFormeStandard;

// The link rows are deleted rather than redirected, since a link without its language would have
// nothing to say. The first function finds their numbers, the second passes them to the service
// that owns them.
const TEtapeSuppression<TServiceLV1> kEtapesSuppressionLV1[] = {
    {[](TBaseXi& ABase, uint32_t ALV1) {
       return TableDeBase<TXiRelationEtablissementLV1>(ABase).NumerosDeLV1(ALV1);
     },
     [](const TServiceLV1& AService, const std::vector<uint32_t>& ALignes) {
       ServiceDe<IServiceRelationEtablissementLV1>(AService)->SupprimerTableau(ALignes,
                                                                               OOT_AnnulerSiErreur);
     }},
};

}  // namespace

// Modifier is declared as F::ModificationArticle: it replaces a whole row given in ALV1, so its
// entry describes that parameter instead of listing fields.
const TDescripteurServiceLien& TServiceLV1::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceLV1",
      &IServiceLV1::Table,
      &TableLien<TXiLV1>,
      {{"CreerSurModele", F::CreationSurModele, "ALV1"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle"}},
       {"Modifier",
        F::ModificationArticle,
        "ANumeroLV1",
        {{"ALV1", "", &TableLien<TXiLV1>, false, false, {}, true}}},
       {"Supprimer", F::Propre, "ANumeroLV1", {}, TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceLV1::CreerSurModele(TypeLV1& ALV1, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesLV1(*this, Descripteur()).CreerSurModele(ALV1);
}

// The single value matches the single field, Libelle, listed for Creer in the descriptor.
void TServiceLV1::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesLV1(*this, Descripteur()).Creer("Creer", ALibelle);
}

void TServiceLV1::Modifier(uint32_t ANumeroLV1, TypeLV1& ALV1) {
  TFormesLV1(*this, Descripteur()).Modifier("Modifier", ANumeroLV1, ALV1);
}

// The descriptor asks for the Existence test here: a language has only to exist to be deleted.
void TServiceLV1::Supprimer(uint32_t ANumeroLV1) {
  SupprimerReferentiel<TServiceLV1>(*this, TFormesLV1(*this, Descripteur()).Table(), ANumeroLV1,
                                    false, kEtapesSuppressionLV1);
}

}  // namespace calvane
