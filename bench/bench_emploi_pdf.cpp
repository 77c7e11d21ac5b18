// Every teacher's timetable of one week as a PDF document, the web request's timetable kind
// taken from its manager to the document's bytes, in a school of 3,000 pupils (100 classes of
// 30, one teacher a class who gives its two lessons), beside the limit: the same grid's lines,
// cells and texts drawn straight on a cairo PDF surface. One run; the counters give the ratio.

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>

#include <string>
#include <vector>

#include "bench/EcoleEnseignantsBanc.h"
#include "bench/MesureLimite.h"
#include "printing/moteur/ImpressionDessin.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/notation/CvlGestionGenerationPDF_ZAV.h"

// Pango sorts the fonts of a family on a thread of its own; a sort still under way when the
// program ends leaves its fontconfig patterns behind.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace calvane {
namespace {

constexpr uint32_t kSemaine = 2;
constexpr int32_t kJours = 5;
constexpr int32_t kPlaces = 10;

// One teacher's week through the timetable kind, as the request runs it.
size_t DocumentDuProfesseur(TBaseXiMrv& ABase, uint32_t AProfesseur) {
  TParametresGenerationPDF_ZAV parametres;
  parametres.NumeroRessource = AProfesseur;
  parametres.GenreRessource = static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Enseignant);
  parametres.NumeroSemaine = kSemaine;
  parametres.TaillePolice = 10;
  parametres.TaillePoliceMin = 6;
  parametres.Couleur = 1;
  parametres.Renvoi = TypeGestionRenvoisImp::impRenvoisSousBloc;
  TRapport rapport;
  TOptionsRapport& options = rapport.Options();
  options.FAvecDate = options.FAvecPied = options.FAvecBase = options.FAvecPage = false;
  options.FIgnorerQSMessages = true;
  TCibleRapportGenerationPDF cible(rapport);
  cible.InitPDF(false);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
  std::vector<uint8_t> octets;
  {
    TGestionGenerationPDF_ZAV gestion(
        ABase, parametres, AProfesseur,
        static_cast<uint8_t>(TypeHttpRessource::HttpRessource_Enseignant), rapport);
    gestion.Initialiser();
    options.FOrientation = TPrinterOrientation::poLandscape;
    rapport.GenererPages();
    if (const TDocument* document = cible.ListeDocuments().GetValeur(0))
      cible.GenererUnDocumentPDF(*document, &octets);
  }
  cible.LibererPDF();
  rapport.LibererPages();
  return octets.size();
}

cairo_status_t Ajouter(void* AOctets, const unsigned char* ADonnees, unsigned int ALongueur) {
  auto* octets = static_cast<std::vector<uint8_t>*>(AOctets);
  octets->insert(octets->end(), ADonnees, ADonnees + ALongueur);
  return CAIRO_STATUS_SUCCESS;
}

// The same page drawn by hand: title, day and hour labels, the grid's lines, and each course's
// coloured cell with its two lines of text.
size_t PageDirecte(TXiRelationCoursRessource& ALiens, uint32_t AProfesseur) {
  std::vector<uint8_t> octets;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(&Ajouter, &octets, 842, 595);
  cairo_t* cr = cairo_create(surface);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 12);
  cairo_move_to(cr, 300, 40);
  const std::string titre = "PROF - du 08 au 12 septembre";
  cairo_show_text(cr, titre.c_str());
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 8);
  const double gauche = 60, haut = 70, largeur = 150, hauteur = 48;
  for (int32_t jour = 0; jour < kJours; ++jour) {
    cairo_move_to(cr, gauche + jour * largeur + 60, haut - 6);
    cairo_show_text(cr, "jour");
  }
  for (int32_t place = 0; place <= kPlaces; ++place) {
    cairo_move_to(cr, 20, haut + place * hauteur + 8);
    cairo_show_text(cr, "08h00");
    cairo_move_to(cr, gauche, haut + place * hauteur);
    cairo_line_to(cr, gauche + kJours * largeur, haut + place * hauteur);
  }
  for (int32_t jour = 0; jour <= kJours; ++jour) {
    cairo_move_to(cr, gauche + jour * largeur, haut);
    cairo_line_to(cr, gauche + jour * largeur, haut + kPlaces * hauteur);
  }
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  TypeDomaine semaine;
  semaine.AjouterSemaine(kSemaine);
  const TypeEnsembleStatut statuts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                   EnseignementPermanence, EnseignementHistorique};
  int32_t rang = 0;
  for (uint32_t cours :
       ALiens.CoursDeRessource(Professeur, AProfesseur, statuts, semaine, {}, false)) {
    (void)cours;
    const double x = gauche + (rang % kJours) * largeur, y = haut + (rang % kPlaces) * hauteur;
    cairo_set_source_rgb(cr, 0.56, 0.75, 0.88);
    cairo_rectangle(cr, x, y, largeur, hauteur);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 40, y + 20);
    cairo_show_text(cr, "MATIERE");
    cairo_move_to(cr, x + 50, y + 32);
    cairo_show_text(cr, "CLASSE");
    ++rang;
  }
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return octets.size();
}

void BM_EmploisPdfDesProfesseursContreDessinDirect(benchmark::State& AEtat) {
  SetImpressionSansImprimante(true);
  banc::TEcoleEnseignantsBanc ecole;
  TBaseXiMrv& base = *ecole.demo.FBase;
  auto& liens = ecole.demo.Table<TXiRelationCoursRessource>();
  size_t documents = 0, pages = 0;
  const auto emplois = [&] {
    documents = 0;
    for (uint32_t professeur : ecole.enseignants)
      documents += DocumentDuProfesseur(base, professeur);
    benchmark::DoNotOptimize(documents);
  };
  const auto direct = [&] {
    pages = 0;
    for (uint32_t professeur : ecole.enseignants) pages += PageDirecte(liens, professeur);
    benchmark::DoNotOptimize(pages);
  };
  banc::MesurerContreLimite(AEtat, emplois, direct);
  AEtat.counters["octets"] = static_cast<double>(documents);
  AEtat.counters["octets_limite"] = static_cast<double>(pages);
  AEtat.counters["professeurs"] = static_cast<double>(ecole.enseignants.size());
}
BENCHMARK(BM_EmploisPdfDesProfesseursContreDessinDirect)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace calvane
