/*
 * Decodes PNG, JPEG, GIF and BMP bytes through gdk-pixbuf into a picture that owns one GdkPixbuf
 * reference, and reads, scales and re-encodes it. Charger picks the decoder from the first bytes,
 * holds the sizes announced by BMP and GIF headers against its bounds, then lets the loader decode
 * under a pixel limit; DePixelsARGB builds the same object from raw pixels. Both hand their
 * reference to the new object, which swaps it when resized and drops it when destroyed. Failures
 * leave as EErreurImage, whose text is looked up in the table of codes.
 */
#include "platform/images/ImageBitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace calvane {

namespace {

struct TNomCode {
  uint32_t Code;
  const char* Nom;
};

// Searched by TexteErreurWIC. It also names the codes thrown as plain numbers further down:
// 0x80070057 is the invalid-parameter row, 0x88982F50 the component-not-found row. A code without
// a row here gets the unknown-error text.
constexpr TNomCode KNomsCodes[] = {
    {0x00000898, "FACILITY_WINCODEC_ERR"},
    {0x00002000, "WINCODEC_ERR_BASE"},
    {0x80004005, "WINCODEC_ERR_GENERIC_ERROR"},
    {0x80070057, "WINCODEC_ERR_INVALIDPARAMETER"},
    {0x8007000E, "WINCODEC_ERR_OUTOFMEMORY"},
    {0x80004001, "WINCODEC_ERR_NOTIMPLEMENTED"},
    {0x80004004, "WINCODEC_ERR_ABORTED"},
    {0x80070005, "WINCODEC_ERR_ACCESSDENIED"},
    {0x80070216, "WINCODEC_ERR_VALUEOVERFLOW"},
    {0x88982F04, "WINCODEC_ERR_WRONGSTATE"},
    {0x88982F05, "WINCODEC_ERR_VALUEOUTOFRANGE"},
    {0x88982F07, "WINCODEC_ERR_UNKNOWNIMAGEFORMAT"},
    {0x88982F0B, "WINCODEC_ERR_UNSUPPORTEDVERSION"},
    {0x88982F0C, "WINCODEC_ERR_NOTINITIALIZED"},
    {0x88982F0D, "WINCODEC_ERR_ALREADYLOCKED"},
    {0x88982F40, "WINCODEC_ERR_PROPERTYNOTFOUND"},
    {0x88982F41, "WINCODEC_ERR_PROPERTYNOTSUPPORTED"},
    {0x88982F42, "WINCODEC_ERR_PROPERTYSIZE"},
    {0x88982F43, "WINCODEC_ERR_CODECPRESENT"},
    {0x88982F44, "WINCODEC_ERR_CODECNOTHUMBNAIL"},
    {0x88982F45, "WINCODEC_ERR_PALETTEUNAVAILABLE"},
    {0x88982F46, "WINCODEC_ERR_CODECTOOMANYSCANLINES"},
    {0x88982F48, "WINCODEC_ERR_INTERNALERROR"},
    {0x88982F49, "WINCODEC_ERR_SOURCERECTDOESNOTMATCHDIMENSIONS"},
    {0x88982F50, "WINCODEC_ERR_COMPONENTNOTFOUND"},
    {0x88982F51, "WINCODEC_ERR_IMAGESIZEOUTOFRANGE"},
    {0x88982F52, "WINCODEC_ERR_TOOMUCHMETADATA"},
    {0x88982F60, "WINCODEC_ERR_BADIMAGE"},
    {0x88982F61, "WINCODEC_ERR_BADHEADER"},
    {0x88982F62, "WINCODEC_ERR_FRAMEMISSING"},
    {0x88982F63, "WINCODEC_ERR_BADMETADATAHEADER"},
    {0x88982F70, "WINCODEC_ERR_BADSTREAMDATA"},
    {0x88982F71, "WINCODEC_ERR_STREAMWRITE"},
    {0x88982F72, "WINCODEC_ERR_STREAMREAD"},
    {0x88982F73, "WINCODEC_ERR_STREAMNOTAVAILABLE"},
    {0x88982F80, "WINCODEC_ERR_UNSUPPORTEDPIXELFORMAT"},
    {0x88982F81, "WINCODEC_ERR_UNSUPPORTEDOPERATION"},
    {0x88982F8A, "WINCODEC_ERR_INVALIDREGISTRATION"},
    {0x88982F8B, "WINCODEC_ERR_COMPONENTINITIALIZEFAILURE"},
    {0x88982F8C, "WINCODEC_ERR_INSUFFICIENTBUFFER"},
    {0x88982F8D, "WINCODEC_ERR_DUPLICATEMETADATAPRESENT"},
    {0x88982F8E, "WINCODEC_ERR_PROPERTYUNEXPECTEDTYPE"},
    {0x88982F8F, "WINCODEC_ERR_UNEXPECTEDSIZE"},
    {0x88982F90, "WINCODEC_ERR_INVALIDQUERYREQUEST"},
    {0x88982F91, "WINCODEC_ERR_UNEXPECTEDMETADATATYPE"},
    {0x88982F92, "WINCODEC_ERR_REQUESTONLYVALIDATMETADATAROOT"},
    {0x88982F93, "WINCODEC_ERR_INVALIDQUERYCHARACTER"},
    {0x88982F94, "WINCODEC_ERR_WIN32ERROR"},
    {0x88982F95, "WINCODEC_ERR_INVALIDPROGRESSIVELEVEL"},
};

// FPixbuf is a void pointer, so the header needs no gdk-pixbuf type; the type comes back here. The
// reference count is left alone.
GdkPixbuf* Pixbuf(void* APixbuf) {
  return static_cast<GdkPixbuf*>(APixbuf);
}

// These are gdk-pixbuf's own module names, used to pick a loader as well as an encoder. Autre
// gives null, which Enregistrer tests before encoding.
const char* NomType(TypeFormatImage AFormat) {
  switch (AFormat) {
    case TypeFormatImage::Png:
      return "png";
    case TypeFormatImage::Jpeg:
      return "jpeg";
    case TypeFormatImage::Gif:
      return "gif";
    case TypeFormatImage::Bmp:
      return "bmp";
    case TypeFormatImage::Autre:
      break;
  }
  return nullptr;
}

// Lives on Charger's stack and is shared with the size callback: Charger sets the limit, the
// callback raises the flag, and Charger reads it once the loader has run.
struct TControleTaille {
  uint64_t MaxPixels;
  bool Refusee = false;
};

// Called by the loader, from inside its write or close, once the header has given the dimensions.
// An exception must not cross the loader's C code, so a refusal travels back through the flag.
// Both sides are widened before the product: 65536 by 65536 is 4294967296, more than a 32-bit gint
// holds. A picture exactly at the limit passes.
void TailleConnue(GdkPixbufLoader* AChargeur, gint ALargeur, gint AHauteur, gpointer AControle) {
  auto* controle = static_cast<TControleTaille*>(AControle);
  if (ALargeur <= 0 || AHauteur <= 0 ||
      static_cast<uint64_t>(ALargeur) * static_cast<uint64_t>(AHauteur) > controle->MaxPixels) {
    controle->Refusee = true;
    // A 1×1 target keeps the decoder from allocating the announced size.
    gdk_pixbuf_loader_set_size(AChargeur, 1, 1);
  }
}

}  // namespace

// 0x88982F60 gives the sentence ending in "(ERR WINCODEC_ERR_BADIMAGE)". EErreurImage calls this
// while its base class is being built, so it may depend on nothing but its argument and the
// constant table.
std::string TexteErreurWIC(uint32_t ACode) {
  for (const TNomCode& nom : KNomsCodes)
    if (nom.Code == ACode)
      return std::string("Erreur lors de l'utilisation de windowscodecs.dll (ERR ") + nom.Nom + ")";
  return "Unknown WinCodec Error";
}

// Copying is deleted in the class, so no second object releases the same reference.
TImageBitmap::~TImageBitmap() {
  if (FPixbuf) g_object_unref(Pixbuf(FPixbuf));
}

TypeFormatImage TImageBitmap::FormatDesOctets(const std::vector<uint8_t>& AOctets) {
  // The length is compared first: empty or short input is never read past its end and comes out as
  // Autre.
  auto commence = [&](std::initializer_list<uint8_t> AMagie) {
    return AOctets.size() >= AMagie.size() &&
           std::equal(AMagie.begin(), AMagie.end(), AOctets.begin());
  };
  if (commence({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return TypeFormatImage::Png;
  if (commence({0xFF, 0xD8, 0xFF})) return TypeFormatImage::Jpeg;
  // Four characters cover both the GIF87a and the GIF89a signatures.
  if (commence({'G', 'I', 'F', '8'})) return TypeFormatImage::Gif;
  if (commence({'B', 'M'})) return TypeFormatImage::Bmp;
  return TypeFormatImage::Autre;
}

// Errors are decided in this order: unknown signature, BMP or GIF header sizes, no decoder
// available, limit exceeded, damaged data. PNG and JPEG have no header check of their own here, so
// their limit rests on TailleConnue alone.
std::unique_ptr<TImageBitmap> TImageBitmap::Charger(const std::vector<uint8_t>& AOctets,
                                                    uint64_t AMaxPixels) {
  TypeFormatImage format = FormatDesOctets(AOctets);
  if (format == TypeFormatImage::Autre) throw EErreurImage(WINCODEC_ERR_UNKNOWNIMAGEFORMAT);
  // The BMP decoder gives a cut picture without complaint: its announced size tells. It also
  // buffers the info header and the bytes up to the pixels at the sizes announced, so what the
  // header announces must lie within the bytes given.
  if (format == TypeFormatImage::Bmp) {
    const auto lire32 = [&](size_t APosition) {
      // BMP fields are little-endian, so the first byte is the lowest: 36 00 00 00 gives 0x36,
      // that is 54.
      uint32_t valeur = 0;
      for (size_t i = 0; i < 4; ++i)
        valeur |= static_cast<uint32_t>(AOctets[APosition + i]) << (8 * i);
      return valeur;
    };
    constexpr size_t kEnteteFichier = 14;
    // The furthest field read is the four-byte info header size at offset 14, so 18 bytes must be
    // there before lire32 is called.
    if (AOctets.size() < kEnteteFichier + 4) throw EErreurImage(WINCODEC_ERR_BADIMAGE);
    // Kept in 64 bits, like the sum below, which would wrap in 32: 14 plus an announced 0xFFFFFFFA
    // would come to 8 and pass. Offset 2 holds the file size, offset 10 the start of the pixels; a
    // 100-byte input that announces a 5000-byte file is refused.
    const uint64_t taille = AOctets.size();
    if (lire32(2) > taille || lire32(10) > taille ||
        kEnteteFichier + uint64_t{lire32(kEnteteFichier)} > taille)
      throw EErreurImage(WINCODEC_ERR_BADIMAGE);
  }
  // The GIF decoder makes its canvas at the logical screen's size whatever target size it is
  // given: that size is held against the bound before the decoder sees the bytes.
  if (format == TypeFormatImage::Gif && AOctets.size() >= 10) {
    // Low byte first: 0x40 then 0x01 is 64 + 256 = 320. The product of two 16-bit sides fits
    // easily in 64 bits.
    const uint64_t largeur = AOctets[6] | uint32_t{AOctets[7]} << 8;
    const uint64_t hauteur = AOctets[8] | uint32_t{AOctets[9]} << 8;
    if (largeur * hauteur > AMaxPixels) throw EErreurImage(WINCODEC_ERR_IMAGESIZEOUTOFRANGE);
  }
  GError* erreur = nullptr;
  // Naming the type fixes the decoder, so the loader does no detection of its own. Null means that
  // gdk-pixbuf has no usable module for that type.
  GdkPixbufLoader* chargeur = gdk_pixbuf_loader_new_with_type(NomType(format), &erreur);
  if (!chargeur) {
    g_clear_error(&erreur);
    throw EErreurImage(0x88982F50);
  }
  // The loader keeps this address for its signal, so the variable must outlive it; the loader is
  // closed and released before the function ends. The signal has to be connected before the first
  // write, which is when it can fire.
  TControleTaille controle{AMaxPixels};
  g_signal_connect(chargeur, "size-prepared", G_CALLBACK(TailleConnue), &controle);
  bool lu = gdk_pixbuf_loader_write(chargeur, AOctets.data(), AOctets.size(), &erreur) &&
            !controle.Refusee;
  // GLib expects a null error at the start of each call, so it is reset between the write and the
  // close.
  g_clear_error(&erreur);
  // A loader must be closed before its last reference goes, even after a failed write. Closing
  // also parses what is left, so it can still fail or raise the flag; both are tested again below.
  bool ferme = gdk_pixbuf_loader_close(chargeur, &erreur);
  g_clear_error(&erreur);
  GdkPixbuf* pixbuf =
      lu && ferme && !controle.Refusee ? gdk_pixbuf_loader_get_pixbuf(chargeur) : nullptr;
  // The loader owns the pixbuf it returns; without this reference, releasing the loader would free
  // it.
  if (pixbuf) g_object_ref(pixbuf);
  g_object_unref(chargeur);
  // Tested before the null pixbuf: a refused picture has none either and would be reported as a
  // bad image.
  if (controle.Refusee) {
    if (pixbuf) g_object_unref(pixbuf);
    throw EErreurImage(WINCODEC_ERR_IMAGESIZEOUTOFRANGE);
  }
  if (!pixbuf) throw EErreurImage(WINCODEC_ERR_BADIMAGE);
  // The private constructor rules out make_unique. The object takes over the reference held here.
  return std::unique_ptr<TImageBitmap>(new TImageBitmap(pixbuf, format));
}

std::unique_ptr<TImageBitmap> TImageBitmap::DePixelsARGB(int ALargeur, int AHauteur,
                                                         const std::vector<uint32_t>& APixels,
                                                         TypeFormatImage AFormat) {
  // The signs are tested first, so a negative side is never turned into a huge size_t in the
  // product.
  if (ALargeur <= 0 || AHauteur <= 0 ||
      APixels.size() != static_cast<size_t>(ALargeur) * static_cast<size_t>(AHauteur))
    throw EErreurImage(0x80070057);
  // An opaque picture gets no alpha channel, which not every encoder takes.
  const bool alpha = std::any_of(APixels.begin(), APixels.end(),
                                 [](uint32_t APixel) { return (APixel >> 24) != 0xFFu; });
  GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, alpha, 8, ALargeur, AHauteur);
  if (!pixbuf) throw EErreurImage(WINCODEC_ERR_OUTOFMEMORY);
  // Rows can be padded, so the rowstride may exceed width times channels: three RGB pixels fill 9
  // bytes of a 12-byte row. Each row is therefore reached through the rowstride.
  const int pas = gdk_pixbuf_get_rowstride(pixbuf), canaux = alpha ? 4 : 3;
  guchar* octets = gdk_pixbuf_get_pixels(pixbuf);
  for (int y = 0; y < AHauteur; ++y) {
    guchar* ligne = octets + static_cast<ptrdiff_t>(y) * pas;
    for (int x = 0; x < ALargeur; ++x) {
      const uint32_t pixel = APixels[static_cast<size_t>(y) * ALargeur + x];
      guchar* p = ligne + static_cast<ptrdiff_t>(x) * canaux;
      // The bytes lie in the order R, G, B, A on any machine: 0x80FF4020 becomes FF 40 20 80.
      p[0] = static_cast<guchar>(pixel >> 16);
      p[1] = static_cast<guchar>(pixel >> 8);
      p[2] = static_cast<guchar>(pixel);
      if (alpha) p[3] = static_cast<guchar>(pixel >> 24);
    }
  }
  // AFormat is stored as given, even Autre; Enregistrer then refuses until SetFormat names a
  // format it can write.
  return std::unique_ptr<TImageBitmap>(new TImageBitmap(pixbuf, AFormat));
}

int TImageBitmap::Largeur() const {
  return gdk_pixbuf_get_width(Pixbuf(FPixbuf));
}
int TImageBitmap::Hauteur() const {
  return gdk_pixbuf_get_height(Pixbuf(FPixbuf));
}

// Reverses DePixelsARGB: the result is packed, with any row padding left out.
std::vector<uint32_t> TImageBitmap::PixelsARGB() const {
  GdkPixbuf* pixbuf = Pixbuf(FPixbuf);
  const int largeur = gdk_pixbuf_get_width(pixbuf), hauteur = gdk_pixbuf_get_height(pixbuf);
  const int canaux = gdk_pixbuf_get_n_channels(pixbuf), pas = gdk_pixbuf_get_rowstride(pixbuf);
  const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
  const guchar* octets = gdk_pixbuf_read_pixels(pixbuf);
  std::vector<uint32_t> pixels(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur));
  for (int y = 0; y < hauteur; ++y) {
    const guchar* ligne = octets + static_cast<ptrdiff_t>(y) * pas;
    for (int x = 0; x < largeur; ++x) {
      const guchar* p = ligne + static_cast<ptrdiff_t>(x) * canaux;
      // With three channels, p[3] would be the next pixel's red or lie beyond the row's pixels, so
      // it is read only when there is an alpha channel.
      uint32_t a = alpha ? p[3] : 0xFFu;
      pixels[static_cast<size_t>(y) * largeur + x] =
          (a << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[2]};
    }
  }
  return pixels;
}

// Changes only what Enregistrer writes; the pixels stay as they are.
void TImageBitmap::SetFormat(TypeFormatImage AFormat) {
  if (AFormat != TypeFormatImage::Autre) FFormat = AFormat;
}

// Scales to exactly the sides given, without keeping proportions, and leaves the output format
// alone.
void TImageBitmap::Redimensionner(int ALargeur, int AHauteur, TypeModeInterpolation AMode) {
  if (ALargeur <= 0 || AHauteur <= 0) throw EErreurImage(0x80070057);
  GdkInterpType interpolation = GDK_INTERP_TILES;
  switch (AMode) {
    case TypeModeInterpolation::PlusProcheVoisin:
      interpolation = GDK_INTERP_NEAREST;
      break;
    case TypeModeInterpolation::Lineaire:
      interpolation = GDK_INTERP_BILINEAR;
      break;
    case TypeModeInterpolation::Cubique:
      interpolation = GDK_INTERP_HYPER;
      break;
    case TypeModeInterpolation::Fant:
      interpolation = GDK_INTERP_TILES;
      break;
  }
  GdkPixbuf* nouveau = gdk_pixbuf_scale_simple(Pixbuf(FPixbuf), ALargeur, AHauteur, interpolation);
  if (!nouveau) throw EErreurImage(WINCODEC_ERR_OUTOFMEMORY);
  // The old pixbuf goes only once the new one exists, so a failed scaling leaves the picture
  // unchanged.
  g_object_unref(Pixbuf(FPixbuf));
  FPixbuf = nouveau;
}

std::vector<uint8_t> TImageBitmap::Enregistrer() const {
  const char* type = NomType(FFormat);
  // Autre has no encoder name, and gdk-pixbuf can read GIF but not write it.
  if (!type || FFormat == TypeFormatImage::Gif)
    throw EErreurImage(WINCODEC_ERR_UNSUPPORTEDOPERATION);
  gchar* tampon = nullptr;
  gsize taille = 0;
  GError* erreur = nullptr;
  // The final null ends the list of encoder options, which is empty here.
  if (!gdk_pixbuf_save_to_buffer(Pixbuf(FPixbuf), &tampon, &taille, type, &erreur, nullptr)) {
    g_clear_error(&erreur);
    throw EErreurImage(WINCODEC_ERR_STREAMWRITE);
  }
  // GLib allocated the buffer, so it is copied into the vector and given back with g_free.
  std::vector<uint8_t> octets(reinterpret_cast<uint8_t*>(tampon),
                              reinterpret_cast<uint8_t*>(tampon) + taille);
  g_free(tampon);
  return octets;
}

// Neither reads nor changes FFormat. A level out of range moves to the nearest bound: 12 becomes
// "9", -3 becomes "0".
std::vector<uint8_t> TImageBitmap::EnregistrerPNG(int ANiveauCompression) const {
  const std::string niveau = std::to_string(std::clamp(ANiveauCompression, 0, 9));
  gchar* tampon = nullptr;
  gsize taille = 0;
  GError* erreur = nullptr;
  if (!gdk_pixbuf_save_to_buffer(Pixbuf(FPixbuf), &tampon, &taille, "png", &erreur, "compression",
                                 niveau.c_str(), nullptr)) {
    g_clear_error(&erreur);
    throw EErreurImage(WINCODEC_ERR_STREAMWRITE);
  }
  std::vector<uint8_t> octets(reinterpret_cast<uint8_t*>(tampon),
                              reinterpret_cast<uint8_t*>(tampon) + taille);
  g_free(tampon);
  return octets;
}

// Works like EnregistrerPNG, also apart from FFormat; a quality of 150 is sent as "100". The
// string is a local because the encoder receives only a pointer to its characters.
std::vector<uint8_t> TImageBitmap::EnregistrerJPEG(int AQualite) const {
  const std::string qualite = std::to_string(std::clamp(AQualite, 0, 100));
  gchar* tampon = nullptr;
  gsize taille = 0;
  GError* erreur = nullptr;
  if (!gdk_pixbuf_save_to_buffer(Pixbuf(FPixbuf), &tampon, &taille, "jpeg", &erreur, "quality",
                                 qualite.c_str(), nullptr)) {
    g_clear_error(&erreur);
    throw EErreurImage(WINCODEC_ERR_STREAMWRITE);
  }
  std::vector<uint8_t> octets(reinterpret_cast<uint8_t*>(tampon),
                              reinterpret_cast<uint8_t*>(tampon) + taille);
  g_free(tampon);
  return octets;
}

}  // namespace calvane
