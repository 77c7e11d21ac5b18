#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "web/notation/GestionGenerationPDF.h"

namespace calvane {

class TBaseXiMrv;
class TDerivationsPdfR6;
class TFlotsDeflatesRetenus;
class TMisesEnPageTextes;

// One document of the "GenerationPDF" request as one PDF, made on the main thread in one go: a
// school report with the PDF target (A4; no date, foot, base name or page number; the engine's
// messages suppressed), filled by the kind's manager over AParametres, in the parameters'
// orientation; its pages laid out, then its first document written. ANomRessource receives the
// manager's name of the resource. A print error the engine announces is raised as the user's
// message; a report without a document raises EExceptionImpressionAucuneDonnee. The report, its
// target and the PDF writer are freed before the call returns, on failure too. ATextes, when
// given, holds the texts laid out by the caller's earlier documents and keeps this one's;
// ADerivations, the caller's threads that derive the document's keys while it is laid out;
// AFlots, the streams deflated for the caller's earlier documents, which keeps this one's.
std::vector<uint8_t> GenererDocumentGenerationPDF(
    TBaseXiMrv& ABase, const TGenreGenerationPDF& AGenre, TParametresGenerationPDF& AParametres,
    uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur, std::string& ANomRessource,
    std::shared_ptr<TMisesEnPageTextes> ATextes = nullptr,
    std::shared_ptr<TDerivationsPdfR6> ADerivations = nullptr,
    std::shared_ptr<TFlotsDeflatesRetenus> AFlots = nullptr);

}  // namespace calvane
