// The first-term report cards of one class of 30 pupils (six subjects, four assessments each),
// from the display's construction to each card's PDF bytes through the web edition of the
// report-card printable, beside the limit: the same text boxes (strings, fonts, rectangles and
// lines of the recorded pages) drawn straight with pangocairo on a cairo PDF surface. One run;
// the counters give the ratio on one core (the cards' keys derived on the printing thread,
// thread CPU time), the time of the cards' protection alone, the ratio without it, the time of
// the protection's key derivation alone beside the limit's (one card's keys at a time, and a lot
// at a time as the key threads take them), and the wall-clock ratios with the keys derived on
// 0, 1 and 2 threads beside the layout (ratio_mural_fils0, 1, 2: medians of nine runs), and as
// the server makes a class's cards, one request a card with the target's key threads
// (ratio_mural_par_requete; the printing thread's own CPU time in them,
// ratio_processeur_par_requete).

#include <benchmark/benchmark.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bench/BulletinsClasseBanc.h"
#include "bench/EcoleMoyennesBanc.h"
#include "bench/MesureLimite.h"
#include "bench/TailleBanc.h"
#include "platform/dessin/MisesEnPageTextes.h"
#include "platform/pdf/ClesPdfR6.h"
#include "platform/pdf/DerivationsPdfR6.h"
#include "platform/pdf/DocumentPdf.h"
#include "platform/pdf/FlotsDeflatesRetenus.h"
#include "platform/threads/CoeursDisponibles.h"
#include "printing/rapports/ImpressionCibleRapportGenerationPDF.h"
#include "printing/rapports/ImpressionPDF.h"
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/parametres/ParametresImpression.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "web/impression/ImprimableBulletin.h"
#include "web/impression/RapportMrv.h"
#include "web/impression/SourceImprimableEleveClasse.h"

// Pango sorts the fonts of a family on a thread of its own; a sort still under way when the
// program ends leaves its fontconfig patterns behind.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace calvane {
namespace {

// What a page asked of its canvas, kept to be drawn again without the engine.
struct TTexte {
  int32_t X, Y;
  std::string Texte;
  TPolice Police;
};
struct TRectangle {
  TRect Rect;
  bool Plein;
  TColor Couleur;
};
struct TLigne {
  std::vector<TPoint> Points;
  TColor Couleur;
};
using TOperation = std::variant<TTexte, TRectangle, TLigne>;
using TPageNotee = std::vector<TOperation>;

// A page canvas that notes its texts, rectangles and lines, then draws on the page's own.
class TCanvasNote : public TCanvas {
 public:
  TCanvasNote(std::unique_ptr<TCanvas> AReel, TPageNotee& APage)
      : FReel(std::move(AReel)), FPage(APage) {
    Font = FReel->Font;
    Pen = FReel->Pen;
    Brush = FReel->Brush;
  }
  TSize TextExtent(std::string_view ATexte) override { return Reel().TextExtent(ATexte); }
  void TextOut(int32_t AX, int32_t AY, std::string_view ATexte) override {
    FPage.push_back(TTexte{AX, AY, std::string(ATexte), Font});
    Reel().TextOut(AX, AY, ATexte);
  }
  void Polyline(const std::vector<TPoint>& APoints) override {
    FPage.push_back(TLigne{APoints, Pen.Couleur});
    Reel().Polyline(APoints);
  }
  void FillRect(const TRect& ARect) override {
    FPage.push_back(TRectangle{ARect, true, Brush.Couleur});
    Reel().FillRect(ARect);
  }
  void Rectangle(const TRect& ARect) override {
    FPage.push_back(TRectangle{ARect, false, Pen.Couleur});
    Reel().Rectangle(ARect);
  }
  void Ellipse(const TRect& ARect) override { Reel().Ellipse(ARect); }
  void DessinerMetafile(const TMetafile& AMetafile, int32_t AX, int32_t AY) override {
    Reel().DessinerMetafile(AMetafile, AX, AY);
  }
  void DessinerJpeg(const std::vector<uint8_t>& AOctets, const TRect& ARect) override {
    Reel().DessinerJpeg(AOctets, ARect);
  }
  void DessinerPng(const std::vector<uint8_t>& AOctets, const TRect& ARect, bool ANiveauDeGris,
                   TColor AFond) override {
    Reel().DessinerPng(AOctets, ARect, ANiveauDeGris, AFond);
  }
  void SupprimerDecoupage() override { Reel().SupprimerDecoupage(); }

 private:
  TCanvas& Reel() {
    FReel->Font = Font;
    FReel->Pen = Pen;
    FReel->Brush = Brush;
    return *FReel;
  }
  std::unique_ptr<TCanvas> FReel;
  TPageNotee& FPage;
};

// The server's PDF target; with APages, each page's operations are noted.
class TCibleNotee : public TCibleRapportGenerationPDF {
 public:
  TCibleNotee(TRapport& ARapport, std::vector<TPageNotee>* APages)
      : TCibleRapportGenerationPDF(ARapport), FPages(APages) {}
  void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                             std::unique_ptr<TCanvas>& ACanvas) override {
    TCibleRapportGenerationPDF::CreerMetafileEtCanvas(AMetafile, ACanvas);
    if (!FPages) return;
    FPages->emplace_back();
    ACanvas = std::make_unique<TCanvasNote>(std::move(ACanvas), FPages->back());
  }

 private:
  std::vector<TPageNotee>* FPages;
};

// The class's 30 cards, each a PDF, as the web request prints them; the bytes written.
// AFils: the threads that derive the cards' protection keys while the cards are laid out (the
// target's default without); ATextes and ADerivations: the texts laid out by earlier requests
// and the key threads, as the request's handler keeps them (none: the run's own).
size_t BulletinsDeLaClasse(TBaseXiMrv& ABase, const banc::TClasseBanc& AClasse, uint32_t APeriode,
                           std::vector<TPageNotee>* APages, std::optional<uint32_t> AFils = 0,
                           std::shared_ptr<TMisesEnPageTextes> ATextes = nullptr,
                           std::shared_ptr<TDerivationsPdfR6> ADerivations = nullptr,
                           std::shared_ptr<TFlotsDeflatesRetenus> AFlots = nullptr) {
  TRapportMrv rapport(ABase);
  TCibleNotee cible(rapport, APages);
  cible.SetTextes(std::move(ATextes));
  cible.SetDerivations(std::move(ADerivations));
  cible.SetFlotsRetenus(std::move(AFlots));
  banc::MettreEnPageBulletins(rapport, cible, ABase, AClasse, APeriode, AFils);
  size_t octets = 0;
  cible.GenererDocumentsPDF(
      [&](int32_t, std::vector<uint8_t>& ADocument) { octets += ADocument.size(); });
  cible.LibererPDF();
  rapport.LibererPages();
  return octets;
}

double TempsMural() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The ratio of the medians of ASujet and ALimite over AFois runs of each, in turn, timed by
// AHorloge.
template <class Sujet, class Limite>
double RatioMedianes(Sujet& ASujet, Limite& ALimite, int AFois, double (*AHorloge)()) {
  std::vector<double> sujet, limite;
  for (int fois = 0; fois < AFois; ++fois) {
    double debut = AHorloge();
    ASujet();
    sujet.push_back(AHorloge() - debut);
    debut = AHorloge();
    ALimite();
    limite.push_back(AHorloge() - debut);
  }
  const double medianeLimite = banc::Mediane(limite);
  return medianeLimite > 0 ? banc::Mediane(sujet) / medianeLimite : 0;
}

// The same in wall-clock time.
template <class Sujet, class Limite>
double RatioMural(Sujet& ASujet, Limite& ALimite, int AFois) {
  return RatioMedianes(ASujet, ALimite, AFois, &TempsMural);
}

// Every text the pages drew, in order.
std::vector<std::string> Textes(const std::vector<TPageNotee>& APages) {
  std::vector<std::string> textes;
  for (const TPageNotee& page : APages)
    for (const TOperation& operation : page)
      if (const auto* texte = std::get_if<TTexte>(&operation)) textes.push_back(texte->Texte);
  return textes;
}

cairo_status_t Ajouter(void* AOctets, const unsigned char* ADonnees, unsigned int ALongueur) {
  auto* octets = static_cast<std::vector<uint8_t>*>(AOctets);
  octets->insert(octets->end(), ADonnees, ADonnees + ALongueur);
  return CAIRO_STATUS_SUCCESS;
}

void Couleur(cairo_t* ACairo, TColor ACouleur) {
  cairo_set_source_rgb(ACairo, (ACouleur & 0xFF) / 255.0, ((ACouleur >> 8) & 0xFF) / 255.0,
                       ((ACouleur >> 16) & 0xFF) / 255.0);
}

// The noted pages drawn again on one A4 PDF, pixels of 600 dots per inch turned into points.
std::vector<uint8_t> PagesDirectes(const std::vector<TPageNotee>& APages) {
  std::vector<uint8_t> octets;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(&Ajouter, &octets, 595, 842);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, 72.0 / 600, 72.0 / 600);
  PangoLayout* mise = pango_cairo_create_layout(cr);
  for (const TPageNotee& page : APages) {
    for (const TOperation& operation : page) {
      if (const auto* texte = std::get_if<TTexte>(&operation)) {
        PangoFontDescription* police = pango_font_description_new();
        pango_font_description_set_family(police, texte->Police.Nom.c_str());
        pango_font_description_set_absolute_size(
            police, std::abs(texte->Police.Hauteur) * static_cast<double>(PANGO_SCALE));
        if (texte->Police.Style & fsBold)
          pango_font_description_set_weight(police, PANGO_WEIGHT_BOLD);
        pango_layout_set_font_description(mise, police);
        pango_font_description_free(police);
        pango_layout_set_text(mise, texte->Texte.c_str(), static_cast<int>(texte->Texte.size()));
        Couleur(cr, texte->Police.Couleur);
        cairo_move_to(cr, texte->X, texte->Y);
        pango_cairo_show_layout(cr, mise);
      } else if (const auto* rect = std::get_if<TRectangle>(&operation)) {
        Couleur(cr, rect->Couleur);
        cairo_rectangle(cr, rect->Rect.Left, rect->Rect.Top, rect->Rect.Width(),
                        rect->Rect.Height());
        rect->Plein ? cairo_fill(cr) : cairo_stroke(cr);
      } else if (const auto* ligne = std::get_if<TLigne>(&operation)) {
        if (ligne->Points.empty()) continue;
        Couleur(cr, ligne->Couleur);
        cairo_move_to(cr, ligne->Points.front().X, ligne->Points.front().Y);
        for (const TPoint& point : ligne->Points) cairo_line_to(cr, point.X, point.Y);
        cairo_stroke(cr);
      }
    }
    cairo_show_page(cr);
  }
  g_object_unref(mise);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  cairo_surface_destroy(surface);
  return octets;
}

void BM_BulletinsDUneClasseContreDessinDirect(benchmark::State& AEtat) {
  banc::TEcoleBanc ecole;
  banc::PreparerBulletins(ecole);
  TBaseXiMrv& base = *ecole.FBase;
  const banc::TClasseBanc& classe = ecole.Classes.front();

  // The base keeps the class's figures (its averages, ranks and services' pupils) from one
  // generation of its cards to the next while nothing changes: each run of the class's cards
  // below begins with a change of the base, as after a grade entered, so that its first card
  // computes them as the class's first card would, and none finds them from the run before.
  const auto changerLaBase = [&] {
    TXiBulletin& modeles = ecole.Table<TXiBulletin>();
    const TypeBulletin modele = modeles.Donnees(ecole.FBulletinStandard);
    modeles.Modifier(ecole.FBulletinStandard, modele);
  };
  std::vector<TPageNotee> pages;
  BulletinsDeLaClasse(base, classe, ecole.T(0), &pages);
  size_t octets = 0, octetsLimite = 0;
  const auto bulletins = [&] {
    changerLaBase();
    octets = BulletinsDeLaClasse(base, classe, ecole.T(0), nullptr);
    benchmark::DoNotOptimize(octets);
  };
  const auto direct = [&] {
    octetsLimite = PagesDirectes(pages).size();
    benchmark::DoNotOptimize(octetsLimite);
  };
  banc::MesurerContreLimite(AEtat, bulletins, direct);
  // The cards measured are the ones the limit draws: printed again after the measured runs,
  // they write the same texts (grades, averages, ranks) as the first time.
  std::vector<TPageNotee> apres;
  BulletinsDeLaClasse(base, classe, ecole.T(0), &apres);
  AEtat.counters["memes_textes"] = Textes(apres) == Textes(pages) ? 1 : 0;
  // The cards' protections a lot at a time, as the printing thread and the key threads take
  // them; AFaire is given each lot.
  const auto parLots = [&](const auto& AFaire) {
    std::vector<TypeProtectionPdf> lot;
    for (size_t i = 0; i < classe.Eleves.size(); ++i) {
      lot.emplace_back().MotDePasseProprietaire = "proprietaire " + std::to_string(i);
      if (lot.size() == TDerivationsPdfR6::KParLot || i + 1 == classe.Eleves.size()) {
        AFaire(lot);
        lot.clear();
      }
    }
  };
  // Every card is enciphered with its own owner password, which the limit is not: that step
  // alone, on a one-page PDF, its keys derived a lot at a time as the cards' are, shows the part
  // of the cards' time that no drawing can save.
  const std::vector<uint8_t> premiere = PagesDirectes({pages.front()});
  auto protections = [&] {
    parLots([&](const std::vector<TypeProtectionPdf>& ALot) {
      const std::vector<TypeClesPdfR6> cles = DeriverClesPdfR6(ALot);
      for (size_t i = 0; i < ALot.size(); ++i)
        benchmark::DoNotOptimize(FinaliserPdfProtege(premiere, {}, ALot[i], cles[i]));
    });
  };
  const double protection = banc::Chronometrer(protections) * 1e6;
  AEtat.counters["protection_us"] = protection;
  // Its floor: the four password hashes and the file key of each card, nothing written. The
  // rounds are sequential by design (each one's key is the previous one's digest).
  auto derivations = [&] {
    for (size_t i = 0; i < classe.Eleves.size(); ++i) {
      TypeProtectionPdf protection;
      protection.MotDePasseProprietaire = "proprietaire " + std::to_string(i);
      benchmark::DoNotOptimize(DeriverClesPdfR6(protection));
    }
  };
  const double derivation = banc::Chronometrer(derivations) * 1e6;
  AEtat.counters["derivation_us"] = derivation;
  // The same keys derived a lot at a time, as the key threads take them.
  auto derivationsParLots = [&] {
    parLots([](const std::vector<TypeProtectionPdf>& ALot) {
      benchmark::DoNotOptimize(DeriverClesPdfR6(ALot));
    });
  };
  const double derivationParLots = banc::Chronometrer(derivationsParLots) * 1e6;
  // The same ratio with the cards' protection taken out of their time.
  const double limite = AEtat.counters["limite_us"];
  if (limite > 0) {
    AEtat.counters["ratio_sans_protection"] =
        (AEtat.counters["ratio"] * limite - protection) / limite;
    AEtat.counters["ratio_derivation"] = derivation / limite;
    AEtat.counters["ratio_derivation_par_lots"] = derivationParLots / limite;
  }
  // The keys derived on worker threads while the cards are laid out: wall-clock time, since the
  // work leaves the printing thread (CI has two cores).
  for (uint32_t fils : {0u, 1u, 2u}) {
    auto bulletinsFils = [&] {
      changerLaBase();
      benchmark::DoNotOptimize(BulletinsDeLaClasse(base, classe, ecole.T(0), nullptr, fils));
    };
    AEtat.counters["ratio_mural_fils" + std::to_string(fils)] =
        RatioMural(bulletinsFils, direct, banc::TailleBanc(9, 1));
  }
  // As the server makes a class's cards: one request a pupil, each with its own report and
  // target, the cards one after the other; wall-clock time, the key threads (the target's
  // default) on the cores the program may run on. The requests share the key threads, their
  // texts' layouts and their deflated streams as the request's handler keeps them, the layouts
  // and the streams from none at the class's first card (a server that made other classes' cards
  // before would have their labels already); the key threads draw the owner passwords and derive
  // protections ahead, as the handler's do, from one pass of the class to the next as from one
  // class to the next.
  std::vector<TPageNotee> pagesParRequete;
  const auto derivationsParRequete = std::make_shared<TDerivationsPdfR6>(
      TCibleRapportGenerationPDF::KFilsProtectionParDefaut, TDerivationsPdfR6::TDeriveur(),
      &TPDFQuelm::TirerMotDePasseProprietaire);
  auto parRequete = [&](std::vector<TPageNotee>* APages) {
    changerLaBase();
    auto textes = std::make_shared<TMisesEnPageTextes>();
    auto flots = std::make_shared<TFlotsDeflatesRetenus>();
    for (uint32_t eleve : classe.Eleves) {
      banc::TClasseBanc seul{classe.Classe, {eleve}, {}, {}};
      benchmark::DoNotOptimize(BulletinsDeLaClasse(base, seul, ecole.T(0), APages, std::nullopt,
                                                   textes, derivationsParRequete, flots));
    }
  };
  parRequete(&pagesParRequete);
  // Each card laid out alone draws what it draws among its class.
  AEtat.counters["memes_textes_par_requete"] = Textes(pagesParRequete) == Textes(pages) ? 1 : 0;
  auto bulletinsParRequete = [&] { parRequete(nullptr); };
  AEtat.counters["ratio_mural_par_requete"] =
      RatioMural(bulletinsParRequete, direct, banc::TailleBanc(9, 1));
  // The printing thread's own time in those requests (its CPU time: the layout, the writing and
  // the enciphering, not its waits for the keys), beside the keys of one card at a time
  // (ratio_derivation): the wall-clock ratio cannot fall under the larger of the two.
  AEtat.counters["ratio_processeur_par_requete"] =
      RatioMedianes(bulletinsParRequete, direct, banc::TailleBanc(9, 1), &banc::TempsProcesseur);
  // What the cards' documents alone cost: the limit drawing each card as a PDF of its own,
  // with its fonts embedded in each (the cards must be 30 documents).
  auto directParCarte = [&] {
    for (const TPageNotee& page : pages) benchmark::DoNotOptimize(PagesDirectes({page}).size());
  };
  AEtat.counters["ratio_limite_par_carte"] =
      RatioMural(directParCarte, direct, banc::TailleBanc(9, 1));
  // The threads asked are bounded by the cores: one is left to the cards' layout.
  AEtat.counters["coeurs"] = CoeursDisponibles();
  AEtat.counters["fils_pour_2_demandes"] = TDerivationsPdfR6(2).NombreFils();
  AEtat.counters["octets"] = static_cast<double>(octets);
  AEtat.counters["octets_limite"] = static_cast<double>(octetsLimite);
  AEtat.counters["pages"] = static_cast<double>(pages.size());
  AEtat.counters["eleves"] = static_cast<double>(classe.Eleves.size());
}
BENCHMARK(BM_BulletinsDUneClasseContreDessinDirect)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace calvane
