#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "printing/rapports/ImpressionCibleRapportImage.h"
#include "printing/rapports/ImpressionPDF.h"

namespace calvane {

class TDerivationsPdfR6;
class TMisesEnPageTextes;
class TFlotsDeflatesRetenus;

// The target that turns the pages of one document into one PDF. It cannot print: its caller
// generates the pages, then asks for one document at a time. Order of use: create, set the
// options, InitPDF, make it the report's target (impCiblePDF), fill the report, generate the
// pages, GenererUnDocumentPDF for each document, then LibererPDF and release the pages.
class TCibleRapportGenerationPDF : public TCibleRapportImage {
 public:
  explicit TCibleRapportGenerationPDF(TRapport& ARapport);

  TOptionsCiblePDF& OptionsPDF() const;
  static constexpr uint32_t KFilsProtectionParDefaut = 2;
  // Threads (at most; fewer than the caller's cores) that derive the protection keys of the
  // documents while their pages are laid out; 0 derives each key when its document is
  // written. Taken by InitPDF.
  void SetFilsProtection(uint32_t AFils) { FFilsProtection = AFils; }
  // The derivations, and their threads, that the caller keeps from one run to the next (a
  // request's handler, for its requests): taken by InitPDF instead of threads of the run's own.
  void SetDerivations(std::shared_ptr<TDerivationsPdfR6> ADerivations) {
    FDerivationsPartagees = std::move(ADerivations);
  }
  // The texts laid out by earlier runs, kept by the caller from one run to the next (a request's
  // handler, for its requests): the runs' labels, names and headers are shaped once. Taken by
  // InitPDF; without, each run lays its texts out anew.
  void SetTextes(std::shared_ptr<TMisesEnPageTextes> ATextes) {
    FTextesPartages = std::move(ATextes);
  }
  // The streams deflated for earlier documents, kept by the caller from one run to the next in
  // the same way: the font subsets that the runs' documents share are deflated once. Taken by
  // InitPDF; without, each run keeps its own for its documents.
  void SetFlotsRetenus(std::shared_ptr<TFlotsDeflatesRetenus> AFlots) {
    FFlotsPartages = std::move(AFlots);
  }
  virtual void InitPDF(bool ASortieFichier);
  void LibererPDF();
  TPDFQuelm* PDFPrinter() const { return FPDFPrinter.get(); }

  // The document as one PDF into AStreamSortie, or into the writer's file when it is null.
  // False, with nothing written (a file target removes what it began), for a document without
  // pages or one whose pages failed and whose failure TraiterErreurGeneration swallowed.
  bool GenererUnDocumentPDF(const TDocument& ADocument, std::vector<uint8_t>* AStreamSortie);
  // Every document of the run as one PDF each, handed to ARemettre with its position, in
  // order; the documents GenererUnDocumentPDF would refuse are skipped. A document whose keys
  // are still being derived is handed once they are, the next ones laid out meanwhile.
  void GenererDocumentsPDF(
      const std::function<void(int32_t APosition, std::vector<uint8_t>& AOctets)>& ARemettre);

  void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                             std::unique_ptr<TCanvas>& ACanvas) override;
  // A page that begins a document announces it to the PDF writer, which starts its keys; the
  // run's first document is announced as its first page begins.
  void AjouterPageAuDocument(int32_t ANumeroPage) override;
  // Always raises: the target is driven from outside.
  bool Lancer() override;

 protected:
  virtual void AvantGenerationDocument() {}
  // True swallows the failure of a document; false lets it go on to the caller.
  virtual bool TraiterErreurGeneration(const std::exception&) { return false; }

  std::unique_ptr<TPDFQuelm> FPDFPrinter;

 private:
  // Draws the document's pages into the PDF writer, after AvantGenerationDocument.
  void DessinerDocument(const TDocument& ADocument, std::vector<uint8_t>* AStreamSortie);

  uint32_t FFilsProtection = KFilsProtectionParDefaut;
  // The first document was announced before any page was added to a document.
  bool FPremierDocumentAnnonce = false;
  // The texts laid out by the pages of the run, from InitPDF to LibererPDF.
  std::shared_ptr<TMisesEnPageTextes> FTextes;
  std::shared_ptr<TMisesEnPageTextes> FTextesPartages;
  std::shared_ptr<TDerivationsPdfR6> FDerivationsPartagees;
  std::shared_ptr<TFlotsDeflatesRetenus> FFlotsPartages;
};

}  // namespace calvane
