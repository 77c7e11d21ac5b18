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
class TXmlDonnee;
class TXmlUtilitaireXi;

// The point sizes a browser may ask for, those the report-card options accept (in tenths).
constexpr double KTaillePoliceMinPDF = 1;
constexpr double KTaillePoliceMaxPDF = 12;

enum class TypeHttpGenerationPDF : uint8_t { ZAV, ReleveDeNotes, Bulletin, LivretScolaire };

class TParametresGenerationPDF {
 public:
  virtual ~TParametresGenerationPDF() = default;

  // Reads "options"."portrait", "taillePolice" and "taillePoliceMin", each required: a missing
  // one raises the class's name followed by " Erreur orientation", " Erreur TaillePolice" or
  // " Erreur TaillePoliceMin". Sizes come from the browser: one not finite or outside 1 point to
  // the kind's largest is refused as a missing one; a minimum above the wanted size takes that
  // size. Resources are read through the request's data builder, which knows the session's
  // identifiers.
  virtual void Lire(const TXmlDonnee& AXmlDonnee, const boost::json::object& AJSON);
  virtual std::string NomClasse() const { return "_TParametresGenerationPDF"; }
  // The largest point size the kind's options accept.
  virtual double TaillePoliceMax() const { return KTaillePoliceMaxPDF; }

  uint32_t NumeroRessource = 0;
  // A TypeHttpRessource value.
  uint8_t GenreRessource = 0;
  bool Portrait = false;
  double TaillePolice = 0;
  double TaillePoliceMin = 0;
  // The grading period of a transcript or report card (their kinds read it).
  uint32_t NumeroPeriode = 0;

 protected:
  // The object "options"; null when absent (each of its members is then missing).
  static const boost::json::object* Options(const boost::json::object& AJSON);
  // Each member of "options" is required: a missing one, of another type or out of bounds
  // raises the class's name, " Erreur " and AErreur.
  bool LireBooleen(const boost::json::object* AOptions, const char* ACle,
                   const char* AErreur) const;
  // A finite number between the bounds.
  double LireNombre(const boost::json::object* AOptions, const char* ACle, const char* AErreur,
                    double AMin, double AMax) const;
  int32_t LireEntier(const boost::json::object* AOptions, const char* ACle, const char* AErreur,
                     int32_t AMin, int32_t AMax) const;
  [[noreturn]] void Erreur(const char* AErreur) const;
  // The row of the resource object's "N"; 0 when the object, its "N" or the builder is absent.
  static uint32_t LireRessource(const TXmlUtilitaireXi* AUtilitaire,
                                const boost::json::object& AJSON, const char* ACle);
};

// The row heights of report cards and transcripts a browser may ask for, in millimetres.
constexpr int32_t KHauteurServiceMinPDF = 6;
constexpr int32_t KHauteurServiceMaxPDF = 40;
// A size in points as the options' tenths, halves to even.
int32_t TaillePoliceEnDixiemes(double APoints);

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
