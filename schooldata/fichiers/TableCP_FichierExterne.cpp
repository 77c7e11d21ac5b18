/*
 * Turns external-file rows into physical paths, compares the files on disk with the recorded size
 * and checksum, and reads them whole. Folders and options come from a configuration built on first
 * use, so the instantiator has to be set before kinds are declared. CheminPhysique takes the root
 * of the row's kind and lets JoindreChemin check and append the relative path, raising on failure.
 * FichierPhysiqueExiste, FichierPhysiqueAJour and GetCheminComplet turn those exceptions into
 * false or an empty text, while LireFluxFichier turns them into coded results.
 */
#include "schooldata/fichiers/TableCP_FichierExterne.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/Hachage.h"
#include "schooldata/fichiers/ResultatFichierExterne.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSCheminFichierExterneRefuse{"FichierExterne_SCheminRefuse", 77000,
                                                        "Chemin de fichier externe refusé : %s"};
constexpr TChaineRessource kSGenreFichierExterneInconnu{"FichierExterne_SGenreInconnu", 77001,
                                                        "Genre de fichier externe inconnu : %s"};
// ASCII letters compared without regard to case: a checksum recorded in lower case describes
// the same content, and a path that differs only by case names the same file.
bool EgalSansCasse(const std::string& ACalcule, const std::string& AEnregistre) {
  // This form of std::equal also checks the lengths, so an empty recorded checksum does not match
  // a computed one.
  return std::equal(ACalcule.begin(), ACalcule.end(), AEnregistre.begin(), AEnregistre.end(),
                    [](char AGauche, char ADroite) {
                      // std::toupper is undefined for negative values other than EOF, which a
                      // plain char can hold for accented letters, hence the casts.
                      return std::toupper(static_cast<unsigned char>(AGauche)) ==
                             std::toupper(static_cast<unsigned char>(ADroite));
                    });
}

// Failures become false here, so callers choose how to report them. AOctets may already have been
// resized by then; its contents count only when the result is true.
bool LireFichierExterneEntier(const std::string& AChemin, std::string& AOctets) {
  try {
    // Writers are refused while the file is open, so that the size taken below still holds when
    // the bytes are read.
    TFileStream fichier(AChemin, TypeOuvertureFichier::Lecture,
                        TypePartageFichier::RefuserEcriture);
    const int64_t taille = fichier.Size();
    AOctets.resize(static_cast<size_t>(taille));
    fichier.ReadBuffer(AOctets.data(), taille);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void TXiFichierExterne::SetInstanciateurConfiguration(
    TRef<IInstanciateurConfigurationFichierExterne> AInstanciateur) {
  FInstanciateur = std::move(AInstanciateur);
  // The next use builds a configuration from the new instantiator. Kinds and a transaction folder
  // set on the previous configuration are not carried over.
  FConfiguration = nullptr;
}

IConfigurationFichierExterne& TXiFichierExterne::Configuration() const {
  // Const readers can be the first to need the configuration, which is why the member is mutable.
  // The reference returned is to the object held there, so it should not be kept across a change
  // of instantiator.
  if (!FConfiguration)
    FConfiguration =
        FInstanciateur
            ? FInstanciateur->CreerConfiguration()
            : TRef<IConfigurationFichierExterne>(::calvane::Creer<TConfigurationFichierExterne>());
  return *FConfiguration;
}

void TXiFichierExterne::InitialiserConfiguration(const std::string& ATexte) {
  Configuration().Initialiser(ATexte);
}

void TXiFichierExterne::DeclarerGenre(TInfosGenreFichierExterne AInfos) {
  Configuration().DeclarerGenre(std::move(AInfos));
}

namespace {

const TInfosGenreFichierExterne* InfosGenre(IConfigurationFichierExterne& AConfiguration,
                                            int32_t AGenre) {
  // Without this test the cast would turn -1 into 4294967295 and look up a kind nobody meant; a
  // negative kind is answered as unknown.
  return AGenre < 0 ? nullptr : AConfiguration.GetInfosGenre(static_cast<uint32_t>(AGenre));
}

}  // namespace

std::string TXiFichierExterne::GetRepertoireRacine(int32_t AGenre) const {
  const TInfosGenreFichierExterne* infos = InfosGenre(Configuration(), AGenre);
  return infos ? infos->GetRepertoireRacine() : std::string();
}

bool TXiFichierExterne::GenreAvecOption(uint32_t AGenre,
                                        TypeOptionGenreFichierExterne AOption) const {
  const TInfosGenreFichierExterne* infos = Configuration().GetInfosGenre(AGenre);
  return infos && infos->FOptions.Contient(AOption);
}

std::vector<uint32_t> TXiFichierExterne::GenresAvecOption(
    TypeOptionGenreFichierExterne AOption) const {
  std::vector<uint32_t> genres;
  // The increasing order comes from the map, which iterates by key.
  for (const auto& [genre, infos] : Configuration().GetGenres())
    if (infos.FOptions.Contient(AOption)) genres.push_back(genre);
  return genres;
}

std::string TXiFichierExterne::GetSousRepertoireGenre(int32_t AGenre) const {
  const TInfosGenreFichierExterne* infos = InfosGenre(Configuration(), AGenre);
  return infos ? infos->FSousRepertoireGenre : std::string();
}

std::string TXiFichierExterne::GetRepertoireRacinePrincipal(int32_t AGenre) const {
  const TInfosGenreFichierExterne* infos = InfosGenre(Configuration(), AGenre);
  return infos ? infos->FRepertoireRacinePrincipal : std::string();
}

uint32_t TXiFichierExterne::GetGenre(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Genre : 0;
}

std::string TXiFichierExterne::GetNomFichier(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero)) return {};
  const std::string& chemin = Donnees(ANumero).CheminRelatif;
  // Rows may use either separator: "2024\mai/a.jpg" gives "a.jpg". A path without separator is
  // returned whole.
  const size_t separateur = chemin.find_last_of("/\\");
  return separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
}

std::string TXiFichierExterne::GetCheminComplet(uint32_t ANumero, bool) const {
  if (!ArticleExiste(ANumero)) return {};
  try {
    return CheminPhysique(ANumero);
  } catch (const std::exception&) {
    return {};
  }
}

std::string TXiFichierExterne::GetCheminRelatif(uint32_t ANumero, bool AAvecSousRepertoire) const {
  if (!ArticleExiste(ANumero)) return {};
  const TypeFichierExterne& fichier = Donnees(ANumero);
  const std::string sousRepertoire =
      AAvecSousRepertoire ? GetSousRepertoireGenre(static_cast<int32_t>(fichier.Genre)) : "";
  // Sub-folder "Photos" and path "a.jpg" give "Photos\a.jpg". This form is not used to open files:
  // CheminPhysique builds its own path with forward slashes.
  return sousRepertoire.empty() ? fichier.CheminRelatif
                                : sousRepertoire + "\\" + fichier.CheminRelatif;
}

std::vector<uint32_t> TXiFichierExterne::GetArticlesDuGenre(uint32_t AGenre) const {
  std::vector<uint32_t> articles;
  // Ranks start at 1 and a row number of 0 ends the walk. The whole index is read, whatever the
  // kind, so the cost grows with the table.
  for (int32_t rang = 1; uint32_t numero = FIndexGenreChemin->NumeroParRang(rang); ++rang)
    if (Donnees(numero).Genre == AGenre) articles.push_back(numero);
  return articles;
}

bool TXiFichierExterne::EstASynchroniser(uint32_t ANumero) const {
  return ArticleExiste(ANumero) && GenreAvecOption(Donnees(ANumero).Genre, OGFEX_ASynchroniser);
}

bool TXiFichierExterne::ExisteGenreASynchroniser() const {
  return !GenresAvecOption(OGFEX_ASynchroniser).empty();
}

bool TXiFichierExterne::DoitEtreTransfere(uint32_t ANumero,
                                          const TypeFichierExterne& ANouveau) const {
  if (!ArticleExiste(ANumero)) return true;
  const TypeFichierExterne& actuel = Donnees(ANumero);
  if (actuel.Taille == ANouveau.Taille && actuel.Checksum == ANouveau.Checksum) return false;
  // For a row of size 100, new values of size 120 with a checksum call for a transfer; size 0 or
  // an empty checksum describes nothing to fetch.
  return ANouveau.Taille != 0 && !ANouveau.Checksum.empty();
}

bool TXiFichierExterne::CheminModifie(uint32_t ANumero, const TypeFichierExterne& ANouveau) const {
  if (!ArticleExiste(ANumero)) return false;
  return !EgalSansCasse(Donnees(ANumero).CheminRelatif, ANouveau.CheminRelatif);
}

void TXiFichierExterne::AttacherCacheFichiersExternes(std::string ACheminFichierBase) {
  // The previous cache is destroyed here, so a pointer obtained earlier from CacheFichiersExternes
  // no longer holds.
  FCache = std::make_unique<TCacheFichiersExternes>();
  FCache->FCheminFichierBase = std::move(ACheminFichierBase);
}

uint32_t TXiFichierExterne::ChercherParNom(int32_t AGenre, std::string_view ACheminRelatif) {
  if (AGenre < 0) return 0;
  // The key fills just the two columns of FIndexGenreChemin; the other fields keep their defaults.
  TypeFichierExterne cle{};
  cle.Genre = static_cast<uint32_t>(AGenre);
  cle.CheminRelatif = ACheminRelatif;
  return FIndexGenreChemin->ChercherNumero(cle);
}

bool TXiFichierExterne::NomFichierEgal(uint32_t ANumero, std::string_view ACheminRelatif) const {
  return ArticleExiste(ANumero) && Donnees(ANumero).CheminRelatif == ACheminRelatif;
}

bool TXiFichierExterne::CheminRelatifAccepte(std::string_view ACheminRelatif) {
  if (ACheminRelatif.empty()) return false;
  const char premier = ACheminRelatif.front();
  if (premier == '/' || premier == '\\') return false;
  if (ACheminRelatif.size() >= 2 && ACheminRelatif[1] == ':') return false;  // a drive letter
  size_t debut = 0;
  // Each part between separators is compared whole: "a/../b" is refused at its second part, while
  // "a..b" passes. The bound includes the size itself, so a path ending in a separator gets one
  // last empty part and the loop then stops.
  while (debut <= ACheminRelatif.size()) {
    size_t fin = ACheminRelatif.find_first_of("/\\", debut);
    if (fin == std::string_view::npos) fin = ACheminRelatif.size();
    if (ACheminRelatif.substr(debut, fin - debut) == "..") return false;
    debut = fin + 1;
  }
  // A zero character would end the name early for system calls that take C strings, so the file
  // opened would differ from the path checked.
  return ACheminRelatif.find('\0') == std::string_view::npos;
}

std::string TXiFichierExterne::JoindreChemin(const std::string& ARacine,
                                             std::string_view ACheminRelatif) {
  if (!CheminRelatifAccepte(ACheminRelatif))
    throw Exception(
        Formater(ChaineRessource(kSCheminFichierExterneRefuse), {std::string(ACheminRelatif)}));
  std::string relatif(ACheminRelatif);
  // CheminRelatifAccepte splits on both separators, so this replacement cannot bring out a ".."
  // part it has not seen.
  for (char& c : relatif)
    if (c == '\\') c = '/';
  std::string chemin = ARacine;
  if (!chemin.empty() && chemin.back() != '/') chemin += '/';
  return chemin + relatif;
}

std::string TXiFichierExterne::CheminPhysique(uint32_t ANumero) const {
  VerifierArticleExiste(ANumero, false);
  const TypeFichierExterne& fichier = Donnees(ANumero);
  const std::string racine = GetRepertoireRacine(static_cast<int32_t>(fichier.Genre));
  // An unknown kind has an empty root; joining it would give a path relative to the process's
  // current folder, so it raises instead.
  if (racine.empty())
    throw Exception(
        Formater(ChaineRessource(kSGenreFichierExterneInconnu), {std::to_string(fichier.Genre)}));
  return JoindreChemin(racine, fichier.CheminRelatif);
}

bool TXiFichierExterne::FichierPhysiqueExiste(uint32_t ANumero) const {
  try {
    std::error_code erreur;
    // The error_code overload reports a disk error as false rather than raising; the catch is for
    // CheminPhysique.
    return std::filesystem::is_regular_file(CheminPhysique(ANumero), erreur);
  } catch (const std::exception&) {
    return false;
  }
}

bool TXiFichierExterne::FichierPhysiqueAJour(uint32_t ANumero, bool& AIdentique) const {
  // Set before anything can fail, so the early returns leave it false.
  AIdentique = false;
  std::string chemin;
  try {
    chemin = CheminPhysique(ANumero);
  } catch (const std::exception&) {
    return false;
  }
  std::error_code erreur;
  // A missing file is a definite answer: the check succeeded and the file is not identical. False
  // is kept for a path that cannot be built or a file that cannot be read.
  if (!std::filesystem::is_regular_file(chemin, erreur)) return true;
  std::string octets;
  if (!LireFichierExterneEntier(chemin, octets)) return false;
  const TypeFichierExterne& fichier = Donnees(ANumero);
  // The size is compared first, so the MD5 is computed only when the sizes agree.
  AIdentique = static_cast<int64_t>(octets.size()) == fichier.Taille &&
               EgalSansCasse(ChecksumOctets(octets), fichier.Checksum);
  return true;
}

bool TXiFichierExterne::FichierPhysiquePresent(uint32_t ANumero) const {
  bool identique = false;
  // The order matters: identique is set by the call before it is read, and the row is tested
  // before its data is used.
  return ArticleExiste(ANumero) && FichierPhysiqueAJour(ANumero, identique) && identique;
}

std::unique_ptr<TMemoryStream> TXiFichierExterne::LireFluxFichier(uint32_t ANumero) const {
  if (!ArticleExiste(ANumero))
    TResultatFichierExterne::LeverResultat(CRFEX_ArticleInexistant, std::to_string(ANumero));
  std::string chemin;
  try {
    chemin = CheminPhysique(ANumero);
    std::string octets;
    if (!LireFichierExterneEntier(chemin, octets))
      TResultatFichierExterne::LeverResultat(CRFEX_ErreurCopieFlux, chemin);
    const TypeFichierExterne& fichier = Donnees(ANumero);
    // Contents that differ from the row are reported as out of step with the base, not returned to
    // the caller.
    if (static_cast<int64_t>(octets.size()) != fichier.Taille ||
        !EgalSansCasse(ChecksumOctets(octets), fichier.Checksum))
      TResultatFichierExterne::LeverResultat(CRFEX_FichierDesynchroniseBase, chemin);
    auto flux = std::make_unique<TMemoryStream>(octets);
    flux->SetPosition(0);
    return flux;
  } catch (const EResultat& AException) {
    // The results raised inside the try pass here and keep their own code. Another kind of
    // EResultat, or a plain exception from CheminPhysique, leaves as CRFEX_ErreurIndetermine with
    // its text as the detail.
    if (ResultatFichierExterneDe(AException)) throw;
    TResultatFichierExterne::LeverResultat(CRFEX_ErreurIndetermine, AException.what());
  } catch (const std::exception& AException) {
    TResultatFichierExterne::LeverResultat(CRFEX_ErreurIndetermine, AException.what());
  }
}

std::string TXiFichierExterne::ChecksumOctets(std::string_view AOctets) {
  static constexpr char kChiffresChecksum[] = "0123456789ABCDEF";
  const TypeEmpreinteMD5 empreinte = HacherBufferMD5(AOctets.data(), AOctets.size());
  std::string texte;
  for (uint8_t octet : empreinte.Valeur) {
    // High half first, then low half: the byte 0x3C gives "3C", and the 16 bytes give 32 digits.
    texte += kChiffresChecksum[octet >> 4];
    texte += kChiffresChecksum[octet & 0x0F];
  }
  return texte;
}

TXiFichierExterne::TXiFichierExterne() {
  // ChercherParNom searches with these two columns, and GetArticlesDuGenre gets its path order
  // from them.
  FIndexGenreChemin = CreerIndex(true, {"Genre", "CheminRelatif"});
}

}  // namespace calvane
