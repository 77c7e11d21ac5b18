#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/stockage/CommandeModification.h"
#include "foundation/stockage/DictionnaireConvertisseurs.h"
#include "foundation/stockage/FichierReseau.h"
#include "foundation/stockage/OuvertureBase.h"
#include "foundation/stockage/RuzFormatter.h"
#include "foundation/stockage/RuzXiClientServeur.h"

namespace calvane {

class TRuzBase;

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

// The stored image of one in-memory base: its stored data by name, the
// versions of its file, its network file and the protocol of reading and
// opening it. Used on the main thread only. Concrete bases declare their
// stored tables in InstancierParametres.
class TRuzBase : public TObjetInterfacable, public virtual IContexteSerialisation {
  CALVANE_CLASSE(TRuzBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IContexteSerialisation)

 public:
  // States of the base (numbers of its state set).
  static constexpr int32_t kEtatLectureDonnees = 0;
  static constexpr int32_t kEtatEcriture = 1;
  static constexpr int32_t kEtatCreationFichier = 2;
  static constexpr int32_t kEtatPatchsConversion = 3;
  static constexpr int32_t kEtatEnvoiPartiel = 8;
  static constexpr int32_t kEtatCopieDetachee = 9;
  static constexpr int32_t kEtatCreationFichierBis = 10;
  static constexpr int32_t kEtatLectureFlux = 11;
  static constexpr int32_t kEtatLectureFluxPartielle = 12;
  static constexpr int32_t kEtatSansIdentifiant = 13;
  static constexpr int32_t kEtatEcritureComplete = 14;
  static constexpr int32_t kEtatChargee = 15;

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
      return static_cast<R*>(EnregistrerRuzDonnee(CreerPossede<R>(std::forward<A>(AArguments)...)));
    InstallerPersistanceBidon(AXi);
    return nullptr;
  }
  // Null when unknown; names of an older file are translated first.
  TCustomRuzDonnee* GetRuzDonneeParNom(const std::string& ANomDonnee);
  TCustomRuzDonnee* GetRuzDonnee(const std::string& ANom) override {
    return GetRuzDonneeParNom(ANom);
  }
  int32_t GetNombreDonnees() const { return static_cast<int32_t>(FDonnees.size()); }
  const std::vector<TRuzXi*>& GetTables() const { return FTables; }
  // Every stored datum, in name order.
  std::vector<TCustomRuzDonnee*> GetDonnees() const {
    std::vector<TCustomRuzDonnee*> donnees;
    for (const auto& [nom, donnee] : FDonnees) donnees.push_back(donnee.get());
    return donnees;
  }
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
  // A complete load from a stream (state 11 without 12).
  bool ChargementFichierComplet() const {
    return Etat(kEtatLectureFlux) && !Etat(kEtatLectureFluxPartielle);
  }

  const TypeVersion& GetVersionBase() const { return FVersionBase; }
  const TypeVersion& GetVersionLogicielle() const { return FVersionLogicielle; }
  const TypeVersion& GetVersionProgramme() const { return FVersionProgramme; }
  std::string GetIdentifiant() const;
  const std::string& GetNomBase() const { return FNomBase; }
  std::string GetNomAffichage() const;
  uint8_t GetProduit() const { return FProduit; }
  int32_t GetModeBase() const { return FModeBase; }
  TypeModeOuvertureFichier GetDernierTypeFichier() const { return FDernierTypeFichier; }
  TFichierReseau* GetFichierReseau() const { return FFichier.get(); }

  // Versions: re-creates the stored data when the first three numbers change.
  void InstancierPourVersion(const TypeVersion& AVersion, bool ALecture);

  // Events of the base, in subscription order.
  void AbonnerEvenements(std::function<void(TRuzBase&, TypeEvenementRuzBase)> AAbonne) {
    FAbonnes.push_back(std::move(AAbonne));
  }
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
  void SetReglagesRetentative(const TReglagesRetentative& AReglages) { FRetentative = AReglages; }

  // Reads the stored data through a base-file formatter: its head, its data
  // blocks, then its command blocks replayed on the data. Every error goes to
  // AErreur under "Erreur lecture base"; a failed read raises
  // EExceptionAbandonLecture with all of them.
  void LireBase(TRuzFormatter& AFormateur, TRef<IErreur>& AErreur);
  // Opens the base file and reads it: its version is checked first, then the
  // file is opened in the first mode of AModes that succeeds.
  void Ouvrir(const std::string& ANomFichier, TRef<IErreur>& AErreur,
              const std::vector<TypeModeOuvertureFichier>& AModes = {},
              IGestionResultatVerrouillageFichier* AGestionVerrou = nullptr,
              const TConseillerRecuperation& AConseillerRecuperation = nullptr);
  // Tries the modes in order; a mode that fails is reported to the handler
  // with the mode tried next. When all fail, no file is open.
  void OuvrirFichiers(const std::vector<TypeModeOuvertureFichier>& AModes,
                      IGestionResultatVerrouillageFichier* AGestionVerrou = nullptr,
                      const TConseillerRecuperation& AConseillerRecuperation = nullptr);
  void SetNomBase(const std::string& AChemin);
  // Forgets the loaded state and closes the file.
  virtual void Fermer();

 protected:
  // -1 with an error refuses the file; 0 leaves the decision to the code.
  virtual int32_t AccepterFichier(int32_t ACode, std::string& AErreur, uint8_t AProduit,
                                  const TypeVersion& AVersion);
  virtual void InstancierDonnees() { InstancierParametres(); }
  // Derived bases declare their stored data here.
  virtual void InstancierParametres() {}
  virtual void AvantLecture(TRef<IErreur>& AErreur) { AErreur.Reset(); }
  virtual void ApresLecture(TRef<IErreur>& AErreur) { AErreur.Reset(); }
  virtual void Controler(int32_t AMoment, TRef<IErreur>& AErreur) {
    (void)AMoment;
    AErreur.Reset();
  }
  // The repair patches; AConversion when the base was read from an older version.
  virtual void ExecuterPatchs(bool AConversion, TRef<IErreur>& AErreur) {
    (void)AConversion;
    AErreur.Reset();
  }
  // An in-memory table whose stored table was not in the file.
  virtual void InitialiserTableNonLue(TRuzXi& ATable) { (void)ATable; }
  virtual std::vector<TypeModeOuvertureFichier> ModesOuvertureParDefaut() const {
    return {TypeModeOuvertureFichier::GOF_LectureEcriture};
  }

  void Publier(TypeEvenementRuzBase AEvenement);
  void OublierDonnees();
  // The converters of the load under way; null outside a load from an older version.
  TDictionnaireConvertisseurs* GetConvertisseurs() const { return FConvertisseurs.get(); }
  // A base whose files follow a format version of their own judges them by it.
  void SetVersionProgramme(TypeVersion AVersion) { FVersionProgramme = std::move(AVersion); }

 private:
  void InstallerPersistanceBidon(TXiClientServeur_* AXi);
  void LireDonneesFichier(TRuzFormatter& AFormateur, std::vector<std::string>& ANomsLus,
                          TRef<IErreur>& AErreur);
  void LireDepuisFichier(TRef<IErreur>& AErreur);

  int32_t FModeBase;
  uint32_t FEtats = 0;
  TRef<IListeRuzFormatterClass> FListeFormatters;
  std::map<std::string, std::unique_ptr<TCustomRuzDonnee>> FDonnees;
  std::vector<TRuzXi*> FTables;
  std::vector<TRef<IPersistanceXi>> FPersistancesBidon;
  std::function<std::string(const std::string&, const TypeVersion&)> FTraducteurNoms;
  std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
  std::vector<std::function<void(TRuzBase&, TypeEvenementRuzBase)>> FAbonnes;
  TRef<IGestionResultatVerrouillageFichier> FGestionVerrouillage;
  TReglagesOuvertureBase FReglagesOuverture;
  bool FAutoriserForcage = false;
  TReglagesRetentative FRetentative;
  std::unique_ptr<TFichierReseau> FFichier;
  std::string FNomBase;
  std::string FIdentifiant;
  TypeVersion FVersionBase, FVersionLogicielle, FVersionSauvee, FVersionProgramme;
  uint8_t FProduit = 0;
  TypeModeOuvertureFichier FDernierTypeFichier = TypeModeOuvertureFichier::GOF_Aucun;
};

// Declares the resource texts of the network base.
void EnregistrerRuzBase();

}  // namespace calvane
