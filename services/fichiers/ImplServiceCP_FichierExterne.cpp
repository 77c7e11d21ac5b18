/*
 * Creates, changes, renames and deletes external files, keeping each table row (path, size,
 * checksum) in step with the file on disk. Most operations open a transaction, change row and
 * file, then confirm; an exception on the way cancels it through the destructor of
 * TTransactionFichier. Apart from that, the content a file had before a change can be saved in the
 * rollback folder under the row's Ident, from which RollBack later writes it back. Some methods
 * touch only the row or only the disk, for callers that handle the other half themselves.
 */
#include "services/fichiers/ImplServiceCP_FichierExterne.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <system_error>
#include <utility>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/Utf16.h"
#include "platform/fichiers/RemplacementFichier.h"
#include "schooldata/fichiers/ResultatFichierExterne.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "services/fichiers/FichiersEnTransaction.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

constexpr TChaineRessource kNomFichierTropLong{
    "ImplServiceCP_FichierExterne_RS_NomFichierTropLong", 77060,
    "Le nom de fichier est trop long. Veuillez le renommer."};
constexpr TChaineRessource kNomFichierDejaPris{"ImplServiceCP_FichierExterne_RS_NomFichierDejaPris",
                                               77061, "Un fichier de ce nom existe déjà : %s"};

// The length is counted in UTF-16 units, not in bytes: an "é" takes two bytes in UTF-8 but counts
// for one. A path exactly at the limit is already refused.
void VerifierLongueurChemin(const std::string& AChemin) {
  if (LongueurUtf16(AChemin) >= TServiceFichierExterne::kLongueurCheminMaximale)
    throw Exception(ChaineRessource(kNomFichierTropLong));
}

// Writes the whole content beside the file, then puts it over the file in one
// step: a failure leaves the previous content. The folders are made first.
void EcrireFichier(const std::string& AChemin, const std::string& AOctets) {
  const fs::path chemin(AChemin);
  std::error_code erreur;
  if (chemin.has_parent_path()) {
    fs::create_directories(chemin.parent_path(), erreur);
    // The error code is tested rather than the result, since create_directories also answers false
    // when the folder already exists.
    if (erreur)
      TResultatFichierExterne::LeverResultat(CRFEX_ErreurCreationRepertoire,
                                             chemin.parent_path().string());
  }
  // The temporary file sits in the same folder, so the rename stays on one volume; the GUID keeps
  // two writes of the same file from sharing a temporary.
  const std::string provisoire = AChemin + "." + TQSFactoryGUID::CreateGUIDHexa() + ".tmp";
  try {
    EcrireFichierSynchronise(provisoire, AOctets);
    RenommerSurFichier(provisoire, AChemin);
  } catch (const std::system_error&) {
    // Removes what a failed write or rename left behind; its own error is ignored, so that the
    // copy error is the one reported.
    fs::remove(provisoire, erreur);
    TResultatFichierExterne::LeverResultat(CRFEX_ErreurCopieFlux, AChemin);
  }
}

// A transaction of the base that is cancelled unless confirmed.
class TTransactionFichier {
 public:
  explicit TTransactionFichier(const TServiceBaseTransactionnel& AService) {
    AService.OuvrirTransaction(false, FTransaction);
  }
  // Does nothing after Confirmer or Annuler, as both leave FTransaction null. On an early return
  // or an exception it rolls the transaction back.
  ~TTransactionFichier() { Annuler(); }
  TTransactionFichier(const TTransactionFichier&) = delete;
  TTransactionFichier& operator=(const TTransactionFichier&) = delete;
  void Confirmer() {
    // The reference is emptied before Commit runs, so that the destructor cannot roll back a
    // transaction already handed over, even if Commit raises. With no transaction opened there is
    // nothing to do.
    if (FTransaction) std::exchange(FTransaction, nullptr)->Commit();
  }
  void Annuler() {
    if (FTransaction) std::exchange(FTransaction, nullptr)->Rollback();
  }
  const TRef<ITransactionBase>& Transaction() const { return FTransaction; }

 private:
  TRef<ITransactionBase> FTransaction;
};

// Gives one key to the spellings of a path that differ by separator or case: "Docs\Plan.PDF" and
// "docs/plan.pdf" both give "docs/plan.pdf". NomDejaPris and the purge must use the same key, or a
// file known to the table could look obsolete.
std::string CleCheminSansCasse(std::string AChemin) {
  std::replace(AChemin.begin(), AChemin.end(), '\\', '/');
  std::transform(AChemin.begin(), AChemin.end(), AChemin.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return AChemin;
}

bool LireTout(const fs::path& AChemin, std::string& AOctets) {
  std::ifstream flux(AChemin, std::ios::binary);
  if (!flux) return false;
  AOctets.assign(std::istreambuf_iterator<char>(flux), {});
  // The end of the file is not an error here: only bad() tells of a read that broke off.
  return !flux.bad();
}

// Deletes the files of the folder that the set does not hold, then the
// sub-folders left empty; answers whether the folder is empty.
bool PurgerDossier(const fs::path& ARacine, const fs::path& ADossier,
                   const std::set<std::string>& AConnus) {
  std::error_code erreur;
  bool vide = true;
  for (const fs::directory_entry& entree : fs::directory_iterator(ADossier, erreur)) {
    if (entree.is_directory(erreur)) {
      // The sub-folder is purged first, as fs::remove deletes a folder only when it is empty.
      if (PurgerDossier(ARacine, entree.path(), AConnus))
        fs::remove(entree.path(), erreur);
      else
        vide = false;
      continue;
    }
    // The path is taken from the root of the kind and not from the current sub-folder, because the
    // rows hold their paths in that form.
    const std::string relatif = entree.path().lexically_relative(ARacine).generic_string();
    // A file that is known, or that could not be deleted, keeps its folder and the folders above
    // it.
    if (AConnus.count(CleCheminSansCasse(relatif)) || !fs::remove(entree.path(), erreur))
      vide = false;
  }
  return vide;
}

}  // namespace

TServiceFichierExterne::TServiceFichierExterne(TListeProxiesServicesInvocables& AListe,
                                               TBaseXi& ABase, TXiFichierExterne& ATable,
                                               std::string ADossierRollBack)
    : TServiceBaseTransactionnel(AListe, ABase),
      FTable(ATable),
      FDossierRollBack(std::move(ADossierRollBack)) {}

std::string TServiceFichierExterne::CheminDuGenre(uint32_t AGenre,
                                                  const std::string& ANomFichierRelatif) const {
  const std::string racine = FTable.GetRepertoireRacine(static_cast<int32_t>(AGenre));
  // A kind without a root folder is an error: joined to an empty root, the name would no longer
  // point under the kind's folder.
  if (racine.empty()) TResultatFichierExterne::LeverResultat(CRFEX_ErreurCreationRepertoire, "");
  return TXiFichierExterne::JoindreChemin(racine, ANomFichierRelatif);
}

bool TServiceFichierExterne::NomDejaPris(uint32_t AGenre,
                                         const std::string& ANomFichierRelatif) const {
  // The whole relative path is compared, within one kind: "a/plan.pdf" and "b/plan.pdf" can stand
  // together, "a/Plan.pdf" and "a/plan.pdf" cannot.
  const std::string cle = CleCheminSansCasse(ANomFichierRelatif);
  for (uint32_t numero : FTable.GetArticlesDuGenre(AGenre))
    if (CleCheminSansCasse(FTable.Donnees(numero).CheminRelatif) == cle) return true;
  return false;
}

void TServiceFichierExterne::CreerFichier(const std::string& ANomFichierRelatif, uint32_t AGenre,
                                          const std::string& AOctets, uint32_t& ANumeroCree) {
  // Path, length and name are checked before the transaction opens, so a refusal has nothing to
  // undo.
  const std::string chemin = CheminDuGenre(AGenre, ANomFichierRelatif);
  VerifierLongueurChemin(chemin);
  // A second file of the same name would be written over the first one's content.
  if (NomDejaPris(AGenre, ANomFichierRelatif))
    throw Exception(Formater(ChaineRessource(kNomFichierDejaPris), {ANomFichierRelatif}));
  TTransactionFichier transaction(*this);
  // The row comes before the file: if the write fails, the exception cancels the transaction and
  // the file is not registered with it.
  CreerEnregistrement(ANomFichierRelatif, AGenre, static_cast<int64_t>(AOctets.size()),
                      TXiFichierExterne::ChecksumOctets(AOctets), ANumeroCree);
  EcrireFichier(chemin, AOctets);
  // A rollback of the row's creation takes its file too.
  RetenirFichierCree(transaction.Transaction(), chemin);
  transaction.Confirmer();
}

void TServiceFichierExterne::CreerEnregistrementFichier(const std::string& ANomFichierRelatif,
                                                        uint32_t AGenre, const std::string& AOctets,
                                                        uint32_t& ANumeroCree) {
  std::error_code erreur;
  // The file must already be on disk; otherwise no row is made and ANumeroCree keeps the caller's
  // value. Size and checksum come from AOctets, which is not compared with the disk, so the caller
  // passes the file's own content.
  if (!fs::is_regular_file(CheminDuGenre(AGenre, ANomFichierRelatif), erreur)) return;
  TTransactionFichier transaction(*this);
  CreerEnregistrement(ANomFichierRelatif, AGenre, static_cast<int64_t>(AOctets.size()),
                      TXiFichierExterne::ChecksumOctets(AOctets), ANumeroCree);
  transaction.Confirmer();
}

void TServiceFichierExterne::ModifierNomFichier(uint32_t ANumeroFichierExterne,
                                                const std::string& ANomFichierRelatif,
                                                bool ARenommageFichierPhysique) {
  FTable.VerifierArticleExiste(ANumeroFichierExterne, false);
  TTransactionFichier transaction(*this);
  std::string ancien;
  // The content is read before the rename, while the row still gives the old path.
  const bool copie = ARenommageFichierPhysique && LireCopie(ANumeroFichierExterne, ancien);
  TypeFichierExterne fichier = FTable.Donnees(ANumeroFichierExterne);
  const std::string ancienChemin = fichier.CheminRelatif;
  fichier.CheminRelatif = ANomFichierRelatif;
  FTable.Modifier(ANumeroFichierExterne, fichier);
  if (ARenommageFichierPhysique) {
    // The length is checked after the row has changed; the exception then leaves through the
    // transaction's destructor, which rolls back.
    VerifierLongueurChemin(CheminDuGenre(fichier.Genre, ANomFichierRelatif));
    if (!RenommerFichierPhysique(ancienChemin, ANomFichierRelatif, fichier.Genre)) {
      // Rolled back before the error is raised, so that the transaction is closed by the time the
      // caller handles it.
      transaction.Annuler();
      TResultatFichierExterne::LeverResultat(CRFEX_ErreurRenommageFichierPhysique, ancienChemin);
    }
  }
  transaction.Confirmer();
  // Saved only once the change is confirmed: a rename that failed leaves no copy behind.
  if (copie) SauverCopie(ANumeroFichierExterne, ancien);
}

void TServiceFichierExterne::CreerEnregistrement(const std::string& ANomFichierRelatif,
                                                 uint32_t AGenre, int64_t ATaille,
                                                 const std::string& ACheckSum,
                                                 uint32_t& ANumeroCree) {
  TypeFichierExterne fichier = FTable.NouvelArticle();
  fichier.Genre = AGenre;
  fichier.CheminRelatif = ANomFichierRelatif;
  fichier.Taille = ATaille;
  fichier.Checksum = ACheckSum;
  ANumeroCree = FTable.Creer(fichier);
}

// A file that cannot be read answers false instead of raising: the operation then goes on without
// a copy to restore.
bool TServiceFichierExterne::LireCopie(uint32_t ANumero, std::string& AOctets) const {
  try {
    const std::unique_ptr<TMemoryStream> flux = FTable.LireFluxFichier(ANumero);
    AOctets.assign(flux->Octets());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TServiceFichierExterne::SauverCopie(uint32_t ANumero, const std::string& AOctets) const {
  if (FDossierRollBack.empty()) return;
  // The copy is named by the row's Ident, not its number, and RollBack finds the row again from
  // that name. The row must therefore still exist when this is called.
  const fs::path copie = fs::path(FDossierRollBack) / std::to_string(FTable.Donnees(ANumero).Ident);
  std::error_code erreur;
  // The first content saved for a row stands until the copies are dropped.
  if (fs::exists(copie, erreur)) return;
  fs::create_directories(FDossierRollBack, erreur);
  EcrireFichier(copie.string(), AOctets);
}

void TServiceFichierExterne::ModifierFichier(uint32_t ANumeroFichierExterne,
                                             const std::string& AOctets,
                                             bool AFichierPhysiqueSeulement) {
  FTable.VerifierArticleExiste(ANumeroFichierExterne, false);
  std::string ancien;
  const bool copie = !AFichierPhysiqueSeulement && LireCopie(ANumeroFichierExterne, ancien);
  const std::string chemin = FTable.CheminPhysique(ANumeroFichierExterne);
  if (AFichierPhysiqueSeulement) {
    // Writes the disk only: no row change, no transaction and no copy. RollBack relies on this
    // path, so restoring does not save new copies into the folder it is reading.
    EcrireFichier(chemin, AOctets);
    return;
  }
  // The content changes with its row: the previous file is put aside and comes back when the
  // transaction rolls back (a document or a quiz whose later step fails keeps its content); a
  // file that was missing goes again. One that cannot be put aside is written over, as before.
  TTransactionFichier transaction(*this);
  // Without a transaction there is nothing to attach the previous file to, and the content is
  // simply written over.
  if (const TRef<ITransactionBase>& niveau = transaction.Transaction()) {
    std::error_code erreur;
    if (fs::is_regular_file(chemin, erreur))
      SupprimerFichierALaValidation(niveau, chemin);
    else
      RetenirFichierCree(niveau, chemin);
  }
  EcrireFichier(chemin, AOctets);
  // The row is changed after the write, so a write that fails raises before the new size and
  // checksum reach the table.
  TypeFichierExterne fichier = FTable.Donnees(ANumeroFichierExterne);
  fichier.Taille = static_cast<int64_t>(AOctets.size());
  fichier.Checksum = TXiFichierExterne::ChecksumOctets(AOctets);
  FTable.Modifier(ANumeroFichierExterne, fichier);
  transaction.Confirmer();
  if (copie) SauverCopie(ANumeroFichierExterne, ancien);
}

// Only the row follows the new content; the caller sees to the file on disk. The answer is true
// whenever no exception is raised.
bool TServiceFichierExterne::ModifierEnregistrement(uint32_t ANumeroFichierExterne,
                                                    const std::string& AOctets) {
  FTable.VerifierArticleExiste(ANumeroFichierExterne, false);
  TypeFichierExterne fichier = FTable.Donnees(ANumeroFichierExterne);
  fichier.Taille = static_cast<int64_t>(AOctets.size());
  fichier.Checksum = TXiFichierExterne::ChecksumOctets(AOctets);
  FTable.Modifier(ANumeroFichierExterne, fichier);
  return true;
}

// Keeps the row but records it as having no content: size 0 and an empty checksum. A row already
// gone is ignored.
void TServiceFichierExterne::GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) {
  if (!FTable.ArticleExiste(ANumeroFichierExterne)) return;
  TypeFichierExterne fichier = FTable.Donnees(ANumeroFichierExterne);
  fichier.Taille = 0;
  fichier.Checksum.clear();
  FTable.Modifier(ANumeroFichierExterne, fichier);
}

void TServiceFichierExterne::SupprimerFichier(uint32_t ANumeroFichierExterne,
                                              bool AAccepteFichierPhysiqueAbsent) {
  FTable.VerifierArticleExiste(ANumeroFichierExterne, false);
  TTransactionFichier transaction(*this);
  // With AAccepteFichierPhysiqueAbsent, a missing file skips both the copy and the deletion, and
  // only the row goes. Without it, the deletion is attempted, and a refusal raises with the row
  // still in place.
  const bool absent = !FTable.FichierPhysiqueExiste(ANumeroFichierExterne);
  std::string ancien;
  const bool copie =
      !(AAccepteFichierPhysiqueAbsent && absent) && LireCopie(ANumeroFichierExterne, ancien);
  // The file goes with the transaction that removes its row: a rollback leaves it readable.
  if (!(AAccepteFichierPhysiqueAbsent && absent) &&
      !SupprimerFichierALaValidation(transaction.Transaction(),
                                     FTable.CheminPhysique(ANumeroFichierExterne))) {
    transaction.Annuler();
    TResultatFichierExterne::LeverResultat(CRFEX_ErreurSuppressionFichierPhysique,
                                           FTable.GetCheminComplet(ANumeroFichierExterne));
  }
  transaction.Confirmer();
  // Before Supprimer, because SauverCopie reads the row's Ident to name the copy.
  if (copie) SauverCopie(ANumeroFichierExterne, ancien);
  FTable.Supprimer(ANumeroFichierExterne);
}

void TServiceFichierExterne::SupprimerArticle(uint32_t ANumeroFichierExterne) {
  FTable.VerifierArticleExiste(ANumeroFichierExterne, false);
  FTable.Supprimer(ANumeroFichierExterne);
}

void TServiceFichierExterne::GetStreamFichier(uint32_t ANumeroFichierExterne,
                                              std::unique_ptr<TMemoryStream>& AStream) {
  // Emptied first, so that a read that raises leaves the caller with null rather than the stream
  // of an earlier call.
  AStream.reset();
  AStream = FTable.LireFluxFichier(ANumeroFichierExterne);
}

bool TServiceFichierExterne::RenommerFichierPhysique(const std::string& AAncienFichierRelatif,
                                                     const std::string& ANouveauFichierRelatif,
                                                     uint32_t AGenre) {
  const std::string racine = FTable.GetRepertoireRacine(static_cast<int32_t>(AGenre));
  // Both paths must be accepted, the old one as well as the new, since each is joined to the root
  // and used on disk.
  if (racine.empty() || !TXiFichierExterne::CheminRelatifAccepte(AAncienFichierRelatif) ||
      !TXiFichierExterne::CheminRelatifAccepte(ANouveauFichierRelatif))
    return false;
  const fs::path nouveau(TXiFichierExterne::JoindreChemin(racine, ANouveauFichierRelatif));
  std::error_code erreur;
  // The error is not tested: without its folder the rename fails, and that failure is what the
  // caller receives.
  if (nouveau.has_parent_path()) fs::create_directories(nouveau.parent_path(), erreur);
  // A file already at the new name, another row's or not, is never put over.
  return RenommerSansRemplacer(TXiFichierExterne::JoindreChemin(racine, AAncienFichierRelatif),
                               nouveau.string());
}

bool TServiceFichierExterne::SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) {
  if (!FTable.ArticleExiste(ANumeroFichierExterne)) return false;
  try {
    std::error_code erreur;
    // Deletes the file and leaves the row. False covers an unknown row, a path that cannot be
    // built, a file already absent and a failed deletion alike.
    return fs::remove(FTable.CheminPhysique(ANumeroFichierExterne), erreur);
  } catch (const std::exception&) {
    return false;
  }
}

void TServiceFichierExterne::SupprimerFichiersObsoletes() {
  for (uint32_t genre : FTable.GenresAvecOption(OGFEX_ASynchroniser)) {
    // A kind is purged only if it has both options, kept in step and removal of obsolete files;
    // the others keep files that no row names.
    if (!FTable.GenreAvecOption(genre, OGFEX_SuppressionFichiersObsoletes)) continue;
    const std::string racine = FTable.GetRepertoireRacine(static_cast<int32_t>(genre));
    std::error_code erreur;
    if (racine.empty() || !fs::is_directory(racine, erreur)) continue;
    std::set<std::string> connus;
    // The set must be complete before the purge starts, as a file whose key is not in it is
    // deleted. It is rebuilt for each kind, because paths are relative to that kind's root.
    for (uint32_t numero : FTable.ListeNumeros()) {
      const TypeFichierExterne& fichier = FTable.Donnees(numero);
      if (fichier.Genre == genre) connus.insert(CleCheminSansCasse(fichier.CheminRelatif));
    }
    PurgerDossier(racine, racine, connus);
  }
}

void TServiceFichierExterne::SupprimerRollBackInformations() {
  std::error_code erreur;
  if (FDossierRollBack.empty() || !fs::is_directory(FDossierRollBack, erreur)) return;
  // Empties the folder but keeps the folder itself; an entry that cannot be removed does not stop
  // the rest.
  for (const fs::directory_entry& entree : fs::directory_iterator(FDossierRollBack, erreur))
    fs::remove_all(entree.path(), erreur);
}

void TServiceFichierExterne::RollBack() {
  std::error_code erreur;
  if (FDossierRollBack.empty() || !fs::is_directory(FDossierRollBack, erreur)) return;
  for (const fs::directory_entry& entree :
       fs::recursive_directory_iterator(FDossierRollBack, erreur)) {
    if (!entree.is_regular_file(erreur)) continue;
    try {
      // The file name is the Ident written by SauverCopie: "42" gives 42. A name that does not
      // begin with a number raises and is passed over by the catch below.
      const uint32_t ident = static_cast<uint32_t>(std::stoul(entree.path().filename().string()));
      const uint32_t numero = FTable.NumeroDIdent(ident);
      std::string octets;
      // Number 0 means that no row has this Ident any more, for instance after a deletion, and the
      // copy is then not written back.
      if (numero != 0 && LireTout(entree.path(), octets)) ModifierFichier(numero, octets, true);
    } catch (const std::exception&) {
      // One copy that cannot be put back leaves the others to be.
    }
  }
  // The copies are dropped after the attempt, including those that could not be put back, so the
  // next change to a row saves a new first content.
  SupprimerRollBackInformations();
}

}  // namespace calvane
