#pragma once

// The timetable of the "GenerationPDF" request: one resource's week as a PDF, printed by the
// timetable printable over one grid.

#include <cstdint>
#include <string>

#include "printing/moteur/ImpressionOptions.h"
#include "web/notation/GestionGenerationPDF.h"

namespace calvane {

// A timetable's cells fit their texts between these sizes, in points.
constexpr double KTaillePoliceMaxEmploiPDF = 72;

class TParametresGenerationPDF_ZAV : public TParametresGenerationPDF {
 public:
  // The base's members, then "ressource", "numeroSemaine", "avecCoursAnnules", and the
  // required "options"."couleur" and "options"."renvoi" (0 to 3).
  void Lire(const TXmlDonnee& AXmlDonnee, const boost::json::object& AJSON) override;
  std::string NomClasse() const override { return "TParametresGenerationPDF_ZAV"; }
  double TaillePoliceMax() const override { return KTaillePoliceMaxEmploiPDF; }

  uint32_t NumeroSemaine = 0;
  bool AvecCoursAnnule = false;
  TypeGestionRenvoisImp Renvoi = TypeGestionRenvoisImp::impRenvoisAucun;
  // 0 none, 1 background, 2 text in the subject's colour; any other value is none.
  int32_t Couleur = 0;
};

class TGestionGenerationPDF_ZAV : public TGestionGenerationPDF {
 public:
  // EInvalidCast when the parameters are not the timetable's.
  TGestionGenerationPDF_ZAV(TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres,
                            uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur,
                            TRapport& ARapport);

  // The week's grid source, its options and the timetable printable, owned by the report.
  void Initialiser() override;
  std::string GetNomRessource() override;

 private:
  TParametresGenerationPDF_ZAV& FParametres;
};

TGenreGenerationPDF GenreGenerationPDFZAV();

}  // namespace calvane
