#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "sessions/requetes/RequeteHttpConsultation.h"
#include "web/notation/GestionGenerationPDF.h"

namespace calvane {

class TListeUtilitaires;
class TDerivationsPdfR6;
class TMisesEnPageTextes;
class TFlotsDeflatesRetenus;

// "GenerationPDF": a timetable, transcript, report card or school booklet as a PDF document,
// kept in the session for one download whose link is answered in "url". The user must have
// one of the kind's tabs open, the right space, and in the parent space the document is the
// member's of the signature. A kind without a registered manager is not served. Main thread.
class TRequeteHttpGenerationPDF : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpGenerationPDF, TRequeteHttpConsultation)

 public:
  TRequeteHttpGenerationPDF(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires);

  void Traiter(TParametresHttpConsultation& AParametres) override;

  // The kind's parameters and manager, given by the unit that prints it.
  void DefinirGenre(TypeHttpGenerationPDF AGenre, TGenreGenerationPDF ADefinition);

 private:
  TListeUtilitaires& FUtilitaires;
  std::array<TGenreGenerationPDF, 4> FGenres;
  // The texts laid out by the documents of earlier requests: a class's cards, asked one after
  // the other, share their labels, subjects and teachers' names. Bounded by its own count.
  std::shared_ptr<TMisesEnPageTextes> FTextes;
  // The threads that derive the documents' keys, kept from one request to the next: none is
  // started and ended for each document.
  std::shared_ptr<TDerivationsPdfR6> FDerivations;
  // The streams deflated for the documents of earlier requests: a class's cards share their
  // fonts' subsets. Bounded by its own size.
  std::shared_ptr<TFlotsDeflatesRetenus> FFlots;
};

// The file name of a title: path separators and control characters dropped, "fichier" when
// nothing is left, then ".pdf".
std::string NomFichierGenerationPDF(const std::string& ATitre);

}  // namespace calvane
