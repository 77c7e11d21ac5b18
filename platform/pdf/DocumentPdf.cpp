/*
 * Writes recorded pages into a PDF in memory through cairo, then gives that PDF its document
 * information and, when asked, its encryption. FinaliserPdf without a protection goes straight to
 * qpdf. With one it derives the keys and hands over to FinaliserPdfProtege, which tries
 * ChiffrerPdfR6 and falls back to qpdf when that returns nothing. Failures reported by cairo or
 * qpdf are raised as EErreurPlateforme once the library's objects are released.
 */
#include "platform/pdf/DocumentPdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <qpdf/qpdf-c.h>

#include <string>

#include "platform/erreurs/Exception.h"
#include "platform/pdf/ChiffrementPdf.h"
#include "platform/pdf/ClesPdfR6.h"
#include "platform/pdf/FlotsDeflatesRetenus.h"

namespace calvane {

namespace {

// cairo calls this for each run of bytes it writes. AVecteur is the closure given when the surface
// was created, so the vector must outlive the surface.
cairo_status_t AjouterOctets(void* AVecteur, const unsigned char* AOctets, unsigned int ATaille) {
  auto* vecteur = static_cast<std::vector<uint8_t>*>(AVecteur);
  vecteur->insert(vecteur->end(), AOctets, AOctets + ATaille);
  return CAIRO_STATUS_SUCCESS;
}

// The general writer (qpdf), for any layout: it derives its own keys.
std::vector<uint8_t> FinaliserPdfQpdf(const std::vector<uint8_t>& APdf, const TypeInfosPdf& AInfos,
                                      const TypeProtectionPdf* AProtection);

}  // namespace

std::vector<uint8_t> EcrirePdf(const std::vector<TypePagePdf>& APages,
                               TFlotsDeflatesRetenus* AFlots) {
  std::vector<uint8_t> octets;
  // Without pages the result is an empty vector, not a PDF without pages; front() below needs at
  // least one.
  if (APages.empty()) return octets;
  // Must live until cairo_surface_finish has returned, because cairo still deflates streams there,
  // the font subsets among them.
  const TFlotsDeflatesRetenus::TActivation activation(AFlots);
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(
      AjouterOctets, &octets, APages.front().LargeurPoints, APages.front().HauteurPoints);
  cairo_t* contexte = cairo_create(surface);
  for (const TypePagePdf& page : APages) {
    // The size given at creation is the first page's alone; cairo wants each page's size set
    // before anything is drawn on it.
    cairo_pdf_surface_set_size(surface, page.LargeurPoints, page.HauteurPoints);
    // A null recording still reaches cairo_show_page and gives a blank page of the asked size.
    if (page.Page != nullptr) {
      cairo_save(contexte);
      // From recorded pixels to points: at 600 pixels per inch the factor is 0.12, so 4960 pixels
      // cover 595.2 points. Without the save and restore around it, the factors of successive
      // pages would multiply.
      cairo_scale(contexte, 72.0 / page.ResolutionX, 72.0 / page.ResolutionY);
      cairo_set_source_surface(contexte, static_cast<cairo_surface_t*>(page.Page->SurfaceBrute()),
                               0, 0);
      cairo_paint(contexte);
      cairo_restore(contexte);
    }
    cairo_show_page(contexte);
  }
  cairo_destroy(contexte);
  // Finishing sends the last bytes to octets, so the status is read after it and before the
  // surface is destroyed.
  cairo_surface_finish(surface);
  const cairo_status_t etat = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (etat != CAIRO_STATUS_SUCCESS)
    throw EErreurPlateforme(std::string("Écriture du PDF impossible : ") +
                            cairo_status_to_string(etat));
  return octets;
}

std::vector<uint8_t> FinaliserPdf(const std::vector<uint8_t>& APdf, const TypeInfosPdf& AInfos,
                                  const TypeProtectionPdf* AProtection) {
  if (AProtection != nullptr)
    return FinaliserPdfProtege(APdf, AInfos, *AProtection, DeriverClesPdfR6(*AProtection));
  return FinaliserPdfQpdf(APdf, AInfos, nullptr);
}

std::vector<uint8_t> FinaliserPdfProtege(const std::vector<uint8_t>& APdf,
                                         const TypeInfosPdf& AInfos,
                                         const TypeProtectionPdf& AProtection,
                                         const TypeClesPdfR6& ACles) {
  // The drawing library's files are enciphered here, each hash computed once; the general
  // writer takes any other layout.
  if (std::optional<std::vector<uint8_t>> chiffre = ChiffrerPdfR6(APdf, AInfos, ACles))
    return std::move(*chiffre);
  // qpdf starts again from the passwords of AProtection; ACles plays no part on this path.
  return FinaliserPdfQpdf(APdf, AInfos, &AProtection);
}

namespace {

std::vector<uint8_t> FinaliserPdfQpdf(const std::vector<uint8_t>& APdf, const TypeInfosPdf& AInfos,
                                      const TypeProtectionPdf* AProtection) {
  // The C interface of qpdf: its C++ headers do not compile in C++20 with this compiler.
  qpdf_data pdf = qpdf_init();
  // Copies qpdf's message before qpdf_cleanup frees it, then releases pdf: each throw below goes
  // through here, and pdf must not be used afterwards.
  const auto erreur = [&pdf]() {
    std::string texte = "PDF illisible";
    if (qpdf_has_error(pdf))
      texte += std::string(" : ") + qpdf_get_error_full_text(pdf, qpdf_get_error(pdf));
    qpdf_cleanup(&pdf);
    return EErreurPlateforme(texte);
  };
  qpdf_silence_errors(pdf);
  qpdf_set_suppress_warnings(pdf, QPDF_TRUE);
  // The result is a set of bits; testing QPDF_ERRORS alone lets a file that only raised warnings
  // go on.
  if (qpdf_read_memory(pdf, "document", reinterpret_cast<const char*>(APdf.data()), APdf.size(),
                       nullptr) &
      QPDF_ERRORS)
    throw erreur();
  const qpdf_oh trailer = qpdf_get_trailer(pdf);
  qpdf_oh infos = qpdf_oh_get_key(pdf, trailer, "/Info");
  // A file without /Info gets a new dictionary, made indirect because the trailer must refer to it
  // by reference.
  if (!qpdf_oh_is_dictionary(pdf, infos)) {
    infos = qpdf_make_indirect_object(pdf, qpdf_oh_new_dictionary(pdf));
    qpdf_oh_replace_key(pdf, trailer, "/Info", infos);
  }
  qpdf_oh_replace_key(pdf, infos, "/Producer",
                      qpdf_oh_new_unicode_string(pdf, AInfos.Producteur.c_str()));
  qpdf_oh_replace_key(pdf, infos, "/Author",
                      qpdf_oh_new_unicode_string(pdf, AInfos.Auteur.c_str()));
  // An empty title writes nothing, so a title already in the file stays.
  if (!AInfos.Titre.empty())
    qpdf_oh_replace_key(pdf, infos, "/Title",
                        qpdf_oh_new_unicode_string(pdf, AInfos.Titre.c_str()));
  if (qpdf_init_write_memory(pdf) & QPDF_ERRORS) throw erreur();
  if (AProtection != nullptr) {
    qpdf_r3_print_e impression = qpdf_r3p_none;
    if (AProtection->Impression == TypeImpressionPdf::ipHauteResolution)
      impression = qpdf_r3p_full;
    else if (AProtection->Impression == TypeImpressionPdf::ipBasseResolution)
      impression = qpdf_r3p_low;
    // Comes after qpdf_init_write_memory, which creates the writer these settings belong to, and
    // before qpdf_write. The first flag grants accessibility and the five QPDF_FALSE withhold the
    // other rights; the last one enciphers the metadata too.
    qpdf_set_r6_encryption_parameters2(pdf, AProtection->MotDePasseUtilisateur.c_str(),
                                       AProtection->MotDePasseProprietaire.c_str(), QPDF_TRUE,
                                       QPDF_FALSE, QPDF_FALSE, QPDF_FALSE, QPDF_FALSE, QPDF_FALSE,
                                       impression, QPDF_TRUE);
  }
  if (qpdf_write(pdf) & QPDF_ERRORS) throw erreur();
  // The buffer belongs to pdf, so its bytes are copied before the cleanup.
  const unsigned char* debut = qpdf_get_buffer(pdf);
  std::vector<uint8_t> octets(debut, debut + qpdf_get_buffer_length(pdf));
  qpdf_cleanup(&pdf);
  return octets;
}

}  // namespace

}  // namespace calvane
