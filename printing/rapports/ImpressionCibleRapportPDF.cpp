/*
 * Writes a report to PDF files, one for the whole report or one per document. Lancer settles the
 * folder and name, generates the pages if the preview holds none, prepares the writer, then
 * generates the documents. The writer's Filename links the steps: Lancer sets it before a
 * document, one hook reads it to delete the old file and the other to name the file in an error
 * message.
 */
#include "printing/rapports/ImpressionCibleRapportPDF.h"

#include <cstdio>
#include <filesystem>

#include "foundation/texte/Chaine.h"
#include "printing/moteur/ImpressionDocument.h"
#include "printing/moteur/ImpressionMecanisme.h"

namespace calvane {

namespace {

// The file's name without its folder.
std::string NomSansDossier(const std::string& AChemin) {
  const size_t separateur = AChemin.find_last_of('/');
  return separateur == std::string::npos ? AChemin : AChemin.substr(separateur + 1);
}

// The slash is added just when it is missing: "out" and "out/" both give "out/a" for the name "a".
std::string Chemin(const std::string& ADossier, const std::string& ANom) {
  if (ADossier.empty()) return ANom;
  return ADossier.back() == '/' ? ADossier + ANom : ADossier + "/" + ANom;
}

}  // namespace

TCibleRapportPDF::TCibleRapportPDF(TRapport& ARapport, TDialoguesCiblePDF ADialogues)
    : TCibleRapportGenerationPDF(ARapport), FDialogues(std::move(ADialogues)) {}

void TCibleRapportPDF::InitPDF(bool ASortieFichier) {
  // The base version must run first, because the next line dereferences FPDFPrinter.
  TCibleRapportGenerationPDF::InitPDF(ASortieFichier);
  FPDFPrinter->SetSortieFichier(ASortieFichier);
}

bool TCibleRapportPDF::Lancer() {
  TOptionsCiblePDF& options = OptionsPDF();
  FRapport.MasquerProgression();
  std::string dossier = options.FRepertoire;
  std::string nom = FRapport.Options().FNomDuJob;
  if (options.FConfirmationRepertoire && FDialogues.ChoisirFichier) {
    const auto choix =
        FDialogues.ChoisirFichier(dossier, nom, "pdf", !options.FUnDocumentParRessource);
    if (!choix) return false;
    dossier = choix->first;
    nom = choix->second;
  }
  FRapport.AfficherProgression();
  // The folder is stored after the choice, so a cancel leaves the option unchanged.
  options.FRepertoire = dossier;
  try {
    // Pages already made for a preview are reused.
    if (FRapport.NombrePagesApercu() == 0) {
      FRapport.TitreInfoProgression("Génération en cours...");
      FRapport.GenererPages();
    }
    FRapport.ValiderGenerationPage();
    InitPDF(true);
    const TListeDocuments& documents = ListeDocuments();
    FRapport.InitProgression(documents.NombrePagesTotal());
    FRapport.TitreInfoProgression("Création des fichiers PDF ...");
    const auto ecrire = [&](const TDocument& ADocument, const std::string& ANom) {
      FPDFPrinter->SetSortieFichier(true);
      FPDFPrinter->Filename = Chemin(dossier, ANom);
      GenererUnDocumentPDF(ADocument, nullptr);
    };
    if (options.FUnDocumentParRessource) {
      for (int32_t i = 0; i < documents.Count(); ++i) {
        const TDocument& document = *documents.GetValeur(i);
        ecrire(document, nom + " " + document.NomEnAscii());
      }
    } else {
      ecrire(documents.DocumentUnique(), nom);
    }
    if (options.FOuvertureDossier && FDialogues.OuvrirDossier) FDialogues.OuvrirDossier(dossier);
  } catch (...) {
    // An exception skips the release after the block, so it is done here before the exception goes
    // on to the caller.
    FRapport.LibererPages();
    LibererPDF();
    throw;
  }
  FRapport.LibererPages();
  LibererPDF();
  return true;
}

void TCibleRapportPDF::AvantGenerationDocument() {
  if (!FPDFPrinter || !FPDFPrinter->FSortieFichier || FPDFPrinter->Filename.empty()) return;
  // The writer cleans the name before it writes: the file replaced is the one it will write.
  const std::string chemin = FPDFPrinter->Filename;
  const size_t separateur = chemin.find_last_of('/');
  // The folder part keeps its slash and is not cleaned: "out/a" gives "out/" plus the cleaned "a".
  const std::string cible =
      (separateur == std::string::npos ? "" : chemin.substr(0, separateur + 1)) +
      ChaineVersNomDeFichier(NomSansDossier(chemin));
  std::error_code erreur;
  // With an error code the removal does not throw, so a missing or locked file does not end the
  // run here.
  std::filesystem::remove(cible, erreur);
}

bool TCibleRapportPDF::TraiterErreurGeneration(const std::exception&) {
  const std::string fichier = FPDFPrinter ? NomSansDossier(FPDFPrinter->Filename) : std::string();
  if (FDialogues.Message)
    FDialogues.Message("Création de \"" + fichier + "\" impossible!",
                       "Vérifiez qu'il n'est pas déjà ouvert par un autre programme.");
  return true;
}

}  // namespace calvane
