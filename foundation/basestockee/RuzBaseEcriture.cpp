/*
 * Writes a base to its own file, to a caller's stream or to a copy under another name, and manages
 * the per-user settings files, creation and closing around that. A full save runs from
 * EnregistrerAvecParametres through Ecrire to EcrireBase, which hands the image to the object
 * behind FichierRuzBase(); on the way back the outcome is published and the user's settings are
 * saved. State flags on the base mark the kind of write in progress and are cleared by small guard
 * objects. CreerBase relies on a strict order: name, open file, write, empty the tables, read
 * back, write again. EnregistrerSous skips that chain: it builds the image in memory, writes a
 * neighbouring file and renames it. The TRuzBase members report a failed write by exception,
 * whereas EnregistrerSous returns a text.
 */
#include "foundation/basestockee/RuzBaseEcriture.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "foundation/basestockee/DisqueInfos.h"
#include "foundation/basestockee/ExceptionsRuz.h"
#include "foundation/basestockee/FichierReseau.h"
#include "foundation/erreurs/RuzException.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "platform/fichiers/RemplacementFichier.h"
#include "platform/texte/Casse.h"

namespace calvane {

namespace fs = std::filesystem;

namespace {

// Heads the errors gathered by EcrireBase, and also replaces an empty exception text in
// EnregistrerSous, where an empty answer would mean success.
constexpr TChaineRessource kSErreurEcriture{"RuzBaseEcriture_SErreurEcriture", 61831,
                                            "Erreur écriture base"};
constexpr TChaineRessource kSMemeNom{
    "RuzBaseEcriture_SMemeNom", 61832,
    "Il est impossible de créer une copie de la base courante sous le nom de la base "
    "d'origine (%s)"};
constexpr TChaineRessource kSSuppression{
    "RuzBaseEcriture_SSuppression", 61833,
    "Impossible de supprimer les fichiers de même nom avant écriture"};
constexpr TChaineRessource kSSansFichier{"RuzBaseEcriture_SSansFichier", 66000,
                                         "Base sans fichier : écriture impossible"};
constexpr TChaineRessource kSCreationFichier{"RuzBaseEcriture_SCreationFichier", 66001,
                                             "Impossible de créer le fichier %s"};

constexpr TChaineRessource kSAccesParametres{
    "RuzBaseEcriture_SAccesParametres", 66002,
    "Exception (%s) en accédant aux fichiers des paramètres utilisateurs."};
constexpr TChaineRessource kSLectureParametres{
    "RuzBaseEcriture_SLectureParametres", 66003,
    "Exception (%s) en lisant le flux des paramètres utilisateurs."};
constexpr TChaineRessource kSChargementParametres{"RuzBaseEcriture_SChargementParametres", 66004,
                                                  "Chargement des paramètres utilisateur"};
constexpr TChaineRessource kSEnregistrementParametres{"RuzBaseEcriture_SEnregistrementParametres",
                                                      66005,
                                                      "Enregistrement des paramètres utilisateurs"};
constexpr TChaineRessource kSEnregistrementBase{"RuzBaseEcriture_SEnregistrementBase", 66006,
                                                "Enregistrement base en cours"};
constexpr TChaineRessource kSCreationBase{"RuzBaseEcriture_SCreationBase", 66007,
                                          "Création de la base %s"};
constexpr TChaineRessource kSFlushEnErreur{"RuzBaseEcriture_SFlushEnErreur", 66008,
                                           "Flush en erreur"};
constexpr TChaineRessource kSFermetureBaseFlush{"RuzBaseEcriture_SFermetureBaseFlush", 66009,
                                                "Erreur écriture fichier : fermeture base"};
constexpr TChaineRessource kSArretFlush{"RuzBaseEcriture_SArretFlush", 66040,
                                        "Erreur écriture fichier : Flush"};
constexpr TChaineRessource kSFichierNonOuvert{"RuzBaseEcriture_SFichierNonOuvert", 66041,
                                              "Fichier %s non verrouillé"};

// Part of the layout on disk: with another value, settings files already saved would no longer be
// found.
constexpr const char* kDossierUtilisateurs = "UTILISATEURS";

// stem() drops the last extension, so "/data/ecole.ruz" gives "/data/ecole/UTILISATEURS".
fs::path DossierUtilisateurs(const std::string& ANomBase) {
  const fs::path base(ANomBase);
  return base.parent_path() / base.stem() / kDossierUtilisateurs;
}

// Pads with zeros to at least ALargeur upper-case digits: Hexa(10, 2) gives "0A". A 32-bit value
// needs at most 8 digits, so the widths 2 and 8 used here fit the buffer.
std::string Hexa(uint32_t AValeur, int ALargeur) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%0*X", ALargeur, AValeur);
  return texte;
}

// The disk of a file whose folders may not exist yet: the nearest folder
// above it that exists stands for it.
bool DisqueDuFichierPret(const std::string& AFichier) {
  // For "/data/ecole/UTILISATEURS/x.util" with neither folder created yet, the climb ends at
  // "/data".
  fs::path dossier = fs::path(AFichier).parent_path();
  std::error_code code;
  // A root is its own parent, so the last test stops the loop there. A relative path ends up empty
  // instead and is then checked as ".".
  while (!dossier.empty() && !fs::is_directory(dossier, code) && dossier != dossier.parent_path())
    dossier = dossier.parent_path();
  return TDisqueInfos::LeDisqueEstPret(dossier.empty() ? "." : dossier.string(), nullptr, true);
}

// Compares the lower-cased texts, so "Base.ruz" and "BASE.RUZ" count as one name.
bool MemeNomSansCasse(const std::string& ANom, const std::string& AAutreNom) {
  return EnMinuscules(ANom) == EnMinuscules(AAutreNom);
}

}  // namespace

// A text added above must be added to this list too, or it is not declared with the others.
void EnregistrerRuzBaseEcriture() {
  static constexpr TChaineRessource chaines[] = {kSErreurEcriture,
                                                 kSMemeNom,
                                                 kSSuppression,
                                                 kSSansFichier,
                                                 kSCreationFichier,
                                                 kSAccesParametres,
                                                 kSLectureParametres,
                                                 kSChargementParametres,
                                                 kSEnregistrementParametres,
                                                 kSEnregistrementBase,
                                                 kSCreationBase,
                                                 kSFlushEnErreur,
                                                 kSFermetureBaseFlush,
                                                 kSArretFlush,
                                                 kSFichierNonOuvert};
  DeclarerChainesRessources(chaines);
}

// With base "/data/ecole.ruz" and values 1, 10 and 2 the result is
// "/data/ecole/UTILISATEURS/01_0000000A_02.util", and the older name is "01_0000000A.util" in the
// same folder. Asking for the name can therefore change the disk, also through the const methods
// that call this.
std::string FichierParametresUtilisateur(const std::string& ANomBase, uint8_t AValeur1,
                                         int32_t AValeur2, uint8_t AValeur3,
                                         const std::string& AExtension) {
  const fs::path dossier = DossierUtilisateurs(ANomBase);
  // The cast prints a negative value as its 32-bit pattern: -1 becomes "FFFFFFFF", so the name
  // keeps its fixed width.
  const std::string debut = Hexa(AValeur1, 2) + "_" + Hexa(static_cast<uint32_t>(AValeur2), 8);
  const fs::path fichier = dossier / (debut + "_" + Hexa(AValeur3, 2) + "." + AExtension);
  const fs::path ancien = dossier / (debut + "." + AExtension);
  std::error_code erreur;
  // Renamed only while the new name is free, so that older settings do not overwrite newer ones.
  // The new name is returned whatever happens here.
  if (fs::exists(ancien, erreur) && !fs::exists(fichier, erreur))
    fs::rename(ancien, fichier, erreur);
  return fichier.string();
}

// Turns the errors collected by EcrireImage into an exception, which gives callers one failure
// path. It does not pass through EcrireBase, so neither the pre-write controllers nor the success
// and failure events run from here; EnregistrerSous calls the controllers itself.
void EcrireImageBase(TRuzBase& ABase, TStream& AFlux,
                     const std::vector<std::string>& ASansDonnees) {
  TRef<IErreur> erreurs;
  ABase.FichierRuzBase().EcrireImage(AFlux, ASansDonnees, erreurs);
  if (erreurs) throw EExceptionEcritureFichier(erreurs);
}

// A null AFlux means a complete write to the base's own file; otherwise the image goes to the
// stream. AErreur is set on both outcomes: after a success it can still hold what Controler
// reported, and on a handled failure it is filled before the exception leaves.
void TRuzBase::EcrireBase(TStream* AFlux, TRef<IErreur>& AErreur) {
  const std::string titre = ChaineRessource(kSErreurEcriture);
  AErreur.Reset();
  const bool complete = AFlux == nullptr;
  TRef<IErreur> erreurs;
  // Clears both writing flags on every way out, including exceptions that neither handler below
  // takes. Being declared before the try, it runs after the handlers, which still see the flags
  // set.
  struct TFin {
    TRuzBase& Base;
    ~TFin() {
      Base.DesactiverEtat(kEtatEcritureComplete);
      Base.DesactiverEtat(kEtatEcriture);
    }
  } fin{*this};
  try {
    ExecuterControleursPreEcriture();
    // Cleared after the controllers, so one that throws leaves the base marked as to be written.
    DesactiverEtat(kEtatAEcrire);
    ActiverEtat(kEtatEcriture);
    if (complete) {
      ActiverEtat(kEtatEcritureComplete);
      // Recorded for a complete write only; an image sent to a stream leaves the saved version as
      // it was.
      FVersionSauvee = FVersionBase;
    }
    // One step more than there are tables, the extra one being taken by Avancer(1) after the
    // image: 12 tables give 13 steps.
    if (FProgression) FProgression->Initialiser(static_cast<uint32_t>(FTables.size()) + 1);
    TRef<IErreur> erreur;
    // What the check reports is attached under the title and does not stop the write; only an
    // exception does.
    Controler(10, erreur);
    TErreur_::AttacherA(erreur, erreurs, titre);
    TRef<IErreur> image;
    if (complete) {
      // Refused only when there is neither an open file nor a name. CreerBase, which has just set
      // a name, therefore makes its own check for an open file.
      if (!GetFichierReseau() && FNomBase.empty())
        throw EExceptionEcritureFichier(Creer<TErreur>(ChaineRessource(kSSansFichier)));
      // The file object makes the image whole before the file is touched.
      FichierRuzBase().Ecrire(nullptr, false, image);
    } else {
      TBinaryFormatter binaire(*AFlux);
      FichierRuzBase().Ecrire(&binaire, true, image);
    }
    if (FProgression) FProgression->Avancer(1);
    if (!Etat(kEtatSessionMaintenue)) GetSession()->Terminer();
    // Still inside the try: an EResultat or Exception thrown by this callback is reported as a
    // failed write, although the image has been handed over.
    if (complete && FEcritureCommandes && FApresEcritureCommandes) FApresEcritureCommandes();
  } catch (EResultat& e) {
    // An error object carried by the exception is kept as it is; its bare text is wrapped only
    // when there is none.
    TRef<IErreur> erreur = Interroger<IErreur>(e.GetResultat());
    if (!erreur) erreur = Creer<TErreur>(std::string(e.what()));
    TErreur_::AttacherA(erreur, erreurs, titre);
    AErreur = erreurs;
    throw EExceptionEcritureFichier(erreurs);
  } catch (const Exception& e) {
    TErreur_::AttacherA(Creer<TErreur>(std::string(e.what())), erreurs, titre);
    AErreur = erreurs;
    throw EExceptionEcritureFichier(erreurs);
  }
  AErreur = erreurs;
}

// Adds the outcome to EcrireBase: the error is given to FDebug first, then the success or failure
// event is published. The exception in flight is passed on unchanged.
void TRuzBase::Ecrire(TStream* AFlux, TRef<IErreur>& AErreur) {
  try {
    EcrireBase(AFlux, AErreur);
  } catch (...) {
    if (FDebug) FDebug->EnregistrerErreur(AErreur);
    Publier(TypeEvenementRuzBase::evt_EchecEcritureBase);
    throw;
  }
  if (FDebug) FDebug->EnregistrerErreur(AErreur);
  Publier(TypeEvenementRuzBase::evt_ReussiteEcritureBase);
}

// AModeParametres 2 saves the user's settings unconditionally, 1 saves them if
// GererParametresUtilisateur(false) agrees, and other values skip them. If Ecrire throws, the
// settings are not touched and evt_FinEnregistrer is not published.
void TRuzBase::EnregistrerAvecParametres(const TypeIdentParametresUtilisateur& AIdent,
                                         TRef<IErreur>& AErreur, int32_t AModeParametres) {
  Publier(TypeEvenementRuzBase::evt_DebutEnregistrer);
  if (FProgression) FProgression->SetTexte(ChaineRessource(kSEnregistrementBase));
  Ecrire(nullptr, AErreur);
  if (AModeParametres == 2 || (AModeParametres == 1 && GererParametresUtilisateur(false))) {
    try {
      EnregistrerParametresUtilisateur(AIdent);
    } catch (const std::exception&) {
      // The base itself is saved; its users' settings are saved again next time.
    }
  }
  Publier(TypeEvenementRuzBase::evt_FinEnregistrer);
}

std::string TRuzBase::NomFichierParametresUtilisateur(
    const TypeIdentParametresUtilisateur& AIdent) const {
  return FichierParametresUtilisateur(FNomBase, AIdent.Valeur1, AIdent.Valeur2, AIdent.Valeur3,
                                      "util");
}

// Same folder and same start of name as the ".util" file. The move from the older name is done per
// extension, so each of the two files is renamed when its own name is asked for.
std::string TRuzBase::NomFichierImpressionsUtilisateur(
    const TypeIdentParametresUtilisateur& AIdent) const {
  return FichierParametresUtilisateur(FNomBase, AIdent.Valeur1, AIdent.Valeur2, AIdent.Valeur3,
                                      "imp");
}

// A missing or empty file leads to initialised settings without an error; a file that cannot be
// opened or decoded leads to the same settings with AErreur set. The file is first read whole into
// memory, which separates access errors from decoding errors and gives each its own text.
void TRuzBase::ChargerParametresUtilisateur(const TypeIdentParametresUtilisateur& AIdent,
                                            TRef<IErreur>& AErreur) {
  AErreur.Reset();
  TMemoryStream flux;
  try {
    const fs::path fichier = NomFichierParametresUtilisateur(AIdent);
    std::error_code code;
    if (fs::exists(fichier, code)) {
      std::ifstream entree(fichier, std::ios::binary);
      if (!entree) throw Exception(fichier.string());
      const std::string octets((std::istreambuf_iterator<char>(entree)), {});
      if (entree.bad()) throw Exception(fichier.string());
      flux.Write(octets.data(), static_cast<int64_t>(octets.size()));
    }
  } catch (const std::exception& e) {
    AErreur = Creer<TErreur>(Formater(ChaineRessource(kSAccesParametres), {e.what()}));
  }
  if (!AErreur && flux.Size() > 0) {
    if (FProgression) FProgression->SetTexte(ChaineRessource(kSChargementParametres));
    try {
      // Writing left the position at the end, so decoding has to start from a rewound stream.
      flux.SetPosition(0);
      TBinaryFormatter formateur(flux);
      LireParametresUtilisateur(formateur);
    } catch (const std::exception& e) {
      AErreur = Creer<TErreur>(Formater(ChaineRessource(kSLectureParametres), {e.what()}));
    }
  }
  // Also reached after a decoding error, so that settings read halfway are initialised again.
  if (AErreur || flux.Size() == 0) InitialiserParametresUtilisateur();
  // Published whatever the outcome, so listeners cannot take it as proof that a file was read.
  Publier(TypeEvenementRuzBase::evt_FinLectureParametresUtilisateurs);
  ApresLectureParametresUtilisateur();
}

// The settings are serialised into memory before the target is opened, so an exception while they
// are produced leaves the existing file alone.
void TRuzBase::EnregistrerParametresUtilisateur(const TypeIdentParametresUtilisateur& AIdent) {
  const std::string fichier = NomFichierParametresUtilisateur(AIdent);
  // A disk that is not ready ends the save silently: the caller gets neither an exception nor an
  // error.
  if (!DisqueDuFichierPret(fichier)) return;
  if (FProgression) FProgression->SetTexte(ChaineRessource(kSEnregistrementParametres));
  TMemoryStream flux;
  {
    TBinaryFormatter formateur(flux);
    EcrireParametresUtilisateur(formateur);
  }
  // Created with its folders when missing; an existing file is replaced
  // whole, never left half written.
  TFichierReseau cible(fichier, false, false, true, TypeModeOuvertureFichier::GOF_LectureEcriture);
  cible.Remplacer(flux.Octets());
}

// Reports a failed reconnection as false instead of an exception. A base without a name has
// nothing to reopen.
bool TRuzBase::ReouvrirFichier() {
  if (FNomBase.empty()) return false;
  try {
    FichierRuzBase().Reconnecter();
  } catch (const Exception&) {
    return false;
  }
  return true;
}

// A failed reconnection raises an exception with a null result, so handlers must not count on a
// message in it. The check for an open file applies with or without reconnection, and its error
// names the base.
void TRuzBase::EnvoyerFichier(TBinaryFormatter& AFormateur, bool AReconnecter) {
  if (AReconnecter) {
    bool reouvert = false;
    try {
      reouvert = ReouvrirFichier();
    } catch (const Exception&) {
      reouvert = false;
    }
    if (!reouvert) throw EExceptionEcritureFichier(TRef<IResultat>());
  }
  if (!GetFichierReseau())
    throw EExceptionEcritureFichier(
        Creer<TErreur>(Formater(ChaineRessource(kSFichierNonOuvert), {FNomBase})));
  FichierRuzBase().EcrireDansFormateur(AFormateur);
}

// The processing flag is cleared first, so it is down even when the flush fails. Only a physical
// write failure is turned into a server stop; other exceptions go straight to the caller.
void TRuzBase::TerminerTraitement() {
  FTraitementEnCours = false;
  if (!DonneesFichierEnAttente()) return;
  try {
    ViderDonneesFichier();
  } catch (const EExceptionEcritureFichierPhysique&) {
    if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
      journaux->Ecrire("Base", "Anomalie", 1, ChaineRessource(kSFlushEnErreur),
                       ChaineRessource(kSFermetureBaseFlush));
    // The base is closed before the stop is raised; TerminerTraitementALaDestruction depends on
    // this when it swallows the stop.
    FermerBase();
    LeverArretServeur(ChaineRessource(kSArretFlush));
  }
}

// False without a file object, in which case TerminerTraitement returns without flushing.
bool TRuzBase::DonneesFichierEnAttente() {
  return FFichier && FFichier->CommandesEcrites();
}

void TRuzBase::ViderDonneesFichier() {
  if (FFichier) FFichier->Flush();
}

// An exception leaving a noexcept function ends the program, so each attempt is enclosed. A stop
// request needs no further work, while any other failure leads to a second attempt below.
void TRuzBase::TerminerTraitementALaDestruction() noexcept {
  try {
    TerminerTraitement();
    return;
  } catch (const std::exception& e) {
    // The refused flush was journalled and the base closed before the stop.
    if (EstArretServeurNecessaire(e)) return;
  } catch (...) {
  }
  try {
    // The qualified call runs this class's own version, even if a derived class overrides the
    // method and its version is what failed above.
    TRuzBase::TerminerTraitement();
  } catch (...) {
  }
}

void TRuzBase::LeverArretServeur(const std::string& AErreur) {
  throw EArretServeurBase(AErreur);
}

// Returns null when CreerInstanceDetachee provides no instance, which callers must handle. The
// copy is not independent: it works on the same FBaseXi and refers back to this base through
// FBaseSource, so it must not outlive what it shares.
std::unique_ptr<TRuzBase> TRuzBase::CopierBase() {
  std::unique_ptr<TRuzBase> copie = CreerInstanceDetachee();
  if (!copie) return nullptr;
  copie->ActiverEtat(kEtatCopieDetachee);
  if (copie->GetBaseXi() != FBaseXi) copie->SetBaseXi(FBaseXi);
  copie->FInvocateursApplication = FInvocateursApplication;
  copie->FFlagsEntete = FFlagsEntete;
  copie->FGestionVerrouillage = FGestionVerrouillage;
  copie->FBaseSource = this;
  copie->AssignerFichier(*this);
  copie->InstancierPourVersion(FVersionBase, false);
  copie->FIdentifiant = GetIdentifiant();
  return copie;
}

// Starts a base in the program's version, lets AAction fill it and then gives it a new identifier.
// With AComplete it is also marked as loaded and announced; CreerNouvelleBase passes false because
// CreerBase publishes its own end-of-reading events after reading the file back. On an exception
// the base is closed.
void TRuzBase::NouvelleBase(const std::function<void(TRuzBase&)>& AAction, bool AComplete) {
  if (const TClasseRuzFormatter* classe =
          FListeFormatters ? FListeFormatters->GetClasseParDefaut() : nullptr)
    FProduit = classe->GetProduit();
  InstancierPourVersion(FVersionProgramme, true);
  // Decided before AAction runs, so the events are released only if they were held back here.
  const bool retenues = FBaseXi != nullptr;
  if (retenues) FBaseXi->Publisher().InhiberEvenementsBase();
  try {
    if (AAction) AAction(*this);
    FIdentifiant = TQSFactoryGUID::CreateGUID();
    if (!Etat(kEtatSansVerification) && FBaseXi) FBaseXi->InitialiserArticles(nullptr, false);
    InitialiserParametresUtilisateur();
    if (AComplete) {
      ActiverEtat(kEtatChargee);
      if (FInstanciateur) InstallerVerifiable(FInstanciateur->CreerVerifiable(*this));
      Publier(TypeEvenementRuzBase::evt_ChargementBaseChange);
      ApresOuverture();
      Publier(TypeEvenementRuzBase::evt_FinLectureDonnees);
      Publier(TypeEvenementRuzBase::evt_FinLectureBase);
      Publier(TypeEvenementRuzBase::evt_FinLectureParametresUtilisateurs);
    }
  } catch (...) {
    // Released before closing, because FermerBase notifies and empties FBaseXi.
    if (retenues) FBaseXi->Publisher().DesinhiberEvenementsBase();
    FermerBase();
    throw;
  }
  if (retenues) FBaseXi->Publisher().DesinhiberEvenementsBase();
}

// The name is set before NouvelleBase so that AAction already sees it. CreerBase sets it again
// because it can also be called on its own.
void TRuzBase::CreerNouvelleBase(const std::string& ANomFichier,
                                 const std::vector<TypeModeOuvertureFichier>& AModes,
                                 TRef<IErreur>& AErreur,
                                 const std::function<void(TRuzBase&)>& AAction,
                                 const TypeIdentParametresUtilisateur& AIdent) {
  AErreur.Reset();
  SetNomBase(ANomFichier);
  NouvelleBase(AAction, false);
  CreerBase(ANomFichier, AErreur, AModes, AIdent);
}

// Writes the file, reads it back as an opening would, then writes it a second time so that changes
// made by the post-reading controllers and the opening steps also reach the disk.
void TRuzBase::CreerBase(const std::string& ANomFichier, TRef<IErreur>& AErreur,
                         const std::vector<TypeModeOuvertureFichier>& AModes,
                         const TypeIdentParametresUtilisateur& AIdent) {
  AErreur.Reset();
  SetNomBase(ANomFichier);
  struct TCreation {
    TRuzBase& Base;
    ~TCreation() { Base.DesactiverEtat(kEtatCreationFichier); }
  } creation{*this};
  ActiverEtat(kEtatCreationFichier);
  try {
    // An empty AModes selects the default opening modes.
    OuvrirFichiers(AModes.empty() ? ModesOuvertureParDefaut() : AModes);
    if (!GetFichierReseau())
      throw EExceptionEcritureFichier(Creer<TErreur>(ChaineRessource(kSSansFichier)));
    if (FProgression)
      FProgression->SetTexte(Formater(ChaineRessource(kSCreationBase), {ANomFichier}));
    TRef<IErreur> erreur;
    EnregistrerAvecParametres(AIdent, erreur, 1);
    if (FInstanciateur) FInstanciateur->RetirerPublication(*this);
    // The file written is read back into emptied tables, as an opening would.
    if (FBaseXi) {
      FBaseXi->Vider();
    } else {
      // Without a shared FBaseXi, each client table's own one is emptied; tables of another kind,
      // or with none attached, are passed over.
      for (TRuzXi* table : FTables)
        if (auto* client = dynamic_cast<TRuzXiClientServeur_*>(table); client && client->GetXi())
          client->GetXi()->Vider();
    }
    PreparerOuverture(FDernierTypeFichier);
    LireDepuisFichier(AErreur);
    if (GererParametresUtilisateur(true)) {
      // A separate reference, because ChargerParametresUtilisateur resets the one it receives and
      // would wipe what LireDepuisFichier reported.
      TRef<IErreur> parametres;
      ChargerParametresUtilisateur(AIdent, parametres);
      if (!AErreur)
        AErreur = parametres;
      else
        TErreur_::AttacherA(parametres, AErreur, "");
    } else if (ParametresUtilisateurParDefaut()) {
      InitialiserParametresUtilisateur();
    }
    ExecuterControleursPostLecture();
    ApresOuvertureVersion(FVersionBase);
    ApresOuverture();
    Publier(TypeEvenementRuzBase::evt_FinLectureBase);
    Publier(TypeEvenementRuzBase::evt_FinLectureParametresUtilisateurs);
    EnregistrerAvecParametres(AIdent, erreur, 1);
  } catch (...) {
    // Closing resets the reference it is given, hence a local one that leaves AErreur intact. The
    // base is closed without saving, and the first exception is the one that goes on.
    TRef<IErreur> fermeture;
    FermerAvecParametres(false, AIdent, fermeture);
    ApresEchecOuverture();
    throw;
  }
}

// Saves only a loaded base. If the save throws, FermerBase is not reached and the base stays open.
void TRuzBase::FermerAvecParametres(bool AEnregistrer, const TypeIdentParametresUtilisateur& AIdent,
                                    TRef<IErreur>& AErreur) {
  AErreur.Reset();
  if (AEnregistrer && EstChargee()) EnregistrerAvecParametres(AIdent, AErreur, 1);
  FermerBase();
}

// The order matters to listeners: the first notifications go out while the data and the name are
// still there, and the name is cleared after Fermer() and the load-change event. The services and
// FBaseXi are emptied before the final notification.
void TRuzBase::FermerBase() {
  NotifierBaseXi(TypeOperationOuverture::cNotifAvantFermeture);
  Publier(TypeEvenementRuzBase::evt_AvantFermetureBase);
  if (FInstanciateur) {
    FInstanciateur->Fermer(*this);
    FInstanciateur->RetirerPublication(*this);
  }
  Fermer();
  Publier(TypeEvenementRuzBase::evt_ChargementBaseChange);
  SetNomBase("");
  if (FServicesLocaux) FServicesLocaux->Vider();
  if (FServicesClient) FServicesClient->Vider();
  if (FBaseXi) FBaseXi->Vider();
  NotifierBaseXi(TypeOperationOuverture::cNotifApresFermeture);
}

// Goes through Ecrire, so the outcome events are published as for a file. The stream is not null,
// so the saved version and the callback after writing are left out.
void TRuzBase::EcrireDansFlux(TMemoryStream& AFlux, TRef<IErreur>& AErreur) {
  struct TEtat {
    TRuzBase& Base;
    ~TEtat() { Base.DesactiverEtat(kEtatEcritureFlux); }
  } etat{*this};
  ActiverEtat(kEtatEcritureFlux);
  Ecrire(&AFlux, AErreur);
}

namespace {

// Removes the regular files directly in the folder; subfolders and the folder itself stay. A
// missing folder gives an empty iteration, not an exception.
void SupprimerFichiersUtilisateurs(const std::string& ANomBase) {
  std::error_code erreur;
  const fs::path dossier = DossierUtilisateurs(ANomBase);
  for (const auto& entree : fs::directory_iterator(dossier, erreur))
    if (entree.is_regular_file(erreur)) fs::remove(entree.path(), erreur);
}

}  // namespace

std::string EnregistrerSous(TRuzBase& ABase, const std::string& ANomFichier, bool AEcraser) {
  if (MemeNomSansCasse(ANomFichier, ABase.GetNomBase()))
    return Formater(ChaineRessource(kSMemeNom), {ANomFichier});
  std::string message;
  if (!TDisqueInfos::LeDisqueEstPret(ANomFichier, &message, false)) return message;
  // Prefers the message of the result, then the exception's own text, then the general write
  // error, so that a failure does not come back as the empty string that means success.
  auto texte = [](EResultat& AException) {
    TRef<IResultat> resultat = AException.GetResultat();
    std::string texte = resultat ? resultat->GetMessage() : std::string(AException.what());
    return texte.empty() ? ChaineRessource(kSErreurEcriture) : texte;
  };
  try {
    // Run on the base itself and before it is copied, so that what the controllers change is there
    // when the copy is made.
    ABase.ExecuterControleursPreEcriture();
  } catch (EResultat& e) {
    return texte(e);
  }
  // Written whole beside the target, then given its name in one step: what stood there is
  // kept until the new image is on the disk, and a write that fails leaves nothing behind.
  const std::string temporaire = NomTemporaireVoisin(ANomFichier);
  std::error_code erreur;
  try {
    // The copy carries the new name; the base itself keeps its own.
    std::unique_ptr<TRuzBase> copie = ABase.CopierBase();
    // When no copy can be made the base itself supplies the image, and its name is left alone.
    TRuzBase& cible = copie ? *copie : ABase;
    if (copie) copie->SetNomBase(ANomFichier);
    TRef<IErreur> controle;
    cible.Controler(10, controle);
    // The image is complete in memory before anything is created on disk, so an error while
    // building it leaves no file.
    TMemoryStream image;
    EcrireImageBase(cible, image);
    try {
      EcrireFichierSynchronise(temporaire, image.Octets());
    } catch (const std::system_error& e) {
      // A full disk, an oversized file or an I/O error gives the general write error; other
      // causes, such as a denied permission, give the message that names the file.
      const bool plein = e.code() == std::errc::no_space_on_device ||
                         e.code() == std::errc::file_too_large || e.code() == std::errc::io_error;
      return plein ? ChaineRessource(kSErreurEcriture)
                   : Formater(ChaineRessource(kSCreationFichier), {ANomFichier});
    }
    // Replacing renames over the old file, and its users' files are deleted only once that has
    // succeeded. Without AEcraser an existing target makes the rename fail, and the temporary file
    // is removed.
    if (AEcraser) {
      try {
        RenommerSurFichier(temporaire, ANomFichier);
      } catch (const std::system_error&) {
        fs::remove(temporaire, erreur);
        return ChaineRessource(kSSuppression);
      }
      // The users' files of the base that was replaced are not the new one's.
      SupprimerFichiersUtilisateurs(ANomFichier);
    } else if (!RenommerSansRemplacer(temporaire, ANomFichier)) {
      // What stands at that name is not ours to replace.
      fs::remove(temporaire, erreur);
      return Formater(ChaineRessource(kSCreationFichier), {ANomFichier});
    }
  } catch (EResultat& e) {
    return texte(e);
  } catch (const Exception& e) {
    return e.what();
  }
  return {};
}

// Judged by whether the file still exists, not by what remove() answers, so an absent base counts
// as deleted. If the base file remains, its users' files are kept with it.
bool SupprimerFichiersBase(const std::string& ANomBase) {
  std::error_code erreur;
  fs::remove(ANomBase, erreur);
  if (fs::exists(ANomBase, erreur)) return false;
  SupprimerFichiersUtilisateurs(ANomBase);
  return true;
}

}  // namespace calvane
