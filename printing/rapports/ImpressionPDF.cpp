/*
 * Collects recorded pages, lays them out as a PDF and writes it, protected unless modifiable, to a
 * stream or a file. DebuterDocument settles the owner password, DessinerPage gathers the pages,
 * GarderDocument turns them into bytes queued in FGardes, and RemettreDocumentGarde protects and
 * writes the oldest of that queue. Keys may be derived ahead: AnnoncerDocument queues a request,
 * whose number travels from FAnnonces to FAnnonceCourante and then into the kept document, until
 * it is taken or abandoned. Announcements are matched to documents purely by their order.
 */
#include "printing/rapports/ImpressionPDF.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string_view>
#include <utility>

#include "foundation/texte/Chaine.h"
#include "platform/pdf/DerivationsPdfR6.h"
#include "platform/pdf/DocumentPdf.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "transport/codage/CustomCodage.h"

namespace calvane {

TPDFQuelm::TPDFQuelm() = default;

TPDFQuelm::~TPDFQuelm() {
  AbandonnerDerivations();
}

void TPDFQuelm::PreparerDerivations(
    uint32_t AFils,
    std::function<std::vector<TypeClesPdfR6>(const std::vector<TypeProtectionPdf>&)> ADeriveur) {
  AbandonnerDerivations();
  // Without threads the announced documents' keys are still derived up to four at a time, by
  // the caller as each document is handed over: the hashes of several protections fill the
  // interleaved cipher and digests that one protection leaves half idle.
  FDerivations = std::make_shared<TDerivationsPdfR6>(AFils, std::move(ADeriveur));
}

void TPDFQuelm::PartagerDerivations(std::shared_ptr<TDerivationsPdfR6> ADerivations) {
  AbandonnerDerivations();
  FDerivations = std::move(ADerivations);
}

// Has to run before FDerivations is replaced, because the request numbers held here were given by
// that object. The kept documents go too, so an announcement still held implies that FDerivations
// is set, which RemettreDocumentGarde and PremierGardePret rely on when they dereference it.
void TPDFQuelm::AbandonnerDerivations() {
  if (FDerivations) {
    for (const TAnnonce& annonce : FAnnonces) FDerivations->Abandonner(annonce.Numero);
    for (const TGarde& garde : FGardes)
      if (garde.Annonce) FDerivations->Abandonner(garde.Annonce->Numero);
  }
  AbandonnerAnnonce();
  FAnnonces.clear();
  FGardes.clear();
}

void TPDFQuelm::AnnoncerDocument() {
  if (!FDerivations || FModifiable) return;
  TAnnonce annonce;
  if (FDerivations->TireLesProprietaires()) {
    // The derivations draw the owner password, and may give one drawn and derived ahead.
    TDerivationsPdfR6::TypeDemandeTiree demande =
        FDerivations->DemanderTiree(ProtectionCourante(std::string()));
    annonce.Protection = ProtectionCourante(std::move(demande.MotDePasseProprietaire));
    annonce.Numero = demande.Numero;
  } else {
    annonce.Protection = ProtectionCourante(TirerMotDePasseProprietaire());
    annonce.Numero = FDerivations->Demander(annonce.Protection);
  }
  FAnnonces.push_back(std::move(annonce));
}

TypeProtectionPdf TPDFQuelm::ProtectionCourante(const std::string& AProprietaire) const {
  TypeProtectionPdf protection;
  protection.MotDePasseProprietaire = AProprietaire;
  protection.MotDePasseUtilisateur = UserPassword;
  protection.Impression =
      FImprimable ? TypeImpressionPdf::ipHauteResolution : TypeImpressionPdf::ipAucune;
  return protection;
}

void TPDFQuelm::AbandonnerAnnonce() {
  if (FAnnonceCourante && FDerivations) FDerivations->Abandonner(FAnnonceCourante->Numero);
  FAnnonceCourante.reset();
}

void TPDFQuelm::SetSortieFichier(bool AValeur) {
  // One destination at a time: choosing the file drops the stream, and leaving the file clears its
  // name. GarderDocument looks at the stream first, so a stream left set would win over Filename.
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
  const size_t separateur = Filename.find_last_of('/');
  const std::string dossier =
      separateur == std::string::npos ? "" : Filename.substr(0, separateur + 1);
  const std::string nom =
      separateur == std::string::npos ? Filename : Filename.substr(separateur + 1);
  Filename = dossier + ChaineVersNomDeFichier(nom);
  FPages.clear();
  FMotDePasseProprietaire.clear();
  AbandonnerAnnonce();
  // A modifiable document returns before the queue is touched, so the announcements wait for the
  // next protected one.
  if (FModifiable) return;
  if (FAnnonces.empty()) {
    FMotDePasseProprietaire = TirerMotDePasseProprietaire();
    return;
  }
  FAnnonceCourante = std::move(FAnnonces.front());
  FAnnonces.pop_front();
  FMotDePasseProprietaire = FAnnonceCourante->Protection.MotDePasseProprietaire;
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
  // The entry is built from the page's address, not from a copy, so the recorded page must stay
  // alive until GarderDocument has laid it out.
  FPages.push_back({page, ALargeur, AHauteur, AResolutionX, AResolutionY});
}

void TPDFQuelm::TerminerDocument() {
  // The new document joins the end of the queue, so earlier ones are written first. If a write
  // raises, those behind it stay queued.
  GarderDocument();
  while (!FGardes.empty()) RemettreDocumentGarde();
}

void TPDFQuelm::GarderDocument() {
  TGarde garde;
  garde.Octets = EcrirePdf(FPages, FFlots.get());
  FPages.clear();
  // The owner password serves this document only.
  garde.Protection = ProtectionCourante(std::exchange(FMotDePasseProprietaire, std::string()));
  // The exchange leaves FAnnonceCourante empty, which a plain move from an optional would not.
  // Otherwise the next AbandonnerAnnonce would abandon a request that the kept document still
  // needs.
  garde.Annonce = std::exchange(FAnnonceCourante, std::nullopt);
  garde.Modifiable = FModifiable;
  // The stream serves this document only: the caller's next one may be elsewhere.
  garde.Flux = std::exchange(FFluxSortie, nullptr);
  if (garde.Flux == nullptr) garde.Fichier = Filename;
  FGardes.push_back(std::move(garde));
}

size_t TPDFQuelm::OctetsGardes() const {
  size_t octets = 0;
  for (const TGarde& garde : FGardes) octets += garde.Octets.size();
  return octets;
}

size_t TPDFQuelm::TailleMaxGardesParDefaut() {
  constexpr size_t kMegaoctet = 1024 * 1024;
  const char* valeur = std::getenv("CALVANE_PDF_EN_ATTENTE_MO");
  if (!valeur || !*valeur) return 64 * kMegaoctet;
  const std::string_view texte(valeur);
  uint32_t megaoctets = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), megaoctets);
  // The whole text must be a number: "128" gives 134217728 bytes, while "12x" parses as 12 but
  // stops before the end and falls back to 64 megabytes, as do "0" and "5000".
  if (erreur != std::errc() || fin != texte.data() + texte.size() || megaoctets < 1 ||
      megaoctets > 4096)
    return 64 * kMegaoctet;
  return megaoctets * kMegaoctet;
}

bool TPDFQuelm::PremierGardePret() const {
  if (FGardes.empty()) return false;
  const std::optional<TAnnonce>& annonce = FGardes.front().Annonce;
  // Without an announcement there is no pending request to wait for, so the document counts as
  // ready.
  return !annonce || FDerivations->Prete(annonce->Numero);
}

void TPDFQuelm::RemettreDocumentGarde() {
  if (FGardes.empty()) throw EExceptionImpression("Aucun document gardé");
  TGarde garde = std::move(FGardes.front());
  FGardes.pop_front();
  const TypeInfosPdf infos{Producer, Author, {}};
  const TypeProtectionPdf& protection = garde.Protection;
  // Keys derived ahead serve only the protection they were derived for: a user password or
  // rights changed since the announce derive them again.
  const bool cleDerivee =
      garde.Annonce && !garde.Modifiable &&
      garde.Annonce->Protection.MotDePasseProprietaire == protection.MotDePasseProprietaire &&
      garde.Annonce->Protection.MotDePasseUtilisateur == protection.MotDePasseUtilisateur &&
      garde.Annonce->Protection.Impression == protection.Impression;
  std::vector<uint8_t> octets;
  if (cleDerivee) {
    octets = FinaliserPdfProtege(garde.Octets, infos, protection,
                                 FDerivations->Prendre(garde.Annonce->Numero));
  } else {
    // A request that no longer matches is released, and FinaliserPdf works from the protection
    // itself; a modifiable document passes null instead.
    if (garde.Annonce) FDerivations->Abandonner(garde.Annonce->Numero);
    octets = FinaliserPdf(garde.Octets, infos, garde.Modifiable ? nullptr : &protection);
  }
  if (garde.Flux != nullptr) {
    *garde.Flux = std::move(octets);
    return;
  }
  std::ofstream fichier(garde.Fichier, std::ios::binary | std::ios::trunc);
  if (fichier)
    fichier.write(reinterpret_cast<const char*>(octets.data()),
                  static_cast<std::streamsize>(octets.size()));
  // Closing here flushes the buffered bytes while the stream's state can still be tested. Left to
  // the destructor, a failed last write would go unnoticed and the truncated file would stay.
  if (fichier) fichier.close();
  if (!fichier) {
    std::remove(garde.Fichier.c_str());
    throw EExceptionImpression("Écriture impossible du fichier " + garde.Fichier);
  }
}

void TPDFQuelm::AbandonnerDocumentsGardes() {
  for (const TGarde& garde : FGardes)
    if (garde.Annonce && FDerivations) FDerivations->Abandonner(garde.Annonce->Numero);
  FGardes.clear();
}

void TPDFQuelm::AbandonnerDocument() {
  FPages.clear();
  FMotDePasseProprietaire.clear();
  AbandonnerAnnonce();
  // The exchange comes first in the condition, so the stream is forgotten whatever the other tests
  // give.
  if (std::exchange(FFluxSortie, nullptr) == nullptr && FSortieFichier && !Filename.empty())
    std::remove(Filename.c_str());
}

}  // namespace calvane
