#pragma once

// The school record booklet of the "GenerationPDF" request: one pupil's booklet of the kind his
// course of study gives, with the options the web PDF presets.

#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "web/notation/GestionGenerationPDF.h"

namespace calvane {

class THorlogeSessions;
class TOptionsLivretScolaire;

class TParametresGenerationPDF_LivretScolaire : public TParametresGenerationPDF {
 public:
  // "eleve"."N" (0 when absent) and "options"."portrait" (false when absent); no font size.
  void Lire(const TXmlDonnee& AXmlDonnee, const boost::json::object& AJSON) override;
  std::string NomClasse() const override { return "TParametresGenerationPDF_LivretScolaire"; }
};

class TGestionGenerationPDF_LivretScolaire : public TGestionGenerationPDF {
 public:
  // EInvalidCast when the parameters are not the booklet's.
  TGestionGenerationPDF_LivretScolaire(TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres,
                                       uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur,
                                       TRapport& ARapport, TDateTime AAujourdhui);

  void Initialiser() override;
  // The pupil's name.
  std::string GetNomRessource() override;

  // The web PDF's options, with or without course of study; the saved option sets are not read.
  static void PreparerOptions(TOptionsLivretScolaire& AOptions, bool AAvecFiliere);

  uint32_t FNumeroFiliere = 0;

 private:
  TParametresGenerationPDF_LivretScolaire& FParametres;
  TDateTime FAujourdhui;
};

// The booklet's kind of the request; today's date from the sessions' clock.
TGenreGenerationPDF GenreGenerationPDFLivretScolaire(const THorlogeSessions& AHorloge);

}  // namespace calvane
