/*
 * Finds joined documents whose external file exists but has another kind than the joined-document
 * one, and deletes them. The check reads the document, then the file it names, and reports a
 * mismatch; the correction rewrites the document's link in the table before it calls the service,
 * and that order must stay. The table verifier registers the check next to two reference
 * correctors, while a static entry point runs the check alone on a given base.
 */
#include "storage/verificateurs/VerificateurMrv_DocumentJoint.h"

#include <exception>
#include <memory>
#include <string>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/basestockee/VerificateurTable.h"
#include "platform/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/cahierdetexte/ServiceDocumentJoint.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

namespace {

// The kind of the files of joined documents.
constexpr uint32_t KGenreFichierDocumentJoint = 1;

// A document pointing to a file of another kind of data goes, the file kept:
// it is detached first, so that its deletion leaves the file to its owner.
class TVerificateurGenreFichierExterneDeDocumentJoint final : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  const char* NomClasse() const override {
    return "TVerificateurGenreFichierExterneDeDocumentJoint";
  }
  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // A null AErreur on return means that the document passes, so the early returns below accept
    // the row.
    auto& documents = TableDeBase<TXiDocumentJoint>(FBaseXi);
    if (!documents.ArticleExiste(ANumeroArticle)) return;
    const TypeLienExterne& lien = documents.Donnees(ANumeroArticle).LienExterne;
    auto& fichiers = TableDeBase<TXiFichierExterne>(FBaseXi);
    // The order of the tests matters: the file row is read only once its number is known to exist.
    // A link that names no existing file passes here, as the field
    // LienExterne.NumeroFichierExterne has its own reference corrector.
    if (!lien.EstFichier() || !fichiers.ArticleExiste(lien.NumeroFichierExterne) ||
        fichiers.Donnees(lien.NumeroFichierExterne).Genre == KGenreFichierDocumentJoint)
      return;
    AErreur = GenerationErreurStandard(
        "DocumentJoint lié à un fichier externe dont le genre <> FEX_DocumentJoint > " +
            std::to_string(ANumeroArticle),
        ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    // Set ahead of the try, so that the stop holds whether the deletion succeeds or throws.
    AOptions.SetArret(true);
    try {
      const TRef<IServiceDocumentJoint> service = ServiceDeBase<IServiceDocumentJoint>(&FBaseXi);
      if (!service) throw Exception("IServiceDocumentJoint absent");
      auto& documents = TableDeBase<TXiDocumentJoint>(FBaseXi);
      // A copy is edited, and the table sees the change only through Modifier below.
      TypeDocumentJoint document = documents.Donnees(ANumeroArticle);
      document.LienExterne.NatureDocument = DJ_URL;
      document.LienExterne.NumeroFichierExterne = 0;
      // The qualified name calls TCustomXi's own Modifier without virtual dispatch. Once it has
      // run, the row holds a URL link and file number 0, which is what the service finds when it
      // deletes the document.
      documents.TCustomXi::Modifier(ANumeroArticle, &document);
      service->Supprimer(ANumeroArticle, false, true);
      AErreur = GenerationErreurStandard(
          "Suppression du DocumentJoint de numéro " + std::to_string(ANumeroArticle),
          ANumeroArticle);
    } catch (const std::exception&) {
      AErreur =
          GenerationErreurStandard("Suppression du document joint impossible", ANumeroArticle);
    }
  }
};

}  // namespace

TVerificateurDocumentJoint::TVerificateurDocumentJoint(TBaseXiMrv& ABase)
    : TVerificateurTableMrv(ABase, &TableDeBase<TXiDocumentJoint>(ABase)) {}

void TVerificateurDocumentJoint::AjouterVerificateurs() {
  for (const char* champ : {"LienExterne.NumeroFichierExterne", "NumeroProfesseur"})
    DeclarerCorrecteurReference(Creer<TCorrecteurSuppression>(champ));
  AjouterVerificationArticle(
      std::make_unique<TVerificateurGenreFichierExterneDeDocumentJoint>(FBaseXi));
}

void TVerificateurDocumentJoint::VerifierGenreFichierExterneAssocieAuDocumentJoint(
    TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere) {
  CorrigerUnitaire<TVerificateurDocumentJoint>(
      ABase, std::make_unique<TVerificateurGenreFichierExterneDeDocumentJoint>(ABase), AErreurMere);
}

}  // namespace calvane
