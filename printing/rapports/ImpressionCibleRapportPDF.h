#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"

namespace calvane {

// What the administration program's windows do for the PDF file target. Without them the stored
// folder and the job name are taken as they are, no message shows and no folder opens.
struct TDialoguesCiblePDF {
  // The folder and file name chosen from the proposed ones, with the extension; ANomAChoisir:
  // a single document, whose name the user may change. Nothing when the user cancels.
  std::function<std::optional<std::pair<std::string, std::string>>(
      const std::string& ADossier, const std::string& ANom, const std::string& AExtension,
      bool ANomAChoisir)>
      ChoisirFichier;
  // A simple message under its title.
  std::function<void(const std::string& ATitre, const std::string& AMessage)> Message;
  std::function<void(const std::string& ADossier)> OuvrirDossier;
};

// The administration program's PDF files: the report's pages, generated when needed, written
// as one file per document (the chosen name, a blank and the document's ASCII name) or as one
// file of every page. A file that cannot be written is told and skipped; the others are still
// written. The pages and the writer are freed at the end of each run, however it ends.
class TCibleRapportPDF : public TCibleRapportGenerationPDF {
 public:
  explicit TCibleRapportPDF(TRapport& ARapport,
                            TDialoguesCiblePDF ADialogues = TDialoguesCiblePDF{});

  void InitPDF(bool ASortieFichier) override;
  // False when the user cancels the choice of the file.
  bool Lancer() override;

  bool PourEMail() const { return FPourEmail; }
  void SetPourEMail(bool AValeur) { FPourEmail = AValeur; }

 protected:
  // A file of the same name is replaced.
  void AvantGenerationDocument() override;
  // Tells which file could not be written and goes on with the next document.
  bool TraiterErreurGeneration(const std::exception& AErreur) override;

 private:
  bool FPourEmail = false;
  TDialoguesCiblePDF FDialogues;
};

}  // namespace calvane
