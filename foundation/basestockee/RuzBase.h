#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/DictionnaireConvertisseurs.h"
#include "foundation/basestockee/FichierReseau.h"
#include "foundation/basestockee/FichierRuzBase.h"
#include "foundation/basestockee/InstanciateurBase.h"
#include "foundation/basestockee/OuvertureBase.h"
#include "foundation/basestockee/RuzFormatter.h"
#include "foundation/basestockee/RuzXiClientServeur.h"
#include "foundation/basestockee/SessionDeTravail.h"
#include "foundation/basestockee/SuiviRuzBase.h"

namespace calvane {

class TRuzBase;
struct IFournisseurFluxLecture;

enum class TypeEvenementRuzBase : uint8_t {
  evt_NomBaseChange,
  evt_ChargementBaseChange,
  evt_AvantLectureDonnees,
  evt_FinLectureDonnees,
  evt_FinLectureBase,
  evt_FinLectureParametresUtilisateurs,
  evt_DebutEnregistrerSous,
  evt_FinEnregistrerSous,
  evt_DebutEnregistrer,
  evt_FinEnregistrer,
  evt_AvantEcritureBase,
  evt_AvantFermetureBase,
  evt_DestructionBase,
  evt_ReussiteEcritureBase,
  evt_EchecEcritureBase
};

// Moments of the opening and closing of an in-memory base, published to the
// application (TNotifOpenCloseBaseXi).
enum class TypeOperationOuverture : uint8_t {
  cNotifAvantOuverture,
  cNotifApresOuverture,
  cNotifAvantFermeture,
  cNotifApresFermeture
};
using TNotifOpenCloseBaseXi = void(TBaseXi*, TypeOperationOuverture);
// The base's own events (TEvenementRuzBase), in its invoker manager.
using TEvenementRuzBase = void(TRuzBase&, TypeEvenementRuzBase);

// What a stored datum may ask of its base.
struct IInfosRuzBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}");
  virtual uint8_t GetOctetReserve() = 0;
  virtual TypeVersion GetVersionLogicielle() = 0;
  virtual TypeVersion GetVersionBase() = 0;
  virtual TypeVersion GetVersionProgramme() = 0;
  virtual uint32_t GetEtats() = 0;
  virtual int32_t GetModeBase() = 0;
  // A complete load from a stream (state 11 without 12).
  virtual bool ChargementFichierComplet() = 0;
  virtual bool GetFlagEntete0() = 0;
  virtual bool GetFlagEntete1() = 0;
  virtual void SetFlagEntete0(bool AValeur) = 0;
  virtual void SetFlagEntete1(bool AValeur) = 0;
};

// A base as a database: simulation, transaction and the mark of a treatment
// under way.
struct IBaseDeDonnees : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{1BACC77D-01BF-4F8F-9AB9-72C21E996D57}");
  virtual bool EstEnSimulation() = 0;
  virtual bool EnTransaction() = 0;
  // False when a treatment is already marked; else marks one.
  virtual bool DebuterTraitement() = 0;
  virtual void TerminerTraitement() = 0;
};

// Runs after a base is read or opened; may raise to refuse it.
struct IControleurPostLecture : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{5E0D2B7A-3C41-4F86-9A1E-2B7C9D4E6F10}");
  virtual void Executer(TRuzBase& ABase) = 0;
};
// Runs before a base is written or copied.
struct IControleurPreEcriture : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{7A1C3E5F-9B2D-4C68-8E0F-1D3B5A7C9E21}");
  virtual void Executer(TRuzBase& ABase) = 0;
};

// Asked, after an opening failed because the commands of a converted base
// could not be replayed, whether to open the base again.
using TRepriseConversion = std::function<bool(const std::string& ANomFichier, uint8_t AProduit,
                                              const TypeVersion& AVersion)>;

// Told of the outcome of each attempt to open a base file.
struct IGestionResultatVerrouillageFichier : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{07A57DA9-114D-4937-9740-AE1461CDF69C}");
  virtual void SurSucces(TRuzBase& ABase, TypeModeOuvertureFichier AMode) = 0;
  // ASuivant: the mode tried next, GOF_Aucun after the last. May raise to stop.
  virtual void SurEchec(TRuzBase& ABase, TypeModeOuvertureFichier AMode,
                        TypeModeOuvertureFichier ASuivant) = 0;
};

// Asked, once a file is open for writing, whether a backup is recovered
// instead; answers true with the text of the reason.
using TConseillerRecuperation =
    std::function<bool(const std::string& ANomFichier, std::string& ATexte)>;

// The three values that name one user's parameter files next to a base;
// their meaning is the caller's.
struct TypeIdentParametresUtilisateur {
  uint8_t Valeur1 = 0;
  int32_t Valeur2 = 0;
  uint8_t Valeur3 = 0;
};

// The stored image of one in-memory base: its stored data by name, the
// versions of its file, its network file and the protocol of reading and
// opening it. Used on the main thread only. Concrete bases declare their
// stored tables in InstancierParametres.
class TRuzBase : public TObjetInterfacable,
                 public virtual IContexteSerialisation,
                 public virtual IInfosRuzBase,
                 public virtual IBaseDeDonnees,
                 public virtual IControleBase {
  CALVANE_CLASSE(TRuzBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IContexteSerialisation, IInfosRuzBase, IBaseDeDonnees,
                     IControleBase)

 public:
  // States of the base (numbers of its state set).
  static constexpr int32_t kEtatLectureDonnees = 0;
  static constexpr int32_t kEtatEcriture = 1;
  static constexpr int32_t kEtatCreationFichier = 2;
  static constexpr int32_t kEtatPatchsConversion = 3;
  static constexpr int32_t kEtatEnvoiPartiel = 8;
  static constexpr int32_t kEtatSansVerification = 7;
  static constexpr int32_t kEtatCopieDetachee = 9;
  static constexpr int32_t kEtatCreationFichierBis = 10;
  static constexpr int32_t kEtatLectureFlux = 11;
  static constexpr int32_t kEtatLectureFluxPartielle = 12;
  static constexpr int32_t kEtatSansIdentifiant = 13;
  static constexpr int32_t kEtatEcritureComplete = 14;
  static constexpr int32_t kEtatChargee = 15;
  // Ends at every write.
  static constexpr int32_t kEtatAEcrire = 16;
  // Keeps the work session open across a write.
  static constexpr int32_t kEtatSessionMaintenue = 18;
  static constexpr int32_t kEtatEcritureFlux = 19;
  static constexpr int32_t kEtatSansArticlesInitiaux = 21;
  static constexpr int32_t kEtatSansPublication = 23;
  static constexpr int32_t kEtatSansArticlesInitiauxTable = 31;
  // How many times an opening is started again when the commands of a
  // converted base could not be replayed.
  static constexpr int32_t kRepriseConversionMax = 3;

  // AVersionProgramme: the version at which this program instantiates its data.
  TRuzBase(int32_t AModeBase, TRef<IListeRuzFormatterClass> AListeFormatters,
           TypeVersion AVersionProgramme, uint32_t AEtats = 0);
  ~TRuzBase() override;

  // Stored data. A datum is entered under its name; a stored table is also
  // kept in registration order.
  TCustomRuzDonnee* EnregistrerRuzDonnee(std::unique_ptr<TCustomRuzDonnee> ADonnee);
  // Creates the stored table of AXi when the version instantiated is at least
  // AVersion; otherwise the table gives Idents through a dummy persistence
  // and null is answered.
  template <class R, class... A>
  R* DeclarerRuzTable(const TypeVersion& AVersion, TXiClientServeur_* AXi, A&&... AArguments) {
    if (FVersionBase >= AVersion)
      return static_cast<R*>(EnregistrerRuzDonnee(
          CreerPossedeEnTantQue<TCustomRuzDonnee, R>(std::forward<A>(AArguments)...)));
    InstallerPersistanceBidon(AXi);
    return nullptr;
  }
  // Null when unknown; names of an older file are translated first.
  TCustomRuzDonnee* GetRuzDonneeParNom(const std::string& ANomDonnee);
  TObjetSerialisable* GetObjetNomme(const std::string& ANom) override {
    return GetRuzDonneeParNom(ANom);
  }
  int32_t GetNombreDonnees() const { return static_cast<int32_t>(FDonnees.size()); }
  const std::vector<TRuzXi*>& GetTables() const { return FTables; }
  // The stored table of AXi (the first registered); null when the image stores none. The
  // services' descriptions ask it for each row parameter they declare.
  TRuzXiClientServeur_* TableStockeeDe(const TXiClientServeur_* AXi);
  // Every stored datum, in name order.
  std::vector<TCustomRuzDonnee*> GetDonnees() const {
    std::vector<TCustomRuzDonnee*> donnees;
    for (const auto& [nom, donnee] : FDonnees) donnees.push_back(donnee.get());
    return donnees;
  }
  // Every stored datum, in the order of its registration.
  const std::vector<TCustomRuzDonnee*>& GetDonneesParEnregistrement() const {
    return FOrdreDonnees;
  }
  // The data written to a base image, in the order of their blocks: the file
  // object's list, each datum once, in name order unless a base fixes another.
  virtual std::vector<TCustomRuzDonnee*> DonneesAEcrire() const;
  IListeRuzFormatterClass* GetListeFormatters() const { return FListeFormatters.get(); }
  void SetTraducteurNoms(
      std::function<std::string(const std::string&, const TypeVersion&)> ATraducteur) {
    FTraducteurNoms = std::move(ATraducteur);
  }

  // States: the stored data are told of each change.
  void ActiverEtat(int32_t AEtat);
  void DesactiverEtat(int32_t AEtat);
  bool Etat(int32_t AEtat) const { return AEtat >= 0 && AEtat < 32 && (FEtats >> AEtat) & 1; }
  bool EstChargee() const { return Etat(kEtatChargee); }

  // IInfosRuzBase.
  uint8_t GetOctetReserve() override { return 0; }
  TypeVersion GetVersionBase() override { return FVersionBase; }
  TypeVersion GetVersionLogicielle() override { return FVersionLogicielle; }
  TypeVersion GetVersionProgramme() override { return FVersionProgramme; }
  uint32_t GetEtats() override { return FEtats; }
  int32_t GetModeBase() override { return FModeBase; }
  bool ChargementFichierComplet() override {
    return Etat(kEtatLectureFlux) && !Etat(kEtatLectureFluxPartielle);
  }
  bool GetFlagEntete0() override { return FFlagsEntete & 1u; }
  bool GetFlagEntete1() override { return FFlagsEntete & 2u; }
  void SetFlagEntete0(bool AValeur) override {
    FFlagsEntete = AValeur ? FFlagsEntete | 1u : FFlagsEntete & ~1u;
  }
  void SetFlagEntete1(bool AValeur) override {
    FFlagsEntete = AValeur ? FFlagsEntete | 2u : FFlagsEntete & ~2u;
  }
  uint32_t GetFlagsEntete() const { return FFlagsEntete; }

  // IBaseDeDonnees.
  bool EstEnSimulation() override { return FModeBase != 0; }
  bool EnTransaction() override { return false; }
  bool DebuterTraitement() override;
  // Clears the treatment mark; the file's pending data are then flushed. A
  // flush that fails is journalled, the base is closed and the server stops.
  void TerminerTraitement() override;

  // IControleBase. Turning the writing of commands on runs the callback set
  // by SetApresEcritureCommandes once.
  bool GetControleModifications() override { return FControleModifications; }
  void SetControleModifications(bool AValeur) override { FControleModifications = AValeur; }
  bool GetEcritureCommandes() override { return FEcritureCommandes; }
  void SetEcritureCommandes(bool AValeur) override;
  void SetApresEcritureCommandes(std::function<void()> ARappel) {
    FApresEcritureCommandes = std::move(ARappel);
  }

  std::string GetIdentifiant() const;
  // What the head of the file being read says: the base's identifier and
  // flags, and the product of the program that wrote it.
  void DonnerEnteteLue(std::string AIdentifiant, uint32_t AFlags, uint8_t AProduitEcrivain) {
    FIdentifiant = std::move(AIdentifiant);
    FFlagsEntete = AFlags;
    FProduitEcrivain = AProduitEcrivain;
  }
  uint8_t GetProduitEcrivain() const { return FProduitEcrivain; }
  const std::string& GetNomBase() const { return FNomBase; }
  // The display name set by a derived base, else the file name.
  std::string GetNomAffichage() const;
  void SetNomAffichage(std::string ANom) { FNomAffichage = std::move(ANom); }
  uint8_t GetProduit() const { return FProduit; }
  TypeModeOuvertureFichier GetDernierTypeFichier() const { return FDernierTypeFichier; }
  TFichierReseau* GetFichierReseau() const {
    return FFichier ? FFichier->GetFichierReseau() : nullptr;
  }
  // The file object through which the base names, opens, reads and writes
  // its file; made at first use.
  TFichierRuzBase& FichierRuzBase() const;

  // Versions: re-creates the stored data when the first three numbers change.
  void InstancierPourVersion(const TypeVersion& AVersion, bool ALecture);

  // Events of the base, in subscription order.
  void AbonnerEvenements(std::function<void(TRuzBase&, TypeEvenementRuzBase)> AAbonne) {
    FAbonnes.push_back(std::move(AAbonne));
  }
  // The base's invoker manager: its TEvenementRuzBase events, its session's.
  TGestionnaireInvocateursMultiples& Invocateurs() { return FInvocateurs; }
  // The application's manager where the in-memory base's opening and closing
  // (TNotifOpenCloseBaseXi) are published; not owned, may be null.
  void SetInvocateursApplication(TGestionnaireInvocateursMultiples* AInvocateurs) {
    FInvocateursApplication = AInvocateurs;
  }

  // The in-memory base, not owned; null for none.
  TBaseXi* GetBaseXi() const { return FBaseXi; }
  virtual void SetBaseXi(TBaseXi* ABaseXi);

  // The work session: the owner's, else one that never starts.
  ISessionDeTravail* GetSession();
  // The stored tables are given the new session.
  void SetSession(TRef<ISessionDeTravail> ASession);
  bool SessionDeTravailActive() { return FSession && FSession->EstActive(); }

  // The program's instantiator: opening modes, patches, verification object
  // and publication. Not kept by a detached copy.
  void SetInstanciateur(TRef<TCustomInstanciateurBase> AInstanciateur);
  TCustomInstanciateurBase* GetInstanciateur() const { return FInstanciateur.get(); }
  // The verification object installed after the last read; null for none.
  // While the base holds it, it is registered in the process's verifiables
  // service.
  IVerifiable* GetVerifiable() const { return FVerifiables.get(); }
  void SetReglagesVerificationFinLecture(const TReglagesVerificationFinLecture& AReglages) {
    FReglagesVerification = AReglages;
  }
  const TReglagesVerificationFinLecture& GetReglagesVerificationFinLecture() const {
    return FReglagesVerification;
  }

  void SetRepriseConversion(TRepriseConversion AReprise) {
    FRepriseConversion = std::move(AReprise);
  }
  void AjouterControleurPostLecture(TRef<IControleurPostLecture> AControleur) {
    FControleursPostLecture.push_back(std::move(AControleur));
  }
  void AjouterControleurPreEcriture(TRef<IControleurPreEcriture> AControleur) {
    FControleursPreEcriture.push_back(std::move(AControleur));
  }
  // Runs the pre-write controllers in order (the writer calls it).
  void ExecuterControleursPreEcriture();

  // Services: the in-memory base uses the local list while the local mode
  // level is above 0, else the client list when set, else the local one. A
  // detached copy is never bound.
  void SetServicesLocaux(std::unique_ptr<TListeProxiesServicesInvocables> AListe);
  void SetServicesClient(std::unique_ptr<TListeProxiesServicesInvocables> AListe);
  void EntrerModeLocal();
  void SortirModeLocal();
  TListeProxiesServicesInvocables* GetServicesCourants() const;
  int32_t GetNiveauModeLocal() const { return FNiveauModeLocal; }

  // The current article of every stored table's in-memory table is saved,
  // and restored by as many calls. A restore runs inside a restoring level
  // marked ANiveau, which GetNiveauRestauration answers meanwhile (0 outside).
  virtual void SauverCourants();
  virtual void RestaurerCourants(int32_t ANiveau);
  int32_t GetNiveauRestauration() const { return FNiveauRestauration; }
  void SetGestionVerrouillage(TRef<IGestionResultatVerrouillageFichier> AGestion) {
    FGestionVerrouillage = std::move(AGestion);
  }
  // Whether this base may force the repair patches of a conversion, and the
  // setting that asks for it (a held key on a desktop; off on a server).
  void SetAutoriserForcage(bool AAutoriser) { FAutoriserForcage = AAutoriser; }
  void SetReglagesOuverture(const TReglagesOuvertureBase& AReglages) {
    FReglagesOuverture = AReglages;
  }
  // Bounds the opens of a file held by another program.
  void SetReglagesRetentative(const TReglagesRetentative& AReglages) {
    FRetentative = AReglages;
    FichierRuzBase().SetReglagesRetentative(AReglages);
  }

  // Told the final error of each read from a stream, opening and write.
  void SetDebug(TRef<IDebugRuzBase> ADebug) { FDebug = std::move(ADebug); }
  IDebugRuzBase* GetDebug() const { return FDebug.get(); }
  // Shows the steps of the base's openings, creations and writes while set.
  void SetProgression(TRef<IProgressionRuzBase> AProgression) {
    FProgression = std::move(AProgression);
  }
  IProgressionRuzBase* GetProgression() const { return FProgression.get(); }

  // Reads the stored data through a base-file formatter: its head, its data
  // blocks, then its command blocks replayed on the data. Every error goes to
  // AErreur under "Erreur lecture base"; a failed read raises
  // EExceptionAbandonLecture with all of them.
  void LireBase(TRuzFormatter& AFormateur, TRef<IErreur>& AErreur);
  // The same read, of the image that AFournisseur gives the file object for
  // the time of the read (the file object picks the formatter class).
  void LireBase(IFournisseurFluxLecture& AFournisseur, TRef<IErreur>& AErreur);
  // Opens the base file and reads it: its version is checked first, then the
  // file is opened in the first mode of AModes that succeeds. The progress
  // display, when set, shows the reading (or the conversion), advances by one
  // per stored datum read and is told when the opening ends.
  void Ouvrir(const std::string& ANomFichier, TRef<IErreur>& AErreur,
              const std::vector<TypeModeOuvertureFichier>& AModes = {},
              IGestionResultatVerrouillageFichier* AGestionVerrou = nullptr,
              const TConseillerRecuperation& AConseillerRecuperation = nullptr);
  // Tries the modes in order; a mode that fails is reported to the handler
  // with the mode tried next. When all fail, no file is open.
  void OuvrirFichiers(const std::vector<TypeModeOuvertureFichier>& AModes,
                      IGestionResultatVerrouillageFichier* AGestionVerrou = nullptr,
                      const TConseillerRecuperation& AConseillerRecuperation = nullptr);
  // Reads a base sent as one size-prefixed block of AFormateur (the image of
  // a base file); its user parameters from AFormateurParametres when given.
  // Errors go to AErreur under "Erreurs LireBaseDepuisStream"; a failed read
  // raises EExceptionAbandonLecture.
  void LireBaseDepuisFlux(TBinaryFormatter& AFormateur, IFormatter* AFormateurParametres,
                          TRef<IErreur>& AErreur);
  void SetNomBase(const std::string& AChemin);
  // Forgets the loaded state and closes the file.
  virtual void Fermer();

  // Writing (its steps live with the other writes of a base). The whole
  // image into AFlux, or, when null, into the base's own file (a full write;
  // the file is created when it is not open). The pre-write controllers and
  // Controler(10) run first; the work session ends after the write unless
  // state 18 is set; a full write of a base that writes its commands runs
  // the post-write callback. Errors are collected under "Erreur écriture
  // base" and raised as EExceptionEcritureFichier.
  void EcrireBase(TStream* AFlux, TRef<IErreur>& AErreur);
  // EcrireBase, then evt_ReussiteEcritureBase; a write that raises publishes
  // evt_EchecEcritureBase and the exception passes.
  void Ecrire(TStream* AFlux, TRef<IErreur>& AErreur);
  // Ecrire into a memory stream, in state 19.
  void EcrireDansFlux(TMemoryStream& AFlux, TRef<IErreur>& AErreur);
  const TypeVersion& GetVersionSauvee() const { return FVersionSauvee; }
  // A new empty base in memory at the program's version: AAction runs on it,
  // it takes a new identifier and, unless state 7 is set, the in-memory base
  // its predefined rows; with AComplete it is loaded and its end-of-load
  // events follow. The in-memory base's events are held meanwhile; a
  // failure closes the base and passes.
  void NouvelleBase(const std::function<void(TRuzBase&)>& AAction, bool AComplete);
  // Creates the base file ANomFichier (in the first of AModes that opens,
  // the instantiator's modes by default) from the base in memory, reads it
  // back and saves it once more. The read's errors go to AErreur; on failure
  // the base is closed and the exception passes.
  void CreerBase(const std::string& ANomFichier, TRef<IErreur>& AErreur,
                 const std::vector<TypeModeOuvertureFichier>& AModes = {},
                 const TypeIdentParametresUtilisateur& AIdent = {});
  // A new base file from scratch: the name, a new base in memory on which
  // AAction runs, then CreerBase. The errors of the creation go to AErreur.
  void CreerNouvelleBase(const std::string& ANomFichier,
                         const std::vector<TypeModeOuvertureFichier>& AModes,
                         TRef<IErreur>& AErreur, const std::function<void(TRuzBase&)>& AAction,
                         const TypeIdentParametresUtilisateur& AIdent = {});
  // Saves the base into its file between evt_DebutEnregistrer and
  // evt_FinEnregistrer; a write that raises passes and nothing more is done.
  // The user parameters are then saved when AModeParametres is 2, or when it
  // is 1 and this base keeps them in files; a failure of that save is ignored.
  void EnregistrerAvecParametres(const TypeIdentParametresUtilisateur& AIdent,
                                 TRef<IErreur>& AErreur, int32_t AModeParametres);
  // Sends the whole content of the base file as one size-prefixed block of
  // AFormateur; with AReconnecter the file is opened again first, a failure
  // there raising EExceptionEcritureFichier.
  void EnvoyerFichier(TBinaryFormatter& AFormateur, bool AReconnecter);

  // The files of one user's parameters ("util") and of its second file
  // ("imp") in the base's users' folder (an older name is renamed first).
  std::string NomFichierParametresUtilisateur(const TypeIdentParametresUtilisateur& AIdent) const;
  std::string NomFichierImpressionsUtilisateur(const TypeIdentParametresUtilisateur& AIdent) const;
  // The user whose parameters an opening reads when this base keeps them.
  void SetIdentParametresUtilisateur(const TypeIdentParametresUtilisateur& AIdent) {
    FIdentParametres = AIdent;
  }
  // Reads the user's parameter file when there is one and it is not empty;
  // after an error or without content the defaults are set. The errors go to
  // AErreur; evt_FinLectureParametresUtilisateurs follows in every case.
  void ChargerParametresUtilisateur(const TypeIdentParametresUtilisateur& AIdent,
                                    TRef<IErreur>& AErreur);
  // Writes the user's parameters into their file, its folders created;
  // nothing when the disk is not ready. A failure raises.
  void EnregistrerParametresUtilisateur(const TypeIdentParametresUtilisateur& AIdent);
  // A detached copy (state 9) of this base over the same in-memory base: of
  // the same class, with its mode, identifier, header flags, lock handler,
  // product and file name, instantiated at this base's version and
  // recording this base as its source. Null for a class that makes none.
  std::unique_ptr<TRuzBase> CopierBase();
  TRuzBase* GetBaseSource() const { return FBaseSource; }
  // Closes the base: the in-memory base is told before and after, the
  // instantiator closes and withdraws it, the loaded state ends, the name is
  // cleared, both service lists and the in-memory base are emptied.
  void FermerBase();
  // Closes the base (FermerBase), saved first with the user parameters of
  // AIdent when AEnregistrer and the base is loaded. A save that raises
  // passes and leaves the base open, so that nothing unsaved is lost; the
  // save's errors go to AErreur.
  virtual void FermerAvecParametres(bool AEnregistrer, const TypeIdentParametresUtilisateur& AIdent,
                                    TRef<IErreur>& AErreur);
  // The checks of a moment of the base's life (4 after a read, 10 before a
  // write); their findings go to AErreur, a refusal raises.
  virtual void Controler(int32_t AMoment, TRef<IErreur>& AErreur) {
    (void)AMoment;
    AErreur.Reset();
  }

 protected:
  // The file object of this kind of base.
  virtual TRef<TFichierRuzBase> CreerFichierRuzBase() { return Creer<TFichierRuzBase>(*this); }
  // An instance of the concrete class, created with state 9 over the same
  // in-memory base; CopierBase gives it the rest.
  virtual std::unique_ptr<TRuzBase> CreerInstanceDetachee() { return nullptr; }
  // The product and file name of ASource, for a copy.
  virtual void AssignerFichier(const TRuzBase& ASource) {
    FProduit = ASource.FProduit;
    FNomBase = ASource.FNomBase;
    FichierRuzBase().SetNomFichier(FNomBase, true);
  }
  // -1 with an error refuses the file; 0 leaves the decision to the code.
  virtual int32_t AccepterFichier(int32_t ACode, std::string& AErreur, uint8_t AProduit,
                                  const TypeVersion& AVersion);
  virtual void InstancierDonnees() { InstancierParametres(); }
  // Derived bases declare their stored data here.
  virtual void InstancierParametres() {}
  virtual void AvantLecture(TRef<IErreur>& AErreur) { AErreur.Reset(); }
  virtual void ApresLecture(TRef<IErreur>& AErreur) { AErreur.Reset(); }
  // The repair patches; AConversion when the base was read from an older version.
  virtual void ExecuterPatchs(bool AConversion, TRef<IErreur>& AErreur) {
    AErreur.Reset();
    if (FInstanciateur) FInstanciateur->ExecuterPatchs(*this, AConversion, AErreur);
  }
  // An in-memory table whose stored table was not in the file.
  virtual void InitialiserTableNonLue(TRuzXi& ATable) { (void)ATable; }
  virtual std::vector<TypeModeOuvertureFichier> ModesOuvertureParDefaut() const {
    if (FInstanciateur) return FInstanciateur->ModesOuverture();
    return {TypeModeOuvertureFichier::GOF_LectureEcriture};
  }
  // Steps of an opening. PreparerOuverture runs once the file is open in
  // AMode, before anything is read (in a creation, before the new file is
  // read back); its answer is not used by the steps that follow.
  virtual bool PreparerOuverture(TypeModeOuvertureFichier AMode) {
    (void)AMode;
    return true;
  }
  virtual void ApresOuverture() {}
  virtual void ApresEchecOuverture() {}
  // After an opening or a creation has read the base of version AVersion.
  virtual bool ApresOuvertureVersion(const TypeVersion& AVersion) {
    (void)AVersion;
    return true;
  }
  // User parameters: whether this base keeps them in files of its own (asked
  // with ALecture true before a read, false before a save), and whether
  // defaults are set when it does not.
  virtual bool GererParametresUtilisateur(bool ALecture) {
    (void)ALecture;
    return false;
  }
  virtual bool ParametresUtilisateurParDefaut() { return true; }
  // From the files of the user set by SetIdentParametresUtilisateur, or from a stream.
  virtual void LireParametresUtilisateurFichiers(TRef<IErreur>& AErreur) {
    ChargerParametresUtilisateur(FIdentParametres, AErreur);
  }
  virtual void LireParametresUtilisateur(IFormatter& AFormateur) { (void)AFormateur; }
  virtual void InitialiserParametresUtilisateur() {}
  virtual void EcrireParametresUtilisateur(IFormatter& AFormateur) { (void)AFormateur; }
  virtual void ApresLectureParametresUtilisateur() {}

  // The file object's part: open the base file again in its last mode (false
  // when it cannot be), whether commands written wait for a flush, and that
  // flush, which raises EExceptionEcritureFichierPhysique when the system
  // refuses.
  virtual bool ReouvrirFichier();
  virtual bool DonneesFichierEnAttente();
  virtual void ViderDonneesFichier();
  // TerminerTraitement for a destructor: nothing passes. A flush refused
  // there is journalled and the base closed as in TerminerTraitement; when
  // an earlier step of the end raised, the pending data are still flushed.
  void TerminerTraitementALaDestruction() noexcept;
  // Raises the exception that stops the server.
  [[noreturn]] virtual void LeverArretServeur(const std::string& AErreur);
  // The base was read: publication by the instantiator, and the check of the
  // end of a read by the verification object, when it asks for one.
  virtual void PublierBase();
  virtual void VerifierApresLecture(TRef<IErreur>& AErreur);

  void Publier(TypeEvenementRuzBase AEvenement);
  void NotifierBaseXi(TypeOperationOuverture AOperation);
  void OublierDonnees();
  void ExecuterControleursPostLecture();
  void LierServices();
  // The converters of the load under way; null outside a load from an older version.
  TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs.get(); }
  // A base whose files follow a format version of their own judges them by it.
  void SetVersionProgramme(TypeVersion AVersion) { FVersionProgramme = std::move(AVersion); }

 private:
  void InstallerPersistanceBidon(TXiClientServeur_* AXi);
  // Replaces the verification object, in the verifiables service too.
  void InstallerVerifiable(TRef<IVerifiable> AVerifiable);
  // The steps of a read around ALecture, which fills the stored data and
  // names the data read.
  void LireBaseAvec(const std::function<void(std::vector<std::string>&, TRef<IErreur>&)>& ALecture,
                    TRef<IErreur>& AErreur);
  // Reads the base file the file object holds open.
  void LireDepuisFichier(TRef<IErreur>& AErreur);
  // LireBaseDepuisFlux but for the debug object's record of a failure.
  void LireBaseDepuisFluxSuivi(TBinaryFormatter& AFormateur, IFormatter* AFormateurParametres,
                               TRef<IErreur>& AErreur);
  void OuvrirUneFois(const std::string& ANomFichier, TRef<IErreur>& AErreur,
                     const std::vector<TypeModeOuvertureFichier>& AModes,
                     IGestionResultatVerrouillageFichier* AGestionVerrou,
                     const TConseillerRecuperation& AConseillerRecuperation);

  int32_t FModeBase;
  uint32_t FEtats = 0;
  TRef<IListeRuzFormatterClass> FListeFormatters;
  std::map<std::string, std::unique_ptr<TCustomRuzDonnee>> FDonnees;
  std::vector<TCustomRuzDonnee*> FOrdreDonnees;
  std::vector<TRuzXi*> FTables;
  // FTables' stored tables by the table they store, for the first FTablesIndexees of them.
  std::unordered_map<const TXiClientServeur_*, TRuzXiClientServeur_*> FTablesParXi;
  size_t FTablesIndexees = 0;
  std::vector<TRef<IPersistanceXi>> FPersistancesBidon;
  std::function<std::string(const std::string&, const TypeVersion&)> FTraducteurNoms;
  std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
  std::vector<std::function<void(TRuzBase&, TypeEvenementRuzBase)>> FAbonnes;
  TRef<IGestionResultatVerrouillageFichier> FGestionVerrouillage;
  TReglagesOuvertureBase FReglagesOuverture;
  bool FAutoriserForcage = false;
  TReglagesRetentative FRetentative;
  mutable TRef<TFichierRuzBase> FFichier;
  std::string FNomBase;
  std::string FIdentifiant;
  TypeVersion FVersionBase, FVersionLogicielle, FVersionSauvee, FVersionProgramme;
  uint8_t FProduit = 0;
  uint8_t FProduitEcrivain = 0;
  TypeModeOuvertureFichier FDernierTypeFichier = TypeModeOuvertureFichier::GOF_Aucun;
  uint32_t FFlagsEntete = 0;
  std::string FNomAffichage;
  bool FTraitementEnCours = false;
  bool FControleModifications = true;
  bool FEcritureCommandes = false;
  std::function<void()> FApresEcritureCommandes;
  TGestionnaireInvocateursMultiples FInvocateurs;
  TGestionnaireInvocateursMultiples* FInvocateursApplication = nullptr;
  TBaseXi* FBaseXi = nullptr;
  TRuzBase* FBaseSource = nullptr;
  TRef<ISessionDeTravail> FSession;
  TRepriseConversion FRepriseConversion;
  std::vector<TRef<IControleurPostLecture>> FControleursPostLecture;
  std::vector<TRef<IControleurPreEcriture>> FControleursPreEcriture;
  std::unique_ptr<TListeProxiesServicesInvocables> FServicesLocaux;
  std::unique_ptr<TListeProxiesServicesInvocables> FServicesClient;
  int32_t FNiveauModeLocal = 0;
  TRef<TCustomInstanciateurBase> FInstanciateur;
  TRef<IVerifiable> FVerifiables;
  TReglagesVerificationFinLecture FReglagesVerification;
  int32_t FNiveauRestauration = 0;
  TRef<IDebugRuzBase> FDebug;
  TRef<IProgressionRuzBase> FProgression;
  TypeIdentParametresUtilisateur FIdentParametres;
};

// Declares the resource texts of the network base.
void EnregistrerRuzBase();

}  // namespace calvane
