/*
 * Drawing calls become entries in the page's cairo recording surface, which can later be replayed
 * into another page or painted into a PNG image. CreerCanvas gives a canvas with its own cairo
 * context on that surface; texts pass through TMisesEnPageTextes to become Pango layouts, while
 * pictures have their size read from their header before an image is built. Font contexts come
 * from one process-wide font map behind a mutex. ConfigurerPolicesDessin replaces that map, so it
 * has to run before the contexts that should use the project's fonts are created.
 */
#include "platform/dessin/PageEnregistree.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <mutex>
#include <string>

#include "platform/dessin/MisesEnPageTextes.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

// The font map of every page canvas: made once from the project's configuration, shared by
// the pages of every run (Pango caches its fonts there).
struct TPolicesDessin {
  // Released at exit, with the fonts that Pango and fontconfig keep for it.
  ~TPolicesDessin() {
    // The map stays null when neither a font context nor a configuration was asked for, and
    // g_object_unref does not accept null.
    if (CartePolices != nullptr) g_object_unref(CartePolices);
  }
  // Guards the pointer below, both when it is first filled and when a configuration replaces it.
  std::mutex Verrou;
  PangoFontMap* CartePolices = nullptr;
};

// A local static is built on first use, under the language's own lock, so no order of start-up
// between source files matters.
TPolicesDessin& PolicesDessin() {
  static TPolicesDessin polices;
  return polices;
}

// The pointer is borrowed: the reference stays with the holder, so a caller must not release it.
// When no configuration was loaded before the first call, Pango's default map is made here and
// kept.
PangoFontMap* CartePolices() {
  TPolicesDessin& polices = PolicesDessin();
  std::lock_guard verrou(polices.Verrou);
  if (polices.CartePolices == nullptr) polices.CartePolices = pango_cairo_font_map_new();
  return polices.CartePolices;
}

// Red sits in the lowest byte and blue in the third, while cairo wants fractions of one. For
// instance 0x336699 gives red 0x99 = 0.6, green 0x66 = 0.4 and blue 0x33 = 0.2.
void AppliquerCouleur(cairo_t* AContexte, TColor ACouleur) {
  cairo_set_source_rgb(AContexte, (ACouleur & 0xFF) / 255.0, ((ACouleur >> 8) & 0xFF) / 255.0,
                       ((ACouleur >> 16) & 0xFF) / 255.0);
}

// cairo calls this with successive pieces of the PNG, so each piece is appended after the earlier
// ones.
cairo_status_t EcrireDansVecteur(void* AVecteur, const unsigned char* AOctets,
                                 unsigned int ATaille) {
  auto* vecteur = static_cast<std::vector<uint8_t>*>(AVecteur);
  vecteur->insert(vecteur->end(), AOctets, AOctets + ATaille);
  return CAIRO_STATUS_SUCCESS;
}

// Drawing methods put their colour, dash and transform between cairo_save and cairo_restore, so
// that none of it reaches the next call. The current path is not part of what cairo saves, which
// is why it is cleared separately.
class TCanvasPage : public TCanvas {
 public:
  // cairo_create takes its own reference to the surface, and the cairo_destroy of the destructor
  // gives it back.
  TCanvasPage(cairo_surface_t* ASurface, std::shared_ptr<TMisesEnPageTextes> ATextes)
      : FContexte(cairo_create(ASurface)), FTextes(std::move(ATextes)) {}

  ~TCanvasPage() override { cairo_destroy(FContexte); }

  // Measures with the same Font and the same layout store as TextOut, so measuring and drawing
  // rest on one source.
  TSize TextExtent(std::string_view ATexte) override { return Textes().Taille(Font, ATexte); }

  void TextOut(int32_t AX, int32_t AY, std::string_view ATexte) override {
    auto* layout = static_cast<PangoLayout*>(Textes().MiseEnPage(Font, ATexte));
    cairo_save(FContexte);
    AppliquerCouleur(FContexte, Font.Couleur);
    cairo_translate(FContexte, AX, AY);
    // Orientation counts tenths of a degree, counter-clockwise, whereas cairo's positive angles
    // turn clockwise because y grows downwards. 900 gives -pi/2, a text that reads upwards. The
    // translation comes first, so the text turns about (AX, AY) and not about the page's corner.
    if (Font.Orientation != 0) cairo_rotate(FContexte, -Font.Orientation * M_PI / 1800.0);
    cairo_move_to(FContexte, 0, 0);
    pango_cairo_show_layout(FContexte, layout);
    cairo_restore(FContexte);
  }

  void Polyline(const std::vector<TPoint>& APoints) override {
    if (APoints.size() < 2 || Pen.Style == TypeStylePen::psClear) return;
    cairo_save(FContexte);
    // With an empty path the first cairo_line_to acts as a move, so the line starts at the first
    // point instead of being joined to an older one.
    cairo_new_path(FContexte);
    // Half a unit moves the line to the middle of the pixels: a one-unit vertical line at X = 10
    // is centred on 10.5 and covers exactly 10 to 11, instead of half of two columns.
    for (const TPoint& point : APoints) cairo_line_to(FContexte, point.X + 0.5, point.Y + 0.5);
    Tracer();
    cairo_restore(FContexte);
  }

  // Fills with the brush colour whatever Brush.Style says; a caller that honours bsClear, as
  // Rectangle does, tests it first.
  void FillRect(const TRect& ARect) override {
    cairo_save(FContexte);
    AppliquerCouleur(FContexte, Brush.Couleur);
    cairo_rectangle(FContexte, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
    cairo_fill(FContexte);
    cairo_restore(FContexte);
  }

  void Rectangle(const TRect& ARect) override {
    if (Brush.Style != TypeStyleBrush::bsClear) FillRect(ARect);
    // The right and bottom edges are left out of the rectangle, so the outline runs one unit
    // inside them: from 0 to 10 it is centred on 0.5 and 9.5. The fifth point repeats the first to
    // close the outline, and Polyline itself skips a clear pen.
    Polyline({{ARect.Left, ARect.Top},
              {ARect.Right - 1, ARect.Top},
              {ARect.Right - 1, ARect.Bottom - 1},
              {ARect.Left, ARect.Bottom - 1},
              {ARect.Left, ARect.Top}});
  }

  void Ellipse(const TRect& ARect) override {
    // A scale of zero would put the cairo context in an error state that lasts, and later drawing
    // on this canvas would be lost.
    if (ARect.EstVide()) return;
    cairo_save(FContexte);
    cairo_translate(FContexte, (ARect.Left + ARect.Right) / 2.0, (ARect.Top + ARect.Bottom) / 2.0);
    // A unit circle is stretched to the rectangle: (0, 0, 40, 20) gives centre (20, 10) and radii
    // 20 and 10. The transform is restored before the stroke, otherwise the pen would be stretched
    // too and be thicker on one axis; the path itself survives the restore.
    cairo_scale(FContexte, ARect.Width() / 2.0, ARect.Height() / 2.0);
    cairo_new_path(FContexte);
    cairo_arc(FContexte, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(FContexte);
    cairo_save(FContexte);
    if (Brush.Style != TypeStyleBrush::bsClear) {
      AppliquerCouleur(FContexte, Brush.Couleur);
      // The path must survive the fill because the pen strokes it next.
      cairo_fill_preserve(FContexte);
    }
    if (Pen.Style != TypeStylePen::psClear) Tracer();
    // With a clear pen nothing has consumed the path, and cairo_restore would leave it for the
    // next fill.
    cairo_new_path(FContexte);
    cairo_restore(FContexte);
  }

  void DessinerMetafile(const TMetafile& AMetafile, int32_t AX, int32_t AY) override {
    // Only a recorded page has a cairo surface to replay; another kind of metafile is an error
    // rather than a silent blank.
    const auto* page = dynamic_cast<const TPageEnregistree*>(&AMetafile);
    if (page == nullptr) throw EErreurPlateforme("Page d'un autre genre rejouée sur une page");
    cairo_save(FContexte);
    // The source's origin is moved to (AX, AY), and the rectangle limits the replay to the page's
    // own size. No scale is applied here: one unit of the replayed page is one unit of this
    // canvas.
    cairo_set_source_surface(FContexte, static_cast<cairo_surface_t*>(page->SurfaceBrute()), AX,
                             AY);
    cairo_rectangle(FContexte, AX, AY, page->Taille().cx, page->Taille().cy);
    cairo_fill(FContexte);
    cairo_restore(FContexte);
  }

  void DessinerJpeg(const std::vector<uint8_t>& AOctets, const TRect& ARect) override;
  void DessinerPng(const std::vector<uint8_t>& AOctets, const TRect& ARect, bool ANiveauDeGris,
                   TColor AFond) override;

  void SupprimerDecoupage() override { cairo_reset_clip(FContexte); }

 private:
  // A canvas of its own run keeps its texts' layouts for itself.
  TMisesEnPageTextes& Textes() {
    if (!FTextes) FTextes = std::make_shared<TMisesEnPageTextes>();
    return *FTextes;
  }

  // Strokes the current path with the pen. The caller must have saved the context, since colour,
  // width and dash remain set, and must have ruled out psClear, which would fall into the default
  // case and draw a solid line.
  void Tracer() {
    AppliquerCouleur(FContexte, Pen.Couleur);
    // A pen of zero width still draws a line one unit wide.
    cairo_set_line_width(FContexte, std::max(1, Pen.Epaisseur));
    // The dash unit grows with the pen so that patterns keep their look. A width of 2 gives 12:
    // psDash draws 36 and skips 12, psDashDot draws 36, skips 12, draws 12, skips 12.
    const double trait = 6.0 * std::max(1, Pen.Epaisseur);
    switch (Pen.Style) {
      case TypeStylePen::psDash: {
        const double tirets[] = {trait * 3, trait};
        // cairo copies the lengths, so the local array may end with its block.
        cairo_set_dash(FContexte, tirets, 2, 0);
        break;
      }
      case TypeStylePen::psDot: {
        const double points[] = {trait, trait};
        cairo_set_dash(FContexte, points, 2, 0);
        break;
      }
      case TypeStylePen::psDashDot: {
        const double mixte[] = {trait * 3, trait, trait, trait};
        cairo_set_dash(FContexte, mixte, 4, 0);
        break;
      }
      default:
        break;
    }
    // The path goes with the stroke: cairo_restore keeps it, and a path left behind would be
    // filled again with the next rectangle's brush, over what was drawn inside this one.
    cairo_stroke(FContexte);
  }

  cairo_t* FContexte;
  std::shared_ptr<TMisesEnPageTextes> FTextes;
};

// A picture of the school base is at most this many pixels (a larger one is refused from its
// header, before anything is allocated for it).
constexpr int64_t KMaxPixelsImage = 25'000'000;

// Reads a JPEG's size from its start-of-frame marker, so that its bytes go to the PDF as
// they are; a picture whose size cannot be read is not drawn.
bool TailleJpeg(const std::vector<uint8_t>& AOctets, int& ALargeur, int& AHauteur) {
  // The segments begin after the two bytes of the start-of-image marker.
  size_t position = 2;
  if (AOctets.size() < 4 || AOctets[0] != 0xFF || AOctets[1] != 0xD8) return false;
  // The furthest byte read below is position + 8, so this bound covers the reads of a whole turn.
  while (position + 9 < AOctets.size()) {
    if (AOctets[position] != 0xFF) return false;
    const uint8_t marqueur = AOctets[position + 1];
    // The length is big-endian and counts its own two bytes but not the marker's two. A segment at
    // 2 with length 16 puts the next at 2 + 2 + 16 = 20; even a length of zero moves forward, so
    // the loop ends.
    const size_t longueur = (AOctets[position + 2] << 8) | AOctets[position + 3];
    // 0xC4, 0xC8 and 0xCC lie in the range of the frame markers but do not start a frame, so they
    // are stepped over like other segments.
    if (marqueur >= 0xC0 && marqueur <= 0xCF && marqueur != 0xC4 && marqueur != 0xC8 &&
        marqueur != 0xCC) {
      // One byte of sample precision follows the length, then the height, then the width.
      AHauteur = (AOctets[position + 5] << 8) | AOctets[position + 6];
      ALargeur = (AOctets[position + 7] << 8) | AOctets[position + 8];
      return ALargeur > 0 && AHauteur > 0;
    }
    position += 2 + longueur;
  }
  return false;
}

// cairo calls this when it lets go of the attached JPEG bytes, which may be long after
// DessinerJpeg has returned.
void LibererOctets(void* AOctets) {
  delete static_cast<std::vector<uint8_t>*>(AOctets);
}

void TCanvasPage::DessinerJpeg(const std::vector<uint8_t>& AOctets, const TRect& ARect) {
  int largeur = 0;
  int hauteur = 0;
  // The product is taken in 64 bits: two sides of 65535 give more than four thousand million,
  // beyond an int.
  if (ARect.EstVide() || !TailleJpeg(AOctets, largeur, hauteur) ||
      int64_t(largeur) * hauteur > KMaxPixelsImage)
    return;
  // The recording and the PDF keep the JPEG bytes (a DCT stream), so they are never decoded
  // here; the pixels are only needed when the page is drawn as an image, where a light grey
  // stand-in of one byte a pixel does.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_A8, largeur, hauteur);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  // Writing pixels directly calls for a flush before and a dirty mark after, so that cairo does
  // not work from an older state.
  cairo_surface_flush(image);
  // Rows are padded, so the stride and not the width gives the size: 5 pixels of one byte take 8
  // bytes a row.
  std::memset(cairo_image_surface_get_data(image), 0x33,
              size_t(cairo_image_surface_get_stride(image)) * hauteur);
  cairo_surface_mark_dirty(image);
  // The recording can be replayed after the caller's vector is gone, so the surface gets a copy of
  // its own, freed by LibererOctets.
  auto* copie = new std::vector<uint8_t>(AOctets);
  if (cairo_surface_set_mime_data(image, CAIRO_MIME_TYPE_JPEG, copie->data(), copie->size(),
                                  LibererOctets, copie) != CAIRO_STATUS_SUCCESS) {
    // The surface takes the bytes only when it accepts them.
    delete copie;
    cairo_surface_destroy(image);
    return;
  }
  cairo_save(FContexte);
  cairo_translate(FContexte, ARect.Left, ARect.Top);
  // One picture pixel becomes a fraction of the target: 800 pixels across a rectangle 200 wide
  // give a scale of 0.25. Each axis has its own factor, so the picture fills the rectangle even
  // when the proportions differ.
  cairo_scale(FContexte, ARect.Width() / double(largeur), ARect.Height() / double(hauteur));
  cairo_set_source_surface(FContexte, image, 0, 0);
  cairo_paint(FContexte);
  cairo_restore(FContexte);
  cairo_surface_destroy(image);
}

// Reads a PNG's size from its header chunk, so that a picture too large is refused before
// its decoder allocates anything.
bool TaillePng(const std::vector<uint8_t>& AOctets, int64_t& ALargeur, int64_t& AHauteur) {
  static constexpr uint8_t KSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes reach the end of the height: 8 of signature, 4 of chunk length, 4 of chunk name, then
  // 4 for each side.
  if (AOctets.size() < 24 ||
      !std::equal(std::begin(KSignature), std::end(KSignature), AOctets.begin()) ||
      std::memcmp(AOctets.data() + 12, "IHDR", 4) != 0)
    return false;
  // Reads a big-endian 32-bit number, widened first so that a set top bit does not turn it
  // negative. The bytes 00 00 01 2C give 300.
  const auto mot = [&AOctets](size_t APosition) {
    return (int64_t(AOctets[APosition]) << 24) | (int64_t(AOctets[APosition + 1]) << 16) |
           (int64_t(AOctets[APosition + 2]) << 8) | int64_t(AOctets[APosition + 3]);
  };
  ALargeur = mot(16);
  AHauteur = mot(20);
  return ALargeur > 0 && AHauteur > 0;
}

// The decoder's place in bytes it does not own; both must last as long as the decoding call.
struct TLecturePng {
  const std::vector<uint8_t>* Octets;
  size_t Position = 0;
};

cairo_status_t LireOctetsPng(void* ALecture, unsigned char* ADestination, unsigned int ATaille) {
  auto* lecture = static_cast<TLecturePng*>(ALecture);
  // Position never goes past the size, so the subtraction cannot wrap. A request larger than what
  // is left is refused whole, which makes a truncated file a decoding error.
  if (lecture->Octets->size() - lecture->Position < ATaille) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(ADestination, lecture->Octets->data() + lecture->Position, ATaille);
  lecture->Position += ATaille;
  return CAIRO_STATUS_SUCCESS;
}

void TCanvasPage::DessinerPng(const std::vector<uint8_t>& AOctets, const TRect& ARect,
                              bool ANiveauDeGris, TColor AFond) {
  int64_t largeur = 0;
  int64_t hauteur = 0;
  // Each side is checked before the product: two sides near 2^32 would overflow even 64 bits.
  if (ARect.EstVide() || !TaillePng(AOctets, largeur, hauteur) || largeur > KMaxPixelsImage ||
      hauteur > KMaxPixelsImage || largeur * hauteur > KMaxPixelsImage)
    return;
  TLecturePng lecture{&AOctets};
  cairo_surface_t* image = cairo_image_surface_create_from_png_stream(LireOctetsPng, &lecture);
  // A picture that does not decode leaves the page untouched, background included.
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  if (ANiveauDeGris) {
    cairo_surface_flush(image);
    unsigned char* donnees = cairo_image_surface_get_data(image);
    const int largeurImage = cairo_image_surface_get_width(image);
    const int pas = cairo_image_surface_get_stride(image);
    const cairo_format_t format = cairo_image_surface_get_format(image);
    // Only these two formats hold a pixel as one 32-bit word with 8 bits a colour; a picture in
    // another format keeps its colours.
    if (donnees != nullptr && (format == CAIRO_FORMAT_ARGB32 || format == CAIRO_FORMAT_RGB24)) {
      for (int ligne = 0; ligne < cairo_image_surface_get_height(image); ++ligne) {
        auto* pixels = reinterpret_cast<uint32_t*>(donnees + size_t(ligne) * pas);
        for (int colonne = 0; colonne < largeurImage; ++colonne) {
          const uint32_t pixel = pixels[colonne];
          // The weights add up to 1, so white stays 255 and pure green gives 150. In ARGB32 the
          // colours are already multiplied by alpha, and a weighted mean cannot exceed that alpha,
          // so the pixel stays valid with its top byte unchanged.
          const auto gris = static_cast<uint32_t>(std::nearbyint(
              0.3 * ((pixel >> 16) & 0xFF) + 0.59 * ((pixel >> 8) & 0xFF) + 0.11 * (pixel & 0xFF)));
          pixels[colonne] = (pixel & 0xFF000000u) | (gris << 16) | (gris << 8) | gris;
        }
      }
    }
    cairo_surface_mark_dirty(image);
  }
  cairo_save(FContexte);
  // Painted before the picture so that it shows through transparent pixels, and before the
  // translation because ARect is in page coordinates.
  if (AFond != clNone) {
    AppliquerCouleur(FContexte, AFond);
    cairo_rectangle(FContexte, ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
    cairo_fill(FContexte);
  }
  cairo_translate(FContexte, ARect.Left, ARect.Top);
  cairo_scale(FContexte, ARect.Width() / double(cairo_image_surface_get_width(image)),
              ARect.Height() / double(cairo_image_surface_get_height(image)));
  cairo_set_source_surface(FContexte, image, 0, 0);
  cairo_paint(FContexte);
  cairo_restore(FContexte);
  cairo_surface_destroy(image);
}

}  // namespace

// The extents bound what the recording keeps to the page's size. The content has alpha, so an
// undrawn area stays transparent when the page is replayed over something else.
TPageEnregistree::TPageEnregistree(TSize ATaille, TSize ACadre) : FTaille(ATaille), FCadre(ACadre) {
  const cairo_rectangle_t etendue{0, 0, double(ATaille.cx), double(ATaille.cy)};
  FSurface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &etendue);
}

TPageEnregistree::~TPageEnregistree() {
  cairo_surface_destroy(static_cast<cairo_surface_t*>(FSurface));
}

std::unique_ptr<TCanvas> TPageEnregistree::CreerCanvas(
    std::shared_ptr<TMisesEnPageTextes> ATextes) {
  return std::make_unique<TCanvasPage>(static_cast<cairo_surface_t*>(FSurface), std::move(ATextes));
}

// The caller owns the returned PangoContext and releases it with g_object_unref. The options are
// copied into the context, so they can be destroyed at once.
void* NouveauContextePolicesDessin() {
  PangoContext* contexte = pango_font_map_create_context(CartePolices());
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(contexte, options);
  cairo_font_options_destroy(options);
  return contexte;
}

std::vector<uint8_t> TPageEnregistree::EnPng(int32_t ALargeur, int32_t AHauteur) const {
  std::vector<uint8_t> octets;
  if (ALargeur <= 0 || AHauteur <= 0) return octets;
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, ALargeur, AHauteur);
  cairo_t* contexte = cairo_create(image);
  // A new RGB24 image is black and the recording is transparent where nothing was drawn, so white
  // goes first.
  cairo_set_source_rgb(contexte, 1, 1, 1);
  cairo_paint(contexte);
  // Each axis is scaled alone: a page of 2000 x 1000 in an image of 500 x 500 gets 0.25 and 0.5. A
  // page with a zero side is left unscaled, which avoids the division.
  if (FTaille.cx > 0 && FTaille.cy > 0)
    cairo_scale(contexte, ALargeur / double(FTaille.cx), AHauteur / double(FTaille.cy));
  cairo_set_source_surface(contexte, static_cast<cairo_surface_t*>(FSurface), 0, 0);
  cairo_paint(contexte);
  cairo_destroy(contexte);
  // The status is kept aside so that the image is freed before an exception may leave.
  const cairo_status_t etat = cairo_surface_write_to_png_stream(image, EcrireDansVecteur, &octets);
  cairo_surface_destroy(image);
  if (etat != CAIRO_STATUS_SUCCESS)
    throw EErreurPlateforme(std::string("Image de page impossible : ") +
                            cairo_status_to_string(etat));
  return octets;
}

void ConfigurerPolicesDessin(std::string_view AConfiguration) {
  FcConfig* configuration = FcConfigCreate();
  // fontconfig expects a text ended by a zero byte, which a string_view does not promise.
  const std::string texte(AConfiguration);
  if (!FcConfigParseAndLoadFromMemory(configuration,
                                      reinterpret_cast<const FcChar8*>(texte.c_str()), FcTrue) ||
      !FcConfigBuildFonts(configuration)) {
    // The shared map has not been touched yet, so after a refusal the earlier fonts remain in use.
    FcConfigDestroy(configuration);
    throw EErreurPlateforme("Configuration des polices refusée");
  }
  // The FreeType kind of map is the one built on fontconfig, as the cast on the next line
  // requires.
  PangoFontMap* carte = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(carte), configuration);
  // cairo substitutes in the current configuration: ours, so that it does not load the
  // machine's (and its fonts) beside it.
  FcConfigSetCurrent(configuration);
  // The font map holds its own reference to the configuration.
  FcConfigDestroy(configuration);
  TPolicesDessin& polices = PolicesDessin();
  // The new map is complete before the lock is taken, so other threads wait only for the exchange
  // of pointers.
  std::lock_guard verrou(polices.Verrou);
  if (polices.CartePolices != nullptr) g_object_unref(polices.CartePolices);
  polices.CartePolices = carte;
}

}  // namespace calvane
