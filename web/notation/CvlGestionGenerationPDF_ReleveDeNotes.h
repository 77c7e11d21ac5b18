#pragma once

// The transcript of the "GenerationPDF" request: always a pupil's, over one grading period,
// printed by the web edition of the transcript printable.

#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "web/notation/CvlGestionGenerationPDF_Bulletin.h"

namespace calvane {

class THorlogeSessions;

class TParametresGenerationPDF_ReleveDeNotes : public TParametresGenerationPDFNotation {
 public:
  // The base's members, "eleve", "periode", then the foot and heights; "adapterHauteurService"
  // is never read.
  void Lire(const TXmlDonnee& AXmlDonnee, const boost::json::object& AJSON) override;
  std::string NomClasse() const override { return "TParametresGenerationPDF_ReleveDeNotes"; }
};

class TGestionGenerationPDF_ReleveDeNotes : public TGestionGenerationPDFNotation {
 public:
  // EInvalidCast when the parameters are not the transcript's. ADateDuJour bounds what a pupil
  // or a parent sees.
  TGestionGenerationPDF_ReleveDeNotes(TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres,
                                      uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur,
                                      TRapport& ARapport, TDateTime ADateDuJour);

  // The pupil's record and the web transcript printable over it.
  void Initialiser() override;

 private:
  TParametresGenerationPDF_ReleveDeNotes& FParametres;
  TDateTime FDateDuJour;
};

// The transcript's kind of the request, dated by the sessions' clock.
TGenreGenerationPDF GenreGenerationPDFReleveDeNotes(const THorlogeSessions& AHorloge);

}  // namespace calvane
