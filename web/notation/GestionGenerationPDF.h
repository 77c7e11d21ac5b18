#pragma once

// What a kind of PDF document of the web spaces supplies to the "GenerationPDF" request: its
// parameters read from the request, and its manager that fills the school report with the
// printable of the document. The kinds register on the request's handler.

#include <boost/json/object.hpp>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace calvane {

class TBaseXiMrv;
class TRapport;

enum class TypeHttpGenerationPDF : uint8_t { ZAV, ReleveDeNotes, Bulletin, LivretScolaire };

class TParametresGenerationPDF {
 public:
  virtual ~TParametresGenerationPDF() = default;

  // Reads "options"."portrait", "taillePolice" and "taillePoliceMin", each required: a missing
  // one raises the class's name followed by " Erreur orientation", " Erreur TaillePolice" or
  // " Erreur TaillePoliceMin".
  virtual void Lire(const boost::json::object& AJSON);
  virtual std::string NomClasse() const { return "_TParametresGenerationPDF"; }

  uint32_t NumeroRessource = 0;
  // A TypeHttpRessource value.
  uint8_t GenreRessource = 0;
  bool Portrait = false;
  double TaillePolice = 0;
  double TaillePoliceMin = 0;
  // The grading period of a transcript or report card (their kinds read it).
  uint32_t NumeroPeriode = 0;
};

class TGestionGenerationPDF {
 public:
  TGestionGenerationPDF(TBaseXiMrv& ABase, TParametresGenerationPDF& AParametres,
                        uint32_t ANumeroUtilisateur, uint8_t AGenreUtilisateur, TRapport& ARapport)
      : FBaseXi(ABase),
        FParametresPDF(AParametres),
        FNumeroUtilisateur(ANumeroUtilisateur),
        FGenreUtilisateur(AGenreUtilisateur),
        FRapport(ARapport) {}
  virtual ~TGestionGenerationPDF() = default;

  // Fills the report.
  virtual void Initialiser() = 0;
  // The display name of the document's resource.
  virtual std::string GetNomRessource() = 0;

 protected:
  TBaseXiMrv& FBaseXi;
  TParametresGenerationPDF& FParametresPDF;
  uint32_t FNumeroUtilisateur;
  uint8_t FGenreUtilisateur;
  TRapport& FRapport;
};

// A kind's parameters and manager.
struct TGenreGenerationPDF {
  std::function<std::unique_ptr<TParametresGenerationPDF>()> CreerParametres;
  std::function<std::unique_ptr<TGestionGenerationPDF>(TBaseXiMrv&, TParametresGenerationPDF&,
                                                       uint32_t, uint8_t, TRapport&)>
      CreerGestion;
};

}  // namespace calvane
