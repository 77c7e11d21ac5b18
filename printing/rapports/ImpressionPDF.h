#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dessin/Canvas.h"
#include "platform/pdf/DocumentPdf.h"

namespace calvane {

class TDerivationsPdfR6;

// The program's PDF writer: one begin/end pair per document, the pages in between. The
// document information names the product; a protected PDF is enciphered with AES-256 under a
// new random owner password that is kept nowhere, and grants printing only when asked.
class TPDFQuelm {
 public:
  TPDFQuelm();
  ~TPDFQuelm();
  TPDFQuelm(const TPDFQuelm&) = delete;
  TPDFQuelm& operator=(const TPDFQuelm&) = delete;

  bool FSortieFichier = true;
  bool FImprimable = true;
  bool FModifiable = false;
  std::string Filename;
  std::string Producer = "Quelm-Sorbalint";
  std::string Author = "Quelm-Sorbalint";
  // Passed whole (UTF-8); empty opens without asking.
  std::string UserPassword;

  // True: the next documents go to the file named by Filename.
  void SetSortieFichier(bool AValeur);
  // The PDF of the next document goes into AFlux (replacing its bytes), not to a file.
  void SetFluxSortie(std::vector<uint8_t>* AFlux);

  // From now on the protection keys of the announced documents are derived on AFils threads
  // at most (fewer than the caller's cores); with none, the caller derives them when the
  // documents are handed over, two documents' keys at a time.
  // ADeriveur derives the keys of a few protections (the standard derivation when empty).
  void PreparerDerivations(
      uint32_t AFils,
      std::function<std::vector<TypeClesPdfR6>(const std::vector<TypeProtectionPdf>&)> ADeriveur =
          {});
  // From now on the keys of the announced documents are derived by ADerivations, whose threads
  // the caller keeps from one writer to the next (a request's handler, for its requests): no
  // thread starts or ends for a document. What this writer asked of them and did not take is
  // abandoned when it prepares its derivations again or is destroyed.
  void PartagerDerivations(std::shared_ptr<TDerivationsPdfR6> ADerivations);
  // The streams deflated for earlier documents, kept by the caller from one document to the
  // next (a run, or a request's handler for its requests): the documents' shared font subsets
  // are deflated once. Their bytes are the same without.
  void SetFlotsRetenus(std::shared_ptr<TFlotsDeflatesRetenus> AFlots) {
    FFlots = std::move(AFlots);
  }
  // A protected document will follow: its owner password is drawn now and its keys derived
  // meanwhile, for the user password and rights set now. Nothing without PreparerDerivations.
  void AnnoncerDocument();

  // Cleans the file name and takes the owner password of this document: the oldest announced
  // one, else a new one.
  void DebuterDocument();
  // A recorded page on a page of ALargeur x AHauteur points, recorded at AResolutionX x
  // AResolutionY pixels per inch.
  void DessinerPage(const TMetafile& APage, double ALargeur, double AHauteur, double AResolutionX,
                    double AResolutionY);
  // Writes the document to its stream or file, after the documents kept before it; a file
  // left half-written is removed.
  void TerminerDocument();
  // Forgets the pages of a document that failed; writes nothing.
  void AbandonnerDocument();

  // Lays the document's pages out as a PDF now and keeps it, with its stream or file name and
  // protection as they are now: it is protected and written by RemettreDocumentGarde, so that
  // the next documents' pages can be laid out while its keys are derived.
  void GarderDocument();
  size_t DocumentsGardes() const { return FGardes.size(); }
  // The bytes of the kept documents, and their bound: past it, the next document waits for the
  // keys of those kept rather than growing memory. By default CALVANE_PDF_EN_ATTENTE_MO
  // megabytes (a whole number from 1 to 4096), 64 when unset or anything else.
  size_t OctetsGardes() const;
  size_t TailleMaxGardes = TailleMaxGardesParDefaut();
  static size_t TailleMaxGardesParDefaut();
  bool GardesAuDelaDeLaBorne() const { return OctetsGardes() > TailleMaxGardes; }
  // True when the oldest kept document can be written without waiting for its keys.
  bool PremierGardePret() const;
  // Protects the oldest kept document and writes it to its stream or file, waiting for its
  // keys if need be. It is no longer kept, even when this raises.
  void RemettreDocumentGarde();
  // Forgets the kept documents; writes nothing.
  void AbandonnerDocumentsGardes();

  // Ten characters drawn, repetition allowed, from the digits 2 to 9 and the capitals
  // other than I, L and O.
  static std::string TirerMotDePasseProprietaire();
  // The owner password of the document being written: empty when it is unprotected or
  // once it is written.
  const std::string& MotDePasseProprietaireCourant() const { return FMotDePasseProprietaire; }

 private:
  struct TAnnonce {
    uint64_t Numero = 0;
    TypeProtectionPdf Protection;
  };
  struct TGarde {
    std::vector<uint8_t> Octets;
    std::optional<TAnnonce> Annonce;
    TypeProtectionPdf Protection;
    bool Modifiable = false;
    std::vector<uint8_t>* Flux = nullptr;
    std::string Fichier;
  };
  TypeProtectionPdf ProtectionCourante(const std::string& AProprietaire) const;
  void AbandonnerAnnonce();
  // Abandons every derivation this writer asked and did not take; forgets the kept documents.
  void AbandonnerDerivations();

  std::vector<TypePagePdf> FPages;
  std::vector<uint8_t>* FFluxSortie = nullptr;
  std::string FMotDePasseProprietaire;
  std::shared_ptr<TDerivationsPdfR6> FDerivations;
  std::shared_ptr<TFlotsDeflatesRetenus> FFlots;
  // Announced and not begun, oldest first; the one of the document being written.
  std::deque<TAnnonce> FAnnonces;
  std::optional<TAnnonce> FAnnonceCourante;
  // Laid out and not yet written, oldest first.
  std::deque<TGarde> FGardes;
};

}  // namespace calvane
