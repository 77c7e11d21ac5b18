/*
 * Keeps the key of a subject, its code and label, free of blanks at the ends, and keeps its
 * correspondences with the mirror subjects unique per establishment. The first check is written
 * out here, while the second is a shared template set up with this table's types and messages.
 * Changes to a subject go through its service, so a correction without that service reports an
 * error and alters nothing. The verifier registers both checks after its reference correctors, and
 * a static entry runs the correspondence check by itself.
 */
#include "storage/verificateurs/VerificateurMrv_Matiere.h"

#include <memory>
#include <string>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/texte/Format.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/matieres/ServiceRelationMatiereMatiereGEP.h"
#include "storage/verificateurs/CorrespondanceUniqueParEtablissement.h"
#include "storage/verificateurs/ForcagesDonneesBloquantes.h"
#include "storage/verificateurs/SuffixeCleLibre.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// The unique (Code, Libelle) stored without blanks at its ends; a trimmed key
// already taken gets "_" and the first free number on both fields. A second
// correction deletes the subject.
class TVerificateurCodeEtLibelleMatiereSansTrim final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override { return "TVerificateurCodeEtLibelleMatiereSansTrim"; }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    auto& matieres = TableDeBase<TXiMatiere>(FBaseXi);
    if (!matieres.ArticleExiste(ANumeroArticle)) return;
    const TypeMatiere& matiere = matieres.Donnees(ANumeroArticle);
    const std::string code(ChaineSansBlancs(matiere.Code));
    const std::string libelle(ChaineSansBlancs(matiere.Libelle));
    // Both fields must equal their trimmed form, so one blank at either end of one of them is
    // enough to fail.
    if (code == matiere.Code && libelle == matiere.Libelle) return;
    const std::string numero = std::to_string(ANumeroArticle);
    // The fault is the same, but the text says whether the trimmed key is already held. If "MATH "
    // is tested while "MATH" exists with the same label, the first text is used.
    AErreur = GenerationErreurStandard(
        matieres.MatiereDeLibelleEtCode(libelle, code) != 0
            ? "La matiere numéro " + numero + " existe déjà sans espace"
            : "Le code ou libellé de la matière " + numero + " contient des espaces",
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const TRef<IServiceMatiere> service = ServiceDeBase<IServiceMatiere>(&FBaseXi);
    if (!service) {
      // Without the service another attempt would fail in the same way, so the correction does not
      // go on.
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService("IServiceMatiere");
      return;
    }
    auto& matieres = TableDeBase<TXiMatiere>(FBaseXi);
    const std::string numero = std::to_string(ANumeroArticle);
    if (AOptions.FNombreCorrections == 1) {
      const TypeMatiere& matiere = matieres.Donnees(ANumeroArticle);
      std::string code(ChaineSansBlancs(matiere.Code));
      std::string libelle(ChaineSansBlancs(matiere.Libelle));
      // The key is the pair, so a candidate is refused when code and label together are taken. The
      // table's search wants the label first, hence the swapped arguments.
      const std::string suffixe = SuffixeCleLibre(
          code, libelle, [&matieres](const std::string& ACode, const std::string& ALibelle) {
            return matieres.MatiereDeLibelleEtCode(ALibelle, ACode) != 0;
          });
      // Both fields take the same suffix, the one that was tested as a pair. Adding it to one
      // field alone would give a key that was not looked up.
      code += suffixe;
      libelle += suffixe;
      service->ModifierCodeEtLibelle(ANumeroArticle, code, libelle);
      AErreur = GenerationErreurStandard(
          "Correction Code ou/et Libelle pour la matière numéro " + numero, ANumeroArticle);
      // Allows a second correction, which deletes the subject if the test still fails.
      AOptions.FContinuer = true;
      return;
    }
    AOptions.SetArret(true);
    // All the forcings for blocking data are passed, so that data attached to the subject does not
    // hold back this last resort.
    service->Supprimer(ANumeroArticle, TousForcagesDonneesBloquantes(), TypeEnsembleStatut{});
    AErreur = GenerationErreurStandard(
        "Suppression du Matiere" + Formater(" numéro %d", {ANumeroArticle}), ANumeroArticle);
  }
};

// The template receives the functions that list a subject's mirror subjects and find the relation
// of a pair, plus the service of the relation table. What is specific to subjects is limited to
// these and the texts.
class TVerificateurCorrespondanceUniquePourMatiere final
    : public TVerificateurCorrespondanceUnique<TXiRelationMatiereMatiereGEP, TXiMatiereGEP,
                                               &TXiRelationMatiereMatiereGEP::MatieresGEPDeMatiere,
                                               &TXiRelationMatiereMatiereGEP::Relation,
                                               IServiceRelationMatiereMatiereGEP> {
 public:
  // The texts are matched by position, so their order must follow that of the template's
  // structure. The service name comes last.
  explicit TVerificateurCorrespondanceUniquePourMatiere(TBaseXiMrv& ABase)
      : TVerificateurCorrespondanceUnique(
            ABase, {"La matière numéro ",
                    " est en correspondance avec plusieurs matières STS pour un même établissement",
                    "Suppression des correspondances superflues de matière ",
                    "Echec à la correction de la correspondance de la matiere ", " Voir pourquoi",
                    "IServiceRelationMatiereMatiereGEP"}) {}
  const char* NomClasse() const override { return "TVerificateurCorrespondanceUniquePourMatiere"; }
};

}  // namespace

TVerificateurMatiere_Base::TVerificateurMatiere_Base(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiMatiere>(ABase)) {}

void TVerificateurMatiere_Base::AjouterVerificateurs() {
  // Neither field is vital to a subject: a broken reference is set to 0 and the subject stays.
  for (const char* champ : {"NumeroMetaMatiere", "NumeroDiscipline"})
    DeclarerCorrecteurReference(Creer<TCorrecteurModification>(champ, 0));
}

void TVerificateurMatiere::AjouterVerificateurs() {
  // The base call must stay, as it is what declares the two reference correctors.
  TVerificateurMatiere_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCodeEtLibelleMatiereSansTrim>(FBaseXi));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurCorrespondanceUniquePourMatiere>(FBaseXi));
}

void TVerificateurMatiere::VerifierDoublonsCorrespondanceMatieres(TBaseXiMrv& ABaseXi,
                                                                  TRef<IErreur>& AErreurMere) {
  // Leaves the code and label check out, so this route renames and deletes no subject for its
  // blanks.
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurMatiere>(
      ABaseXi, std::make_unique<TVerificateurCorrespondanceUniquePourMatiere>(ABaseXi),
      AErreurMere);
}

}  // namespace calvane
