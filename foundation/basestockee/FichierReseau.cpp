/*
 * Keeps a file open as a pair, a share lock and a binary formatter over its stream, and replaces
 * whole files through a temporary neighbour that is renamed into place. The constructor, Ouvrir
 * and Remplacer all take new resources into locals first and hand them to the members once nothing
 * can fail. An empty FNomFichier marks an object over a stream, which has no lock and is rewritten
 * in place. Flag-set bit operations and a version probe that turns exceptions into codes complete
 * the file.
 */
#include "foundation/basestockee/FichierReseau.h"

#include <filesystem>

#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/fichiers/RemplacementFichier.h"
#include "platform/fichiers/VerrouPartage.h"

namespace calvane {

namespace {

namespace fs = std::filesystem;

// ACause, when given, says what the system refused.
[[noreturn]] void LeverCreation(const std::string& ANomFichier, const std::string& ACause = {}) {
  throw EFCreateError("Impossible de créer le fichier " +
                      fs::absolute(fs::path(ANomFichier)).string() +
                      (ACause.empty() ? "" : ". " + ACause));
}

void CreerVide(const std::string& ANomFichier) {
  // The temporary stream closes at the end of the statement, so the later Ouvrir can take the file
  // in the mode asked for.
  TFileStream(ANomFichier, TypeOuvertureFichier::Creer);
}

}  // namespace

TFichierReseau::TFichierReseau(const std::string& ANomFichier, bool ARetenter, bool AEcraser,
                               bool ACreer, TypeModeOuvertureFichier AMode,
                               const TReglagesRetentative& AReglages) {
  const fs::path chemin(ANomFichier);
  std::error_code code;
  // At least one attempt is made, even if the settings give 0 or less.
  const int32_t tentatives = ARetenter ? std::max<int32_t>(1, AReglages.Tentatives) : 1;
  // Runs AEtape until it succeeds or the attempts are spent (then its
  // exception passes).
  const auto debut = std::chrono::steady_clock::now();
  // FTentatives counts every run of the step. Exceptions not derived from std::exception pass
  // straight through without another try.
  auto tenter = [&](auto AEtape) {
    for (int32_t essai = 1;; ++essai) {
      ++FTentatives;
      std::exception_ptr echec;
      try {
        AEtape();
        return;
      } catch (const std::exception&) {
        echec = std::current_exception();
      }
      // Counts the coming pause. With the defaults, attempts of 300 ms each start every 400 ms:
      // after the fifth, 1900 + 100 is not above 2000, so a sixth starts; after that one, 2300 +
      // 100 is, and its exception passes. Attempts that fail at once stop at the count of 10
      // instead.
      const bool horsDelai =
          std::chrono::steady_clock::now() + AReglages.Pause - debut > AReglages.DureeMax;
      // A pause cut short means that the program is ending: no more attempts.
      if (essai >= tentatives || horsDelai || !TServicesApplication::Patienter(AReglages.Pause))
        std::rethrow_exception(echec);
    }
  };
  if (!fs::exists(chemin, code)) {
    if (!ACreer) LeverCreation(ANomFichier);
    // A folder that already exists is no error for create_directories.
    if (chemin.has_parent_path()) fs::create_directories(chemin.parent_path(), code);
    if (code) LeverCreation(ANomFichier);
    CreerVide(ANomFichier);
  } else if (AEcraser) {
    // A file that another opener holds is not replaced under its feet. Held
    // alone until the empty file made beside it takes its name in one step:
    // the name never lacks a file, and a creation that the disk, the
    // descriptor table or a permission refuses leaves the old one as it was.
    tenter([&] { Ouvrir(ANomFichier, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive); });
    // Ouvrir has just set FMode to exclusive. Remplacer opens the new file with FMode, so the
    // caller's mode must be put back first.
    FMode = AMode;
    Remplacer({});
    return;
  }
  tenter([&] { Ouvrir(ANomFichier, AMode); });
}

// FNomFichier stays empty and FVerrou null, which the other methods take as the sign of a stream
// without a file.
TFichierReseau::TFichierReseau(TMemoryStream& AFlux)
    : FFormateur(std::make_unique<TBinaryFormatter>(AFlux)) {}

TFichierReseau::TFichierReseau(std::unique_ptr<TStream> AFlux)
    : FFormateur(std::make_unique<TBinaryFormatter>(std::move(AFlux))) {}

// Defined here because the header only declares TVerrouPartage, and unique_ptr needs the full type
// to delete it. FFormateur, declared after FVerrou, is destroyed first, so the stream closes
// before the lock goes.
TFichierReseau::~TFichierReseau() = default;

namespace {

bool ModeEcritureFichierReseau(TypeModeOuvertureFichier AMode) {
  return AMode == TypeModeOuvertureFichier::GOF_LectureEcriture ||
         AMode == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
}

std::unique_ptr<TVerrouPartage> VerrouFichierReseau(const std::string& ANomFichier,
                                                    TypeModeOuvertureFichier AMode) {
  using M = TypeModeOuvertureFichier;
  // Others may read unless the mode says otherwise; this covers GOF_Aucun, GOF_LectureEcriture and
  // GOF_LectureSeuleExclusive.
  TypePartageAutorise partage = TypePartageAutorise::Lecture;
  if (AMode == M::GOF_LectureSeule) partage = TypePartageAutorise::LectureEtEcriture;
  if (AMode == M::GOF_LectureEcritureExclusive) partage = TypePartageAutorise::Rien;
  try {
    return std::make_unique<TVerrouPartage>(ANomFichier,
                                            ModeEcritureFichierReseau(AMode)
                                                ? TypeAccesFichier::LectureEcriture
                                                : TypeAccesFichier::Lecture,
                                            partage);
  } catch (const std::exception& e) {
    // Gives callers one exception type for a refused open, whatever the lock raised.
    throw EFOpenError(e.what());
  }
}

}  // namespace

void TFichierReseau::Remplacer(std::string_view AOctets) {
  if (FNomFichier.empty()) {
    TStream& flux = *FFormateur->GetFlux();
    // Emptied first, otherwise the tail of a longer old content would remain after the new bytes.
    flux.SetSize(0);
    flux.SetPosition(0);
    flux.WriteBuffer(AOctets);
    return;
  }
  const std::string temporaire = NomTemporaireVoisin(FNomFichier);
  std::error_code code;
  try {
    EcrireFichierSynchronise(temporaire, AOctets);
    // Held and opened before it takes the name: no other opener slips in,
    // and nothing is left to fail once the name holds the new content.
    std::unique_ptr<TVerrouPartage> verrou = VerrouFichierReseau(temporaire, FMode);
    auto formateur = std::make_unique<TBinaryFormatter>(std::make_unique<TFileStream>(
        temporaire, ModeEcritureFichierReseau(FMode) ? TypeOuvertureFichier::LectureEcriture
                                                     : TypeOuvertureFichier::Lecture));
    // The point of no return: before it the old file still has its name, after it come just two
    // pointer moves that cannot throw. The lock and stream opened under the temporary name follow
    // the file to its new one.
    RenommerSurFichier(temporaire, FNomFichier);
    FFormateur = std::move(formateur);
    FVerrou = std::move(verrou);
  } catch (const std::system_error& e) {
    // The locals are already released by unwinding, and remove with an error code does not throw,
    // so the first failure is the one reported.
    fs::remove(temporaire, code);
    LeverCreation(FNomFichier, e.code().message());
  } catch (const std::exception& e) {
    fs::remove(temporaire, code);
    LeverCreation(FNomFichier, e.what());
  } catch (...) {
    fs::remove(temporaire, code);
    throw;
  }
}

// The neighbour sits in the same folder because a rename in one step needs both names on one file
// system. "/data/base.x" gives "/data/.base.x.", then a new GUID and ".tmp".
std::string NomTemporaireVoisin(const std::string& ANomFichier) {
  const fs::path chemin(ANomFichier);
  return (chemin.parent_path() /
          ("." + chemin.filename().string() + "." + TQSFactoryGUID::CreateGUID() + ".tmp"))
      .string();
}

// Takes no share lock. An object already open on this name would go on using the old file; its own
// Remplacer is the way to change that content.
void EcrireFichierEnEntier(const std::string& ANomFichier, std::string_view AOctets) {
  const std::string temporaire = NomTemporaireVoisin(ANomFichier);
  try {
    EcrireFichierSynchronise(temporaire, AOctets);
    RenommerSurFichier(temporaire, ANomFichier);
  } catch (...) {
    std::error_code code;
    fs::remove(temporaire, code);
    throw;
  }
}

bool TFichierReseau::EstAccessible() const {
  return !FNomFichier.empty() && FVerrou && FVerrou->EstAccessible();
}

bool TFichierReseau::Synchroniser() {
  // Unlike EstAccessible, answers true over a stream, where there is nothing to force to the disk.
  return FNomFichier.empty() || (FVerrou && FVerrou->Synchroniser());
}

void TFichierReseau::Ouvrir(const std::string& ANomFichier, TypeModeOuvertureFichier AMode) {
  const bool ecriture = ModeEcritureFichierReseau(AMode);
  // The lock comes before the stream, and both stay local until they succeed, so a refused attempt
  // leaves the members as they were for the next try.
  std::unique_ptr<TVerrouPartage> verrou = VerrouFichierReseau(ANomFichier, AMode);
  auto flux =
      std::make_unique<TFileStream>(ANomFichier, ecriture ? TypeOuvertureFichier::LectureEcriture
                                                          : TypeOuvertureFichier::Lecture);
  FFormateur = std::make_unique<TBinaryFormatter>(std::unique_ptr<TStream>(std::move(flux)));
  FVerrou = std::move(verrou);
  FNomFichier = ANomFichier;
  FMode = AMode;
}

void TMethodesBitSet::IncludeBit(uint16_t ABit, BitSet& AEnsemble) {
  const size_t mot = ABit / 32;
  // Bit 37 lies in word 1 at position 5: an empty set grows to two words and the second becomes
  // 32.
  if (AEnsemble.size() <= mot) AEnsemble.resize(mot + 1, 0);
  AEnsemble[mot] |= uint32_t{1} << (ABit % 32);
}

void TMethodesBitSet::ExcludeBit(uint16_t ABit, BitSet& AEnsemble) {
  const size_t mot = ABit / 32;
  // A bit beyond the last word is already absent. Words are not removed, so sets with the same
  // bits may differ in length.
  if (mot < AEnsemble.size()) AEnsemble[mot] &= ~(uint32_t{1} << (ABit % 32));
}

bool TMethodesBitSet::BitIsIncluded(uint16_t ABit, const BitSet& AEnsemble) {
  const size_t mot = ABit / 32;
  return mot < AEnsemble.size() && (AEnsemble[mot] >> (ABit % 32) & 1) != 0;
}

int32_t LireVersionFichier(const std::string& ANomFichier, TLecteurVersion ALecteur,
                           uint8_t& AProduit, std::vector<uint8_t>& AVersion) {
  // Cleared before any return, so a missing file leaves no version from an earlier call.
  AVersion.clear();
  std::error_code code;
  if (!fs::exists(ANomFichier, code)) return -3;
  try {
    // Opened without retries: a file that another opener holds exclusively gives -2 at once. The
    // file closes again when the function returns.
    TFichierReseau fichier(ANomFichier, false, false, false,
                           TypeModeOuvertureFichier::GOF_LectureSeule);
    return ALecteur(fichier.Formateur(), fs::path(ANomFichier).extension().string(), AProduit,
                    AVersion);
  } catch (...) {
    // ALecteur's exceptions end here too, and AVersion may then hold what it had already written.
    return -2;
  }
}

}  // namespace calvane
