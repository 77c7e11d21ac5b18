/*
 * Collects the recorded pages of one document and writes them as a PDF to a stream or a file.
 * DebuterDocument resets the state, DessinerPage only notes each page, and the real work is done
 * in TerminerDocument. AbandonnerDocument replaces that last step when a page fails. The stream
 * and the owner password are dropped after each document, so a stream has to be given again for
 * the next one.
 */
#include "printing/reports/ImpressionPDF.h"

#include <cstdio>
#include <fstream>
#include <utility>

#include "foundation/texte/Chaine.h"
#include "platform/pdf/DocumentPdf.h"
#include "printing/engine/ImpressionExceptions.h"
#include "transport/codage/CustomCodage.h"

namespace calvane {

// Defined here because FPages holds TypePagePdf, which the header only declares.
TPDFQuelm::TPDFQuelm() = default;
TPDFQuelm::~TPDFQuelm() = default;

void TPDFQuelm::SetSortieFichier(bool AValeur) {
  FSortieFichier = AValeur;
  if (AValeur)
    FFluxSortie = nullptr;
  else
    Filename.clear();
}

void TPDFQuelm::SetFluxSortie(std::vector<uint8_t>* AFlux) {
  Filename.clear();
  FFluxSortie = AFlux;
}

void TPDFQuelm::DebuterDocument() {
  // Only the part after the last slash is cleaned, so the folder stays as given:
  // "sortie/Classe.pdf" is split into "sortie/" and "Classe.pdf".
  const size_t separateur = Filename.find_last_of('/');
  const std::string dossier =
      separateur == std::string::npos ? "" : Filename.substr(0, separateur + 1);
  const std::string nom =
      separateur == std::string::npos ? Filename : Filename.substr(separateur + 1);
  Filename = dossier + ChaineVersNomDeFichier(nom);
  FPages.clear();
  FMotDePasseProprietaire.clear();
  if (!FModifiable) FMotDePasseProprietaire = TirerMotDePasseProprietaire();
}

std::string TPDFQuelm::TirerMotDePasseProprietaire() {
  std::string motDePasse;
  TCustomCodage::GetRandomString(10, false, motDePasse, TypesPwdChar(),
                                 TypesPwdChar{TypePwdChar::tcNum, TypePwdChar::tcMaj});
  return motDePasse;
}

void TPDFQuelm::DessinerPage(const TMetafile& APage, double ALargeur, double AHauteur,
                             double AResolutionX, double AResolutionY) {
  const auto* page = dynamic_cast<const TPageEnregistree*>(&APage);
  if (page == nullptr) throw EExceptionImpression("Page non enregistrée donnée au PDF");
  // Only the address of the page is stored, so the page must outlive the call to TerminerDocument.
  FPages.push_back({page, ALargeur, AHauteur, AResolutionX, AResolutionY});
}

void TPDFQuelm::TerminerDocument() {
  std::vector<uint8_t> octets = EcrirePdf(FPages);
  FPages.clear();
  // The owner password serves this document only.
  const std::string proprietaire = std::exchange(FMotDePasseProprietaire, std::string());
  const TypeInfosPdf infos{Producer, Author, {}};
  TypeProtectionPdf protection;
  if (!FModifiable) {
    protection.MotDePasseProprietaire = proprietaire;
    protection.MotDePasseUtilisateur = UserPassword;
    protection.Impression =
        FImprimable ? TypeImpressionPdf::ipHauteResolution : TypeImpressionPdf::ipAucune;
  }
  // A null protection leaves an editable document unprotected.
  octets = FinaliserPdf(octets, infos, FModifiable ? nullptr : &protection);
  // The stream serves this document only: the caller's next one may be gone.
  if (std::vector<uint8_t>* flux = std::exchange(FFluxSortie, nullptr)) {
    *flux = std::move(octets);
    return;
  }
  std::ofstream fichier(Filename, std::ios::binary | std::ios::trunc);
  if (fichier)
    fichier.write(reinterpret_cast<const char*>(octets.data()),
                  static_cast<std::streamsize>(octets.size()));
  if (fichier) fichier.close();
  // One test covers opening, writing and closing, since each failure leaves the stream in a failed
  // state. Closing comes first because it flushes the last bytes.
  if (!fichier) {
    std::remove(Filename.c_str());
    throw EExceptionImpression("Écriture impossible du fichier " + Filename);
  }
}

void TPDFQuelm::AbandonnerDocument() {
  FPages.clear();
  FMotDePasseProprietaire.clear();
  // The exchange stands first in the condition so that the stream is forgotten in every case. A
  // file is removed only when there was no stream and output goes to a file.
  if (std::exchange(FFluxSortie, nullptr) == nullptr && FSortieFichier && !Filename.empty())
    std::remove(Filename.c_str());
}

}  // namespace calvane
