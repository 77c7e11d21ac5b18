#pragma once

// The file object of a network base: through it the base names, opens, reads,
// writes and copies its base file. It picks the formatter class of the file,
// drives the formatter block by block, builds a whole image in memory before
// the file is replaced, and appends the journalled commands to the open file.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/basestockee/CommandeSerialisee.h"
#include "foundation/basestockee/FichierReseau.h"
#include "foundation/basestockee/RuzFormatter.h"
#include "foundation/erreurs/Erreur.h"

namespace calvane {

class TCustomRuzDonnee;
class TRuzBase;

// Starts or ends a partial send: the stored tables then write only their
// pending rows.
struct IRuzEnvoiPartiel : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{79809FF8-A5A9-47E5-A885-26BF29C359D1}");
  virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

struct IFichierRuzBase : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2383A4CD-9EA5-4F6E-8BBD-B02975A063AF}");
  // The extension of base files, with its dot; setting it changes the file
  // name's extension.
  virtual void SetExtension(const std::string& AExtension) = 0;
  virtual std::string GetExtension() = 0;
  virtual std::string GetNomFichier() = 0;
  // With AAvecExtension the extension is taken from the name given; else the
  // file object's extension replaces it.
  virtual void SetNomFichier(const std::string& ANomFichier, bool AAvecExtension) = 0;
  // A network file is open and its handle still answers.
  virtual bool EstValide() = 0;
  virtual bool Existe() = 0;
  // True when the file is gone (or was absent).
  virtual bool Supprimer() = 0;
  virtual int32_t GetEntier() = 0;
  virtual void SetEntier(int32_t AValeur) = 0;
  virtual TRuzBase* GetRuzBase() = 0;
  // Whether ANomFichier can be created to receive a copy.
  virtual bool PeutCopierVers(const std::string& ANomFichier) = 0;
  // Copies the file (by the system when it is closed and AParSysteme, else
  // from the open file's content). Answers the error, empty on success.
  virtual std::string CopierVers(const std::string& ANomFichier, bool AParSysteme) = 0;
  // The whole content of the open file, as one length-prefixed block.
  virtual void EcrireDansFormateur(TBinaryFormatter& AFormateur) = 0;
  // Hands the open stream and the file name to AConsommateur.
  virtual void DonnerFlux(
      const std::function<void(TStream&, const std::string&)>& AConsommateur) = 0;
  // Creates (or, unless AGarderPrecedent, empties) the file and holds it in
  // AMode. AErreur says why it failed.
  virtual void CreerFichier(TypeModeOuvertureFichier AMode, bool AGarderPrecedent,
                            TRef<IErreur>& AErreur) = 0;
  // Opens the existing file in AMode, tried again while another opener holds
  // it when ARetenter. AErreur says why it failed.
  virtual void Ouvrir(TypeModeOuvertureFichier AMode, bool ARetenter, TRef<IErreur>& AErreur) = 0;
  virtual void Fermer() = 0;
  // Forces the written bytes to the disk and clears the flag of commands
  // written; raises EExceptionEcritureFichierPhysique, the flag kept, when the
  // system refuses.
  virtual void Flush() = 0;
  virtual int64_t Taille() = 0;
  // The product of the class that writes new files.
  virtual uint8_t GetProduitEcriture() = 0;
  // When the open file no longer answers: raises "Fichier ouvert invalide"
  // unless AAutorise, else opens it again in its last mode.
  virtual void Reouvrir(bool AAutorise) = 0;
  // Closes and opens the file again in its last mode (after a failed write).
  virtual void Reconnecter() = 0;
  // A stored datum to write; a second addition is ignored.
  virtual void AjouterDonnee(TCustomRuzDonnee& ADonnee) = 0;
  // Commands were appended since the last flush.
  virtual bool CommandesEcrites() = 0;
  // Appends the commands marked for the file at its end.
  virtual void EcrireCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes,
                               TRef<IErreur>& AErreur) = 0;
  // Told, with the base, when its parameter records have been read.
  virtual void AbonnerFinLectureParametres(std::function<void(TRuzBase&)> AAbonne) = 0;
  // Reads the whole open file into the stored data; ANomsLus: the data read.
  virtual void Lire(std::vector<std::string>& ANomsLus, TRef<IErreur>& AErreur) = 0;
  // Writes the whole base: into ACible (its bytes as they are with ABrut, else
  // one length-prefixed block), or, when null, in place of the file's content.
  virtual void Ecrire(TBinaryFormatter* ACible, bool ABrut, TRef<IErreur>& AErreur) = 0;
  // The parameter block of the file; nothing for a plain base.
  virtual void LireParametres(IFormatter& AFormateur) = 0;
  virtual void EcrireParametres(IFormatter& AFormateur) = 0;
  // The open network file (null when none) and its replacement, used by the
  // stream providers that read the base from memory.
  virtual TFichierReseau* GetFichierReseau() = 0;
  virtual std::unique_ptr<TFichierReseau> EchangerFichierReseau(
      std::unique_ptr<TFichierReseau> AFichier) = 0;
};

// The file object of any kind of base. It holds its base (not owned), the
// open network file (owned) and the ordered list of stored data to write (not
// owned: the base empties it when it forgets its data). Main thread only.
class TFichierRuzBase : public TObjetInterfacable,
                        public virtual IFichierRuzBase,
                        public virtual IRuzEnvoiPartiel {
  CALVANE_CLASSE(TFichierRuzBase, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IFichierRuzBase, IRuzEnvoiPartiel)

 public:
  TFichierRuzBase(TRuzBase& ABase, std::string AExtension = {});
  ~TFichierRuzBase() override;

  void SetExtension(const std::string& AExtension) override;
  std::string GetExtension() override { return FExtension; }
  std::string GetNomFichier() override { return FNomFichier; }
  void SetNomFichier(const std::string& ANomFichier, bool AAvecExtension) override;
  bool EstValide() override;
  bool Existe() override;
  bool Supprimer() override;
  int32_t GetEntier() override { return FEntier; }
  void SetEntier(int32_t AValeur) override { FEntier = AValeur; }
  TRuzBase* GetRuzBase() override { return &FBase; }
  bool PeutCopierVers(const std::string& ANomFichier) override;
  std::string CopierVers(const std::string& ANomFichier, bool AParSysteme) override;
  void EcrireDansFormateur(TBinaryFormatter& AFormateur) override;
  void DonnerFlux(const std::function<void(TStream&, const std::string&)>& AConsommateur) override;
  void CreerFichier(TypeModeOuvertureFichier AMode, bool AGarderPrecedent,
                    TRef<IErreur>& AErreur) override;
  void Ouvrir(TypeModeOuvertureFichier AMode, bool ARetenter, TRef<IErreur>& AErreur) override;
  void Fermer() override { FFichier.reset(); }
  void Flush() override;
  int64_t Taille() override;
  uint8_t GetProduitEcriture() override;
  void Reouvrir(bool AAutorise) override;
  void Reconnecter() override;
  void AjouterDonnee(TCustomRuzDonnee& ADonnee) override;
  // A datum that the list cannot hold yet (its base has just made and registered it).
  void AjouterDonneeNouvelle(TCustomRuzDonnee& ADonnee) { FDonnees.push_back(&ADonnee); }
  bool CommandesEcrites() override { return FCommandesEcrites; }
  void EcrireCommandes(const std::vector<TypeCommandeSerialisee>& ACommandes,
                       TRef<IErreur>& AErreur) override;
  void AbonnerFinLectureParametres(std::function<void(TRuzBase&)> AAbonne) override {
    FAbonnesParametres.push_back(std::move(AAbonne));
  }
  void Lire(std::vector<std::string>& ANomsLus, TRef<IErreur>& AErreur) override;
  void Ecrire(TBinaryFormatter* ACible, bool ABrut, TRef<IErreur>& AErreur) override;
  void LireParametres(IFormatter& AFormateur) override { (void)AFormateur; }
  void EcrireParametres(IFormatter& AFormateur) override { (void)AFormateur; }
  TFichierReseau* GetFichierReseau() override { return FFichier.get(); }
  std::unique_ptr<TFichierReseau> EchangerFichierReseau(
      std::unique_ptr<TFichierReseau> AFichier) override;

  // IRuzEnvoiPartiel: every datum of the list enters or leaves it.
  void SetEnvoiPartiel(bool AValeur) override;
  bool GetEnvoiPartiel() const { return FEnvoiPartiel; }

  // The data to write, in the order of their addition.
  const std::vector<TCustomRuzDonnee*>& GetDonnees() const { return FDonnees; }
  // The base forgets its data: they leave the list.
  void OublierDonnees() { FDonnees.clear(); }
  // Bounds the opens of a file held by another program.
  void SetReglagesRetentative(const TReglagesRetentative& AReglages) { FRetentative = AReglages; }
  // The mode of the last open or creation.
  TypeModeOuvertureFichier GetMode() const { return FMode; }

  // The blocks of a base-file formatter: its head, its data blocks, then its
  // command blocks replayed on the data. With AAvantCommandes, called before
  // the first command block (it may refuse them). Errors go to AErreur under
  // "Erreur lecture base"; a block that reads nothing stops the read.
  void LireBlocs(TRuzFormatter& AFormateur, std::vector<std::string>& ANomsLus,
                 TRef<IErreur>& AErreur, const std::function<void()>& AAvantCommandes = nullptr);
  // The whole image (head, then each datum to write but those of
  // ASansDonnees) into AFlux through the writing class; every error,
  // exceptions included, is attached to AErreurs.
  void EcrireImage(TStream& AFlux, const std::vector<std::string>& ASansDonnees,
                   TRef<IErreur>& AErreurs);

 protected:
  // Tells the subscribers that the parameter records have been read.
  void AnnoncerFinLectureParametres();

 private:
  void OuvrirFichierReseau(TypeModeOuvertureFichier AMode, bool ARetenter, bool AEcraser,
                           bool ACreer);

  TRuzBase& FBase;
  std::string FExtension;
  std::string FNomFichier;
  std::unique_ptr<TFichierReseau> FFichier;
  TypeModeOuvertureFichier FMode = TypeModeOuvertureFichier::GOF_LectureEcriture;
  TReglagesRetentative FRetentative;
  std::vector<TCustomRuzDonnee*> FDonnees;
  std::vector<std::function<void(TRuzBase&)>> FAbonnesParametres;
  bool FCommandesEcrites = false;
  bool FEnvoiPartiel = false;
  int32_t FEntier = 0;
};

// Declares the texts of the file object.
void EnregistrerFichierRuzBase();

}  // namespace calvane
