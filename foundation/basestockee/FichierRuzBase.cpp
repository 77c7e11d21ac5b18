/*
 * Moves a base between memory and its file through one network file, FFichier, which opening,
 * creation, exchange and closing replace, and which reading, writing, copying and appending share.
 * Lire and EcrireCommandes need that file to be open already, while Ecrire without a target opens
 * or creates it itself. Lire chooses a formatter class and lets LireBlocs take in the head, then
 * the data, then the commands replayed on them; Ecrire goes the other way through EcrireImage.
 * Ouvrir and CreerFichier report failure through their TRef<IErreur>, whereas Lire, Ecrire and
 * EcrireCommandes raise when they cannot finish. FCommandesEcrites stays set from an append until
 * a successful Flush.
 */
#include "foundation/basestockee/FichierRuzBase.h"

#include <algorithm>
#include <filesystem>

#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

constexpr TChaineRessource kSFichierLireTitre{"FichierRuzBase_SLireTitre", 66010,
                                              "TRuzFichier.Lire : Erreur de lecture %s"};
constexpr TChaineRessource kSFichierFormatInconnu{"FichierRuzBase_SFormatInconnu", 66011,
                                                  "TRuzFichier.Lire : Format de fichier inconnu"};
constexpr TChaineRessource kSFichierLectureDonnees{"FichierRuzBase_SLectureDonnees", 66012,
                                                   "Erreur de lecture donnees"};
constexpr TChaineRessource kSFichierLectureCommandes{"FichierRuzBase_SLectureCommandes", 66013,
                                                     "%s : Erreur de lecture"};
constexpr TChaineRessource kSFichierEcrireTitre{"FichierRuzBase_SEcrireTitre", 66014,
                                                "TRuzFichier.Ecrire : Erreur sur écriture %s"};
constexpr TChaineRessource kSFichierSansClasse{"FichierRuzBase_SSansClasse", 66015,
                                               "TRuzFichier.Ecrire : Aucune classe d'écriture "
                                               "trouvée"};
constexpr TChaineRessource kSFichierEcritureBloc{"FichierRuzBase_SEcritureBloc", 66016,
                                                 "%s : Erreur d'écriture"};
constexpr TChaineRessource kSFichierCommandesSansFichier{
    "FichierRuzBase_SCommandesSansFichier", 66017,
    "TRuzFichier.EcrireCommandes : Erreur sur écriture commandes %s"};
constexpr TChaineRessource kSFichierAbsent{"FichierRuzBase_SAbsent", 66018,
                                           "Le fichier %s n'existe pas"};
constexpr TChaineRessource kSFichierOuverture{"FichierRuzBase_SOuverture", 66019,
                                              "Impossible d'ouvrir le fichier %s"};
constexpr TChaineRessource kSFichierCreation{"FichierRuzBase_SCreation", 66020,
                                             "Impossible de créer le fichier %s"};
constexpr TChaineRessource kSFichierInvalide{"FichierRuzBase_SInvalide", 66021,
                                             "Fichier ouvert invalide"};
constexpr TChaineRessource kSFichierReouverture{"FichierRuzBase_SReouverture", 66022,
                                                "RéOuverture fichier impossible"};
// The first %s is the source and the second the target, the order in which CopierVers passes them.
constexpr TChaineRessource kSFichierCopie{"FichierRuzBase_SCopie", 66023,
                                          "Impossible de copier le fichier %s en %s"};
constexpr TChaineRessource kSFichierBlocVide{"RuzBase_SBlocVide", 61777,
                                             "Bloc de base qui ne lit rien (%s)"};
constexpr TChaineRessource kSFichierDonneeInconnue{
    "RuzBase_SDonneeInconnue", 61778, "Commande ignorée : donnée \"%s\" inconnue de la base"};
constexpr TChaineRessource kSFichierCommandesIncompletes{
    "FichierRuzBase_SCommandesIncompletes", 66026, "Écriture incomplète des commandes dans %s"};
// The title of the base's own read errors.
constexpr TChaineRessource kSFichierLectureBase{"RuzBase_SErreurLectureBase", 61771,
                                                "Erreur lecture base"};

TRef<IErreur> ErreurFichierRuz(std::string AMessage) {
  return Creer<TErreur>(std::move(AMessage));
}

// AMessage under ATitre.
TRef<IErreur> ErreurSousTitre(const std::string& ATitre, std::string AMessage) {
  // The error starts empty, so the result holds the one message under its title and nothing from
  // an earlier failure.
  TRef<IErreur> erreur;
  TErreur_::AttacherA(ErreurFichierRuz(std::move(AMessage)), erreur, ATitre);
  return erreur;
}

}  // namespace

// The table must name each text declared above: one added there but not here would be used without
// having been declared.
void EnregistrerFichierRuzBase() {
  static constexpr TChaineRessource chaines[] = {kSFichierLireTitre,
                                                 kSFichierFormatInconnu,
                                                 kSFichierLectureDonnees,
                                                 kSFichierLectureCommandes,
                                                 kSFichierEcrireTitre,
                                                 kSFichierSansClasse,
                                                 kSFichierEcritureBloc,
                                                 kSFichierCommandesSansFichier,
                                                 kSFichierAbsent,
                                                 kSFichierOuverture,
                                                 kSFichierCreation,
                                                 kSFichierInvalide,
                                                 kSFichierReouverture,
                                                 kSFichierCopie,
                                                 kSFichierBlocVide,
                                                 kSFichierDonneeInconnue,
                                                 kSFichierCommandesIncompletes,
                                                 kSFichierLectureBase};
  DeclarerChainesRessources(chaines);
}

// The base is kept by reference, so it must outlive this object. No file is opened here; the name
// stays empty until SetNomFichier.
TFichierRuzBase::TFichierRuzBase(TRuzBase& ABase, std::string AExtension)
    : FBase(ABase), FExtension(std::move(AExtension)) {}

TFichierRuzBase::~TFichierRuzBase() = default;

// Changes the name in memory only: a file on the disk is not renamed, and one already open stays
// open. An empty extension strips the one in the name.
void TFichierRuzBase::SetExtension(const std::string& AExtension) {
  FExtension = AExtension;
  if (!FNomFichier.empty()) FNomFichier = fs::path(FNomFichier).replace_extension(FExtension);
}

// With ".dat" as the current extension, "a/b.old" becomes "a/b.dat" without AAvecExtension; with
// it, the name stays "a/b.old" and ".old" becomes the current extension. A name without an
// extension leaves FExtension as it was. Without AAvecExtension, whatever follows the last dot
// counts as the extension, so "stock.v2" becomes "stock.dat".
void TFichierRuzBase::SetNomFichier(const std::string& ANomFichier, bool AAvecExtension) {
  if (AAvecExtension || ANomFichier.empty() || FExtension.empty()) {
    FNomFichier = ANomFichier;
    if (AAvecExtension && !ANomFichier.empty() && fs::path(ANomFichier).has_extension())
      FExtension = fs::path(ANomFichier).extension().string();
    return;
  }
  FNomFichier = fs::path(ANomFichier).replace_extension(FExtension).string();
}

bool TFichierRuzBase::EstValide() {
  return FFichier && FFichier->EstAccessible();
}

bool TFichierRuzBase::Existe() {
  // With an error code the test does not throw: a path the system cannot examine counts as absent.
  std::error_code code;
  return !FNomFichier.empty() && fs::exists(FNomFichier, code);
}

bool TFichierRuzBase::Supprimer() {
  if (!Existe()) return true;
  // Our own handle is released first, because an open file can refuse its removal on some systems.
  // The answer then comes from looking for the file again, not from the error code.
  FFichier.reset();
  std::error_code code;
  fs::remove(FNomFichier, code);
  return !Existe();
}

// Common to Ouvrir and CreerFichier, which turn its exceptions into an error. The old file is
// closed before the new one is built, otherwise our own handle could stand in the way of an
// exclusive open of the same file. FMode changes only after a success, so a failed attempt keeps
// the mode that Reconnecter will use.
void TFichierRuzBase::OuvrirFichierReseau(TypeModeOuvertureFichier AMode, bool ARetenter,
                                          bool AEcraser, bool ACreer) {
  FFichier.reset();
  FFichier = std::make_unique<TFichierReseau>(FNomFichier, ARetenter, AEcraser, ACreer, AMode,
                                              FRetentative);
  FMode = AMode;
}

// Whatever file was open before is closed, even when this call fails: on an error FFichier is
// null. A missing file is reported at once, without any retry, and is never created here.
void TFichierRuzBase::Ouvrir(TypeModeOuvertureFichier AMode, bool ARetenter,
                             TRef<IErreur>& AErreur) {
  AErreur.Reset();
  if (!Existe()) {
    FFichier.reset();
    AErreur = ErreurFichierRuz(Formater(ChaineRessource(kSFichierAbsent), {FNomFichier}));
    return;
  }
  try {
    OuvrirFichierReseau(AMode, ARetenter, false, false);
  } catch (const std::exception&) {
    FFichier.reset();
    AErreur = ErreurFichierRuz(Formater(ChaineRessource(kSFichierOuverture), {FNomFichier}));
  }
}

void TFichierRuzBase::CreerFichier(TypeModeOuvertureFichier AMode, bool AGarderPrecedent,
                                   TRef<IErreur>& AErreur) {
  AErreur.Reset();
  try {
    // Erasing is the opposite of keeping: AGarderPrecedent true passes false for AEcraser, so
    // existing content survives. There is no retry when another opener holds the file.
    OuvrirFichierReseau(AMode, false, !AGarderPrecedent, true);
  } catch (const std::exception&) {
    FFichier.reset();
    AErreur = ErreurFichierRuz(Formater(ChaineRessource(kSFichierCreation), {FNomFichier}));
  }
}

// Without an open file there is nothing to force to the disk, and the flag is simply cleared.
void TFichierRuzBase::Flush() {
  if (FFichier && !FFichier->Synchroniser())
    throw EExceptionEcritureFichierPhysique(
        ErreurFichierRuz(Formater(ChaineRessource(kSFichierEcrireTitre), {FNomFichier})));
  FCommandesEcrites = false;
}

// The open stream is asked first; the disk is consulted only when the file is closed, and an
// absent or unreadable file then gives 0.
int64_t TFichierRuzBase::Taille() {
  if (FFichier) return FFichier->Formateur().GetFlux()->Size();
  std::error_code code;
  const auto taille = fs::file_size(FNomFichier, code);
  return code ? 0 : static_cast<int64_t>(taille);
}

// Uses the same default class as EcrireImage, so the answer matches what a write would produce. It
// is 0 when the base has no formatter list or the list has no default class.
uint8_t TFichierRuzBase::GetProduitEcriture() {
  IListeRuzFormatterClass* liste = FBase.GetListeFormatters();
  const TClasseRuzFormatter* classe = liste ? liste->GetClasseParDefaut() : nullptr;
  return classe ? classe->GetProduit() : 0;
}

void TFichierRuzBase::Reouvrir(bool AAutorise) {
  if (EstValide()) return;
  if (!AAutorise)
    throw EExceptionEcritureFichier(ErreurFichierRuz(ChaineRessource(kSFichierInvalide)));
  Reconnecter();
}

// Goes through Ouvrir with retries, so a file that has disappeared is not created again. On
// failure the object is left without an open file, and the detailed cause gives way to the general
// reopening message.
void TFichierRuzBase::Reconnecter() {
  const TypeModeOuvertureFichier mode = FMode;
  FFichier.reset();
  TRef<IErreur> erreur;
  Ouvrir(mode, true, erreur);
  if (erreur)
    throw EExceptionEcritureFichier(ErreurFichierRuz(ChaineRessource(kSFichierReouverture)));
}

// An existing target is tested by opening it for exclusive writing, neither created nor emptied,
// and the trial handle closes on return. For a new name only the folder is looked at, and nothing
// is created; a bare name such as "copie.dat" has an empty parent, which is accepted as the
// current folder.
bool TFichierRuzBase::PeutCopierVers(const std::string& ANomFichier) {
  std::error_code code;
  if (fs::exists(ANomFichier, code)) {
    try {
      TFichierReseau essai(ANomFichier, false, false, false,
                           TypeModeOuvertureFichier::GOF_LectureEcritureExclusive);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  const fs::path dossier = fs::path(ANomFichier).parent_path();
  return dossier.empty() || fs::is_directory(dossier, code);
}

std::string TFichierRuzBase::CopierVers(const std::string& ANomFichier, bool AParSysteme) {
  const std::string refus = Formater(ChaineRessource(kSFichierCopie), {FNomFichier, ANomFichier});
  std::error_code code;
  // The system copy serves only a closed file. An open one is copied through its stream even with
  // AParSysteme, and a closed one without AParSysteme is refused.
  if (AParSysteme && !FFichier && Existe()) {
    fs::copy_file(FNomFichier, ANomFichier, fs::copy_options::overwrite_existing, code);
    return code ? refus : std::string();
  }
  if (!FFichier) return refus;
  // Noted before the target is opened, since that opening creates it: afterwards, the handler
  // below could not tell a file that was already there from one made by this call, and only the
  // latter may be removed.
  const bool existait = fs::exists(ANomFichier, code);
  try {
    // The stream is shared with the file's other users, so its position is noted, moved to the
    // start for the copy, then put back. The content goes through memory so that the target is
    // opened only once the source has been read in full.
    TStream& source = *FFichier->Formateur().GetFlux();
    const int64_t position = source.Position();
    TMemoryStream copie;
    copie.SetSize(source.Size());
    source.SetPosition(0);
    if (source.Size() > 0) copie.CopyFrom(source, source.Size());
    source.SetPosition(position);
    // Not emptied first: a copy that fails leaves what the target held.
    TFichierReseau cible(ANomFichier, false, false, true,
                         TypeModeOuvertureFichier::GOF_LectureEcritureExclusive);
    cible.Remplacer(copie.Octets());
  } catch (const std::exception&) {
    // An empty file of ours would pass for a copy.
    if (!existait) fs::remove(ANomFichier, code);
    return refus;
  }
  return {};
}

void TFichierRuzBase::EcrireDansFormateur(TBinaryFormatter& AFormateur) {
  if (!FFichier)
    throw EExceptionEcritureFichier(ErreurFichierRuz(ChaineRessource(kSFichierInvalide)));
  TStream& source = *FFichier->Formateur().GetFlux();
  const int64_t position = source.Position();
  source.SetPosition(0);
  // Puts the shared stream back where it stood on leaving the method, even when EcrireFlux throws.
  struct TRemettre {
    TStream& Flux;
    int64_t Position;
    ~TRemettre() { Flux.SetPosition(Position); }
  } remettre{source, position};
  AFormateur.EcrireFlux(source);
}

// Does nothing when no file is open or no consumer is given. The stream belongs to FFichier, so
// the consumer must not keep it after the call; its position is neither rewound nor restored here.
void TFichierRuzBase::DonnerFlux(
    const std::function<void(TStream&, const std::string&)>& AConsommateur) {
  if (FFichier && AConsommateur) AConsommateur(*FFichier->Formateur().GetFlux(), FNomFichier);
}

// Data are compared by address, not by name. The list is searched from end to end at each
// addition, a cost that AjouterDonneeNouvelle avoids when the caller knows the datum is new.
void TFichierRuzBase::AjouterDonnee(TCustomRuzDonnee& ADonnee) {
  if (std::find(FDonnees.begin(), FDonnees.end(), &ADonnee) == FDonnees.end())
    FDonnees.push_back(&ADonnee);
}

// Reaches the data that are in the list at the time of the call.
void TFichierRuzBase::SetEnvoiPartiel(bool AValeur) {
  FEnvoiPartiel = AValeur;
  for (TCustomRuzDonnee* donnee : FDonnees) donnee->SetEnvoiPartiel(AValeur);
}

// Ownership passes both ways: the caller receives the former file, still open, or null if there
// was none. Calling again with that result undoes the exchange. The name and FMode do not change.
std::unique_ptr<TFichierReseau> TFichierRuzBase::EchangerFichierReseau(
    std::unique_ptr<TFichierReseau> AFichier) {
  std::swap(FFichier, AFichier);
  return AFichier;
}

void TFichierRuzBase::AnnoncerFinLectureParametres() {
  // Subscribers are called in the order they subscribed. One of them must not subscribe another
  // during its call, because the list is being walked.
  for (auto& abonne : FAbonnesParametres) abonne(FBase);
}

void TFichierRuzBase::LireBlocs(TRuzFormatter& AFormateur, std::vector<std::string>& ANomsLus,
                                TRef<IErreur>& AErreur,
                                const std::function<void()>& AAvantCommandes) {
  const std::string titre = ChaineRessource(kSFichierLectureBase);
  // Takes the base out of the formatter's context on every way out, exceptions included, so that a
  // formatter outliving this call does not keep it.
  struct TSansContexte {
    TRuzFormatter& Formateur;
    ~TSansContexte() { Formateur.SetContexte(nullptr); }
  } sansContexte{AFormateur};
  AFormateur.SetContexte(TRef<IContexteSerialisation>(&FBase));
  TStream* flux = AFormateur.GetFlux();
  // A block that reads nothing would be read for ever.
  auto verifierAvance = [&](int64_t AAvant) {
    // A block that starts at 120 and ends at 120 raises; ending at 121 is enough to go on. The
    // check is skipped when the formatter has no stream.
    if (flux && flux->Position() <= AAvant)
      throw EExceptionLectureFichier(
          ErreurFichierRuz(Formater(ChaineRessource(kSFichierBlocVide), {FBase.GetNomBase()})));
  };
  TRef<IErreur> erreur;
  AFormateur.LireEnteteBase(erreur);
  TErreur_::AttacherA(erreur, AErreur, titre);
  // A block's reported error is attached to AErreur and the loop goes on to the next block; only
  // an exception stops it. The error is reset at each turn so that an old one is not attached
  // twice. A block may also yield no datum: it is then neither named in ANomsLus nor counted in
  // the progression.
  while (AFormateur.IlResteDesDonnees()) {
    const int64_t avant = flux ? flux->Position() : 0;
    TCustomRuzDonnee* donnee = nullptr;
    erreur.Reset();
    AFormateur.LireRuzDonnee(donnee, erreur);
    TErreur_::AttacherA(erreur, AErreur, titre);
    if (donnee) ANomsLus.push_back(donnee->GetNom());
    if (donnee && FBase.GetProgression()) FBase.GetProgression()->Avancer(1);
    verifierAvance(avant);
  }
  bool premiere = true;
  while (AFormateur.IlResteDesCommandes()) {
    // Called once, and only if there is a command at all. The data blocks have been read by then,
    // but no command has been applied, so an exception here leaves none half replayed.
    if (premiere && AAvantCommandes) AAvantCommandes();
    premiere = false;
    const int64_t avant = flux ? flux->Position() : 0;
    std::unique_ptr<TCommandeModification> commande;
    erreur.Reset();
    AFormateur.LireCommande(commande, erreur);
    TErreur_::AttacherA(erreur, AErreur, titre);
    if (commande) {
      TRef<IErreur> application;
      // A command for a datum the base does not know is reported by name and passed over; those
      // after it are still replayed.
      if (TCustomRuzDonnee* donnee = commande->GetRuzDonnee())
        donnee->TraiterCommande(*commande, application);
      else
        application = ErreurFichierRuz(
            Formater(ChaineRessource(kSFichierDonneeInconnue), {commande->GetNomRuzDonnee()}));
      TErreur_::AttacherA(application, AErreur, titre);
    }
    verifierAvance(avant);
  }
}

// AErreur is not reset here: errors that did not stop the read are added to what the caller passed
// in. Those that stop it come out as exceptions.
void TFichierRuzBase::Lire(std::vector<std::string>& ANomsLus, TRef<IErreur>& AErreur) {
  const std::string titre = Formater(ChaineRessource(kSFichierLireTitre), {FNomFichier});
  IListeRuzFormatterClass* liste = FBase.GetListeFormatters();
  // The same exception covers a base without formatters, a file that is not open and a content no
  // class recognises.
  const TClasseRuzFormatter* classe = liste && FFichier ? liste->ClassePourFichier(*this) : nullptr;
  if (!classe)
    throw EExceptionFormatFichierInconnu(
        ErreurSousTitre(titre, ChaineRessource(kSFichierFormatInconnu)));
  // While the file is read, the stored names of an older file find the
  // current data, whoever looks them up; the base forgets them afterwards.
  struct TSansTraducteur {
    TRuzBase& Base;
    ~TSansTraducteur() { Base.SetTraducteurNoms(nullptr); }
  } sansTraducteur{FBase};
  if (classe->TraduireNomRuzDonnee) FBase.SetTraducteurNoms(classe->TraduireNomRuzDonnee);
  try {
    std::unique_ptr<TRuzFormatter> formateur = TRuzFormatter::CreerSurFichier(*classe, *this);
    // Commands cannot be replayed on a base that is being converted.
    auto avantCommandes = [this] {
      // Evaluated when the first command is met, not when the function is made, so it sees the
      // base version as it stands after the head and data have been read. An older base without
      // pending commands never reaches this test and is converted normally.
      if (TypeVersion(FBase.GetVersionBase(), 3) < TypeVersion(FBase.GetVersionProgramme(), 3))
        throw EExceptionLectureCommandesSurConversion(
            ErreurFichierRuz(Formater(ChaineRessource(kSFichierLectureCommandes), {FNomFichier})));
    };
    LireBlocs(*formateur, ANomsLus, AErreur, avantCommandes);
  } catch (EExceptionLectureCommandesSurConversion&) {
    // This type and the abandoned read leave as they are, ahead of the general handlers, so that
    // callers can tell them from an ordinary read error.
    throw;
  } catch (EExceptionAbandonLecture&) {
    throw;
  } catch (EResultat& e) {
    // The error object carried by the exception is preferred, as it may hold more than a text;
    // what() serves only when there is none.
    TRef<IErreur> erreur = Interroger<IErreur>(e.GetResultat());
    if (!erreur) erreur = ErreurFichierRuz(e.what());
    TRef<IErreur> resultat;
    TErreur_::AttacherA(erreur, resultat, titre);
    throw EExceptionLectureFichier(resultat);
  } catch (const std::exception& e) {
    throw EExceptionLectureFichier(ErreurSousTitre(titre, e.what()));
  }
}

// Raises nothing for a failed write: every failure is attached to AErreurs, and AFlux may then
// hold an incomplete image. The caller must look at AErreurs before using the bytes, as Ecrire
// does.
void TFichierRuzBase::EcrireImage(TStream& AFlux, const std::vector<std::string>& ASansDonnees,
                                  TRef<IErreur>& AErreurs) {
  const std::string titre = Formater(ChaineRessource(kSFichierEcrireTitre), {FNomFichier});
  IListeRuzFormatterClass* liste = FBase.GetListeFormatters();
  const TClasseRuzFormatter* classe = liste ? liste->GetClasseParDefaut() : nullptr;
  if (!classe) {
    TErreur_::AttacherA(ErreurFichierRuz(ChaineRessource(kSFichierSansClasse)), AErreurs, titre);
    return;
  }
  // Ends the writing state only if this call began it. When the base was already writing, Active
  // is false and the state is left for the outer caller to end.
  struct TEtat {
    TRuzBase& Base;
    const bool Active;
    ~TEtat() {
      if (Active) Base.DesactiverEtat(TRuzBase::kEtatEcriture);
    }
  } etat{FBase, !FBase.Etat(TRuzBase::kEtatEcriture)};
  FBase.ActiverEtat(TRuzBase::kEtatEcriture);
  const std::string titreBloc = Formater(ChaineRessource(kSFichierEcritureBloc), {FNomFichier});
  try {
    TBinaryFormatter binaire(AFlux);
    std::unique_ptr<TRuzFormatter> formateur = classe->Creer(binaire);
    formateur->SetFichier(this);
    formateur->SetContexte(TRef<IContexteSerialisation>(&FBase));
    TRef<IErreur> erreur;
    formateur->EcrireEnteteBase(erreur);
    TErreur_::AttacherA(erreur, AErreurs, titre);
    for (TCustomRuzDonnee* donnee : FBase.DonneesAEcrire()) {
      // Data are left out by exact name, and nothing is written in their place.
      if (std::find(ASansDonnees.begin(), ASansDonnees.end(), donnee->GetNom()) !=
          ASansDonnees.end())
        continue;
      erreur.Reset();
      formateur->EcrireRuzDonnee(*donnee, erreur);
      // The error is nested twice, under the block title and then under the write title. The loop
      // goes on, so one pass reports every datum that fails this way; an exception, by contrast,
      // ends the image.
      if (erreur) {
        TRef<IErreur> bloc;
        TErreur_::AttacherA(erreur, bloc, titreBloc);
        TErreur_::AttacherA(bloc, AErreurs, titre);
      }
    }
    formateur->SetContexte(nullptr);
  } catch (EResultat& e) {
    TRef<IErreur> erreur = Interroger<IErreur>(e.GetResultat());
    if (!erreur) erreur = ErreurFichierRuz(e.what());
    TErreur_::AttacherA(erreur, AErreurs, titre);
  } catch (const std::exception& e) {
    TErreur_::AttacherA(ErreurFichierRuz(e.what()), AErreurs, titre);
  }
}

void TFichierRuzBase::Ecrire(TBinaryFormatter* ACible, bool ABrut, TRef<IErreur>& AErreur) {
  AErreur.Reset();
  if (!ACible && !FFichier) {
    // The file is opened where it stands, or created.
    TRef<IErreur> erreur;
    // Keeps the existing content: the file must not lose its old image before the new one is
    // ready.
    CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture, true, erreur);
    if (erreur) throw EExceptionEcritureFichier(erreur);
  }
  // The image is made whole before the file is touched.
  TMemoryStream image;
  TRef<IErreur> erreurs;
  EcrireImage(image, {}, erreurs);
  // One datum in error is enough to give up the whole image, leaving the file's content or the
  // target as it was. The error is given both in AErreur and in the exception.
  if (erreurs) {
    AErreur = erreurs;
    throw EExceptionEcritureFichier(erreurs);
  }
  if (!ACible) {
    // Never emptied in place: the new image goes beside the file, forced to
    // the disk, and takes its name in one step.
    FFichier->Remplacer(image.Octets());
  } else if (ABrut) {
    ACible->GetFlux()->WriteBuffer(image.Octets());
  } else {
    // Writing left the image at its end; it is rewound so that the block holds it from its first
    // byte.
    image.SetPosition(0);
    ACible->EcrireFlux(image);
  }
}

void TFichierRuzBase::EcrireCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes,
                                      TRef<IErreur>& AErreur) {
  AErreur.Reset();
  if (!FFichier)
    throw EExceptionEcritureFichier(
        ErreurFichierRuz(Formater(ChaineRessource(kSFichierCommandesSansFichier), {FNomFichier})));
  // The marked commands are joined and written in one go, so there is a single end to return to if
  // the write falls short.
  std::string octets;
  for (const TypeCommandeSerialisee& commande : ACommandes)
    if (commande.Actions.Contient(TypeActionCommandeSerialisee::ACS_EcritureDansFichier))
      octets.append(commande.Flux.begin(), commande.Flux.end());
  // With nothing marked for the file, neither the file nor the flag changes.
  if (octets.empty()) return;
  TStream& flux = *FFichier->Formateur().GetFlux();
  const int64_t fin = flux.Size();
  // Stays 0 if the positioning or the write throws, so an exception and a short write take the
  // same path below. For instance, with 1000 bytes in the file and 100 to append, a write that
  // answers 70 leads to a cut back to 1000.
  int64_t ecrits = 0;
  std::string cause;
  try {
    flux.SetPosition(fin);
    ecrits = flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
  } catch (const std::exception& e) {
    cause = e.what();
  }
  if (ecrits != static_cast<int64_t>(octets.size())) {
    // A partial block would make every later command unreadable, and a
    // second attempt would follow it: the file is cut back to its end first.
    bool coupe = false;
    try {
      flux.SetSize(fin);
      // The size is read again, and an exception leaves the flag false: the cut counts only when
      // the old end is confirmed.
      coupe = flux.Size() == fin;
    } catch (const std::exception&) {
    }
    const std::string message =
        cause.empty() ? Formater(ChaineRessource(kSFichierCommandesIncompletes), {FNomFichier})
                      : cause;
    // The exception type tells the caller the state of the file: EExceptionEcritureCommande when
    // the cut could not be confirmed and a partial block may remain, EExceptionEcritureFichier
    // when the file is back to its former size.
    if (!coupe) throw EExceptionEcritureCommande(ErreurFichierRuz(message));
    throw EExceptionEcritureFichier(ErreurFichierRuz(message));
  }
  // The bytes are handed to the stream but not yet forced to the disk; Flush does that and clears
  // the flag.
  FCommandesEcrites = true;
}

}  // namespace calvane
