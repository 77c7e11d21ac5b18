/*
 * Creates professions, from a full model or from two values, changes their labels and code, and
 * deletes them. The standard operations go through a temporary TFormesProfession driven by the
 * descriptor. Deletion passes a step table to SupprimerReferentiel: the links between professions
 * and situations are deleted, while the guardians, in both of their tables, stay and lose only
 * their profession.
 */
#include "services/referentiels/ImplServiceMrv_Profession.h"

#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "services/referentiels/LiensProfessionSituation.h"
#include "services/referentiels/ReportVille.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/responsables/ServiceMrv_ResponsableGEP.h"
#include "storage/tables/responsables/ServiceResponsable.h"

namespace calvane {

namespace {

using TFormesProfession = TFormesStandardLien<TXiProfession>;
using F = TypeFormeStandard;

// The first step differs in kind from the two others: a link without its profession has no meaning
// and is removed, whereas a guardian's row is kept with profession 0. Each finder returns row
// numbers that its action receives.
const TEtapeSuppression<TServiceProfession> kEtapesSuppressionProfession[] = {
    {[](TBaseXi& ABase, uint32_t AProfession) {
       // The table may be absent from the base, in which case the pointer is null. An empty list
       // is then returned, meaning that nothing names the profession there, and the deletion can
       // go on. The two finders below guard their tables in the same way.
       auto* liens = TableDeBaseSiPresente<TXiRelationProfessionSituation>(ABase);
       return liens ? liens->NumerosDeProfession(AProfession) : std::vector<uint32_t>{};
     },
     &SupprimerLiensProfessionSituation<TServiceProfession>},
    {[](TBaseXi& ABase, uint32_t AProfession) {
       auto* responsables = TableDeBaseSiPresente<TXiResponsable>(ABase);
       return responsables ? responsables->ResponsablesDeProfession(AProfession)
                           : std::vector<uint32_t>{};
     },
     [](const TServiceProfession& AService, const std::vector<uint32_t>& ALignes) {
       // A guardian whose profession was 15 has 0 once profession 15 is being deleted. The result
       // is checked so that a failed change does not pass unnoticed.
       VerifierResultat(ServiceDe<IServiceResponsable>(AService)->ModifierProfessionTableau(
           ALignes, 0, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t AProfession) {
       auto* responsables = TableDeBaseSiPresente<TXiResponsableGEP>(ABase);
       return responsables ? responsables->NumerosDeProfession(AProfession)
                           : std::vector<uint32_t>{};
     },
     [](const TServiceProfession& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(ServiceDe<IServiceResponsableGEP>(AService)->ModifierProfessionTableau(
           ALignes, 0, OOT_AnnulerSiErreur));
     }},
};

}  // namespace

const TDescripteurServiceLien& TServiceProfession::DescripteurStatique() {
  // One instance is built on the first call and shared. The CreerSurModele entry names its
  // parameter and no fields, since the values come from a whole record; the Creer entry lists the
  // two fields that its arguments fill. The Modifier entries each name one field.
  static const TDescripteurServiceLien descripteur{
      "TServiceProfession",
      &IServiceProfession::Table,
      &TableLien<TXiProfession>,
      {{"CreerSurModele", F::CreationSurModele, "AProfession"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"LibelleLong", "CodeSconet"}},
       {"ModifierLibelleLong",
        F::ModificationChamp,
        "ANumeroProfession",
        {},
        TypeTestArticle::Aucun,
        {"LibelleLong"}},
       {"ModifierLibelleCourt",
        F::ModificationChamp,
        "ANumeroProfession",
        {},
        TypeTestArticle::Aucun,
        {"LibelleCourt"}},
       {"ModifierCodeSconet",
        F::ModificationChamp,
        "ANumeroProfession",
        {},
        TypeTestArticle::Aucun,
        {"CodeSconet"}},
       {"Supprimer", F::Propre, "ANumeroProfession", {}, TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceProfession::CreerSurModele(TypeProfession& AProfession, uint32_t& ANumeroCree) {
  // No entry name is passed, unlike in the other calls. The model is taken by non-const reference,
  // so the caller should not count on its record staying unchanged.
  ANumeroCree = TFormesProfession(*this, Descripteur()).CreerSurModele(AProfession);
}

void TServiceProfession::Creer(const std::string& ALibelleLong, const std::string& ACodeSconet,
                               uint32_t& ANumeroCree) {
  // The arguments match LibelleLong then CodeSconet. Both are strings, so only their order keeps a
  // label from being stored as a code. The short label is not among them; it has its own method.
  ANumeroCree = TFormesProfession(*this, Descripteur()).Creer("Creer", ALibelleLong, ACodeSconet);
}

void TServiceProfession::ModifierLibelleLong(uint32_t ANumeroProfession,
                                             const std::string& ALibelleLong) {
  // The string leads to the descriptor entry, and that entry to the field to write. The three
  // field changes differ only in this name and in the value, so a copied method that keeps the old
  // name would write to the wrong field.
  TFormesProfession(*this, Descripteur())
      .ModifierChamp("ModifierLibelleLong", ANumeroProfession, ALibelleLong);
}

void TServiceProfession::ModifierLibelleCourt(uint32_t ANumeroProfession,
                                              const std::string& ALibelleCourt) {
  TFormesProfession(*this, Descripteur())
      .ModifierChamp("ModifierLibelleCourt", ANumeroProfession, ALibelleCourt);
}

void TServiceProfession::ModifierCodeSconet(uint32_t ANumeroProfession,
                                            const std::string& ACodeSconet) {
  TFormesProfession(*this, Descripteur())
      .ModifierChamp("ModifierCodeSconet", ANumeroProfession, ACodeSconet);
}

void TServiceProfession::Supprimer(uint32_t ANumeroProfession) {
  // Table() is read from a temporary that lives until this statement ends, which covers the whole
  // deletion.
  SupprimerReferentiel<TServiceProfession>(*this, TFormesProfession(*this, Descripteur()).Table(),
                                           ANumeroProfession, false, kEtapesSuppressionProfession);
}

}  // namespace calvane
