/*
 * Manages the host structures that sanctions refer to, with creation and editing left to the
 * standard forms and their descriptor. Deleting a structure first looks for the sanctions that use
 * it and has the sanction service set their structure to 0. The array deletion passes through the
 * single one, so both follow the same steps. The table of sanctions may be absent, while the
 * structures' own table is reached through the forms.
 */
#include "services/referentiels/ImplServiceMrv_StructureAccueil.h"

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "services/interfaces/viescolaire/ServiceSanction.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesStructureAccueil = TFormesStandardLien<TXiStructureAccueil>;
using F = TypeFormeStandard;

// One step is enough for the sanctions, the single kind of row cleared here. The search returns
// row numbers and the change works on that list, so the loop does not walk the table it is
// modifying.
const TEtapeSuppression<TServiceStructureAccueil> kEtapesSuppressionStructureAccueil[] = {
    {[](TBaseXi& ABase, uint32_t AStructure) {
       // Without a table of sanctions the answer is an empty list, and the change has no row to
       // treat.
       auto* sanctions = TableDeBaseSiPresente<TXiSanction>(ABase);
       return sanctions ? sanctions->SanctionsDeStructureAccueil(AStructure)
                        : std::vector<uint32_t>{};
     },
     [](const TServiceStructureAccueil& AService, const std::vector<uint32_t>& ALignes) {
       // The service is fetched once, before the loop. If structure 5 is used by sanctions 8 and
       // 11, the calls are (8, 0) and then (11, 0), one change per sanction.
       const TRef<IServiceSanction> sanctions = ServiceDe<IServiceSanction>(AService);
       for (uint32_t sanction : ALignes) sanctions->ModifierStructureAccueil(sanction, 0);
     }},
};

}  // namespace

// The entries tie each method name to its form, its parameter names and its test. Names are
// matched as text, so the spellings ModiferNom, ModiferCoordonnees and ANumeroCoordonnes must stay
// the same as in the interface and in the calls below.
const TDescripteurServiceLien& TServiceStructureAccueil::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceStructureAccueil",
      &IServiceStructureAccueil::Table,
      &TableLien<TXiStructureAccueil>,
      {{"CreerSurModele", F::CreationSurModele, "AStructureAccueil"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Nom"}},
       {"ModifierSurModele",
        F::ModificationArticle,
        "ANumeroStructureAccueil",
        {{"AStructureAccueil", "", &TableLien<TXiStructureAccueil>, false, false, {}, true}}},
       {"ModiferNom",
        F::ModificationChamp,
        "ANumeroStructureAccueil",
        {},
        TypeTestArticle::Modifiable,
        {"Nom"}},
       {"ModiferCoordonnees",
        F::ModificationChamp,
        "ANumeroStructureAccueil",
        {{"ANumeroCoordonnes", "NumeroCoordonnees", &TableLien<TXiCoordonnees>, true}},
        TypeTestArticle::Modifiable,
        {"NumeroCoordonnees"}},
       {"Supprimer", F::Propre, "ANumeroStructureAccueil", {}, TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauStructureAccueil",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

// The number is assigned after the form returns, so an exception leaves the caller's variable as
// it was.
void TServiceStructureAccueil::CreerSurModele(TypeStructureAccueil& AStructureAccueil,
                                              uint32_t& ANumeroCree) {
  ANumeroCree = TFormesStructureAccueil(*this, Descripteur()).CreerSurModele(AStructureAccueil);
}

void TServiceStructureAccueil::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesStructureAccueil(*this, Descripteur()).Creer("Creer", ANom);
}

// Replaces from a whole model, unlike the two methods below, which each name a single field. The
// model is a non-const reference, so the caller must supply a modifiable object.
void TServiceStructureAccueil::ModifierSurModele(uint32_t ANumeroStructureAccueil,
                                                 TypeStructureAccueil& AStructureAccueil) {
  TFormesStructureAccueil(*this, Descripteur())
      .Modifier("ModifierSurModele", ANumeroStructureAccueil, AStructureAccueil);
}

void TServiceStructureAccueil::ModiferNom(uint32_t ANumeroStructureAccueil,
                                          const std::string& ANom) {
  TFormesStructureAccueil(*this, Descripteur())
      .ModifierChamp("ModiferNom", ANumeroStructureAccueil, ANom);
}

// The second number refers to a row of the coordinates table: the descriptor links this parameter
// to that table and to the field NumeroCoordonnees.
void TServiceStructureAccueil::ModiferCoordonnees(uint32_t ANumeroStructureAccueil,
                                                  uint32_t ANumeroCoordonnes) {
  TFormesStructureAccueil(*this, Descripteur())
      .ModifierChamp("ModiferCoordonnees", ANumeroStructureAccueil, ANumeroCoordonnes);
}

// The true goes with the Supprimable test in the descriptor, stricter than the plain existence
// test that some other reference services declare.
void TServiceStructureAccueil::Supprimer(uint32_t ANumeroStructureAccueil) {
  SupprimerReferentiel<TServiceStructureAccueil>(
      *this, TFormesStructureAccueil(*this, Descripteur()).Table(), ANumeroStructureAccueil, true,
      kEtapesSuppressionStructureAccueil);
}

// The descriptor leaves this entry's transaction mode at its default, where other services state
// SiAnnulation. AOption is passed on unchanged, and the lambda stays tied to this service for the
// length of the call.
TRef<IResultat> TServiceStructureAccueil::SupprimerTableau(
    const std::vector<uint32_t>& ATableauStructureAccueil, TypeOptionOperationTableau AOption) {
  return TFormesStructureAccueil(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauStructureAccueil, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
