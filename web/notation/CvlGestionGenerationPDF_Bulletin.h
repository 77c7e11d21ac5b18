#pragma once

// The report card of the "GenerationPDF" request: a pupil's, or a class's when no pupil is
// named, over one grading period, printed by the web edition of the report-card printable.

#include <cstdint>
#include <string>

#include "web/notation/GestionGenerationPDF.h"

namespace calvane {

class TOptionsBulletinReleve;

// What report cards and transcripts read beyond the base: the pupil, the period, the foot's
// fonts and the row heights.
class TParametresGenerationPDFNotation : public TParametresGenerationPDF {
 public:
  double TaillePolicePied = 0;
  double TaillePolicePiedMin = 0;
  int32_t HauteurServiceMin = 0;
  int32_t HauteurServiceMax = 0;

 protected:
  // "taillePolicePied", "taillePolicePiedMin", "hauteurServiceMin", "hauteurServiceMax" of
  // "options", each required; row heights lie between 6 and 40 mm.
  void LirePiedEtHauteurs(const boost::json::object& AJSON);
  // The pupil ("eleve") and the period ("periode"); 0 for one absent.
  uint32_t LireEleve(const TXmlDonnee& AXmlDonnee, const boost::json::object& AJSON) const;
  void LirePeriode(const TXmlDonnee& AXmlDonnee, const boost::json::object& AJSON);
};

class TParametresGenerationPDF_Bulletin : public TParametresGenerationPDFNotation {
 public:
  // The base's members; "classe" and "eleve" (the pupil when one is named, else the class);
  // "periode"; then the foot and heights and "adapterHauteurService", each required.
  void Lire(const TXmlDonnee& AXmlDonnee, const boost::json::object& AJSON) override;
  std::string NomClasse() const override { return "TParametresGenerationPDF_Bulletin"; }

  bool AdapterHauteurService = false;
};

// The base's manager over the parameters of its own kind.
class TGestionGenerationPDFNotation : public TGestionGenerationPDF {
 public:
  using TGestionGenerationPDF::TGestionGenerationPDF;
  // The name of the document's resource by its kind; empty for a kind without a name.
  std::string GetNomRessource() override;

 protected:
  // The print source of one record (the pupil's, or the class's for a class card) over the
  // period, given to the report.
  void AjouterSource(bool APourClasse);
  // The main and foot fonts and the row heights of the parameters.
  void DefinirOptions(TOptionsBulletinReleve& AOptions,
                      const TParametresGenerationPDFNotation& AParametres) const;
};

class TGestionGenerationPDF_Bulletin : public TGestionGenerationPDFNotation {
 public:
  // EInvalidCast when the parameters are not the report card's.
  TGestionGenerationPDF_Bulletin(TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres,
                                 uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur,
                                 TRapport& ARapport);

  // One record, the pupil's or the class's, and the web report-card printable over it.
  void Initialiser() override;

 private:
  TParametresGenerationPDF_Bulletin& FParametres;
};

// The report card's kind of the request.
TGenreGenerationPDF GenreGenerationPDFBulletin();

}  // namespace calvane
