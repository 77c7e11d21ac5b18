#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/dessin/Canvas.h"

namespace calvane {

struct TypePagePdf;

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

  // Cleans the file name and draws the owner password of this document.
  void DebuterDocument();
  // A recorded page on a page of ALargeur x AHauteur points, recorded at AResolutionX x
  // AResolutionY pixels per inch.
  void DessinerPage(const TMetafile& APage, double ALargeur, double AHauteur, double AResolutionX,
                    double AResolutionY);
  // Writes the document to its stream or file; a file left half-written is removed.
  void TerminerDocument();
  // Forgets the pages of a document that failed; writes nothing.
  void AbandonnerDocument();

  // Ten characters drawn, repetition allowed, from the digits 2 to 9 and the capitals
  // other than I, L and O.
  static std::string TirerMotDePasseProprietaire();
  // The owner password of the document being written: empty when it is unprotected or
  // once it is written.
  const std::string& MotDePasseProprietaireCourant() const { return FMotDePasseProprietaire; }

 private:
  std::vector<TypePagePdf> FPages;
  std::vector<uint8_t>* FFluxSortie = nullptr;
  std::string FMotDePasseProprietaire;
};

}  // namespace calvane
