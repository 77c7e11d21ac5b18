/*
 * Prints one document into a byte vector: it sets up a report and its PDF target, lets the kind's
 * manager fill the report, lays out the pages and writes the first document. Success, an announced
 * print error and any other exception all free the PDF first and the pages next.
 */
#include "web/notation/DocumentGenerationPDF.h"

#include <memory>
#include <utility>

#include "printing/moteur/ImpressionExceptions.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "schooldata/base/BaseXiMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "web/impression/RapportMrv.h"

namespace calvane {

std::vector<uint8_t> GenererDocumentGenerationPDF(
    TBaseXiMrv& ABase, const TGenreGenerationPDF& AGenre, TParametresGenerationPDF& AParametres,
    uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur, std::string& ANomRessource,
    std::shared_ptr<TMisesEnPageTextes> ATextes, std::shared_ptr<TDerivationsPdfR6> ADerivations,
    std::shared_ptr<TFlotsDeflatesRetenus> AFlots) {
  TRapportMrv rapport(ABase);
  TOptionsRapport& options = rapport.Options();
  options.FAvecDate = false;
  options.FAvecPied = false;
  options.FAvecBase = false;
  options.FAvecPage = false;
  options.FIgnorerQSMessages = true;
  // Built over the report and declared after it, so the target is destroyed before the report.
  TCibleRapportGenerationPDF cible(rapport);
  cible.OptionsPDF().FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
  cible.SetTextes(std::move(ATextes));
  cible.SetDerivations(std::move(ADerivations));
  cible.SetFlotsRetenus(std::move(AFlots));
  std::vector<uint8_t> octets;
  try {
    cible.InitPDF(false);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
    std::unique_ptr<TGestionGenerationPDF> gestion =
        AGenre.CreerGestion(ABase, AParametres, ANumeroUtilisateur, AGenreUtilisateur, rapport);
    gestion->Initialiser();
    ANomRessource = gestion->GetNomRessource();
    // Must be set before GenererPages, which lays the pages out in this orientation.
    options.FOrientation =
        AParametres.Portrait ? TPrinterOrientation::poPortrait : TPrinterOrientation::poLandscape;
    rapport.GenererPages();
    const TDocument* document = cible.ListeDocuments().GetValeur(0);
    // Raised inside the try block, so it passes through a handler below that releases the PDF and
    // the pages.
    if (document == nullptr || !cible.GenererUnDocumentPDF(*document, &octets))
      throw EExceptionImpressionAucuneDonnee();
  } catch (const EExceptionImpressionAnnoncee& erreur) {
    // The manager is local to the try block and is already destroyed when this release starts.
    cible.LibererPDF();
    rapport.LibererPages();
    throw EExceptionConsultationHttpAvecMessage(erreur.Message());
  } catch (...) {
    cible.LibererPDF();
    rapport.LibererPages();
    throw;
  }
  cible.LibererPDF();
  rapport.LibererPages();
  return octets;
}

}  // namespace calvane
