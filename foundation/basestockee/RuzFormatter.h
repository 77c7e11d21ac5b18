#pragma once

// Formatters of whole base files and the list of those a program knows. The
// concrete formats (head, parameter, data and command blocks) derive from
// TRuzFormatter; the list picks the one that recognises a file from its
// first 16-bit value and its extension.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/erreurs/Erreur.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Version.h"
#include "foundation/basestockee/CommandeModification.h"

namespace calvane {

struct IFichierRuzBase;
struct TClasseRuzFormatter;

// Translates the names of stored data read from an older file.
struct IRuzTranslateurNomRuzDonnee : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}");
  virtual void TraduireNomRuzDonnee(const std::string& ANom, const TypeVersion& AVersion,
                                    std::string& ANomCourant) = 0;
};

// A formatter of a whole base file. Reading a datum resolves its name through
// the formatter's context (IContexteSerialisation); the base drives the blocks.
class TRuzFormatter : public TBinaryFormatter {
  CALVANE_CLASSE(TRuzFormatter, TBinaryFormatter)

 public:
  // Works on the stream of AFormateur without owning it.
  explicit TRuzFormatter(TBinaryFormatter& AFormateur);
  // A formatter of AClasse over the open network file of AFichier, which it
  // keeps as its file object.
  static std::unique_ptr<TRuzFormatter> CreerSurFichier(const TClasseRuzFormatter& AClasse,
                                                        IFichierRuzBase& AFichier);

  // The file object of the base file read or written; null for a formatter
  // over a plain stream. It outlives the formatter.
  IFichierRuzBase* GetFichier() const { return FFichier; }
  void SetFichier(IFichierRuzBase* AFichier) { FFichier = AFichier; }

  virtual void LireEnteteBase(TRef<IErreur>& AErreur) { AErreur.Reset(); }
  // A data block follows.
  virtual bool IlResteDesDonnees() { return false; }
  // The datum read (null when none); its errors in AErreur.
  virtual void LireRuzDonnee(TCustomRuzDonnee*& ADonnee, TRef<IErreur>& AErreur) {
    ADonnee = nullptr;
    AErreur.Reset();
  }
  virtual bool IlResteDesCommandes() { return false; }
  virtual void LireCommande(std::unique_ptr<TCommandeModification>& ACommande,
                            TRef<IErreur>& AErreur) {
    ACommande.reset();
    AErreur.Reset();
  }
  virtual void EcrireEnteteBase(TRef<IErreur>& AErreur) { AErreur.Reset(); }
  virtual void EcrireRuzDonnee(TCustomRuzDonnee& ADonnee, TRef<IErreur>& AErreur) {
    (void)ADonnee;
    AErreur.Reset();
  }
  virtual void EcrireCommande(TCommandeModification& ACommande, TRef<IErreur>& AErreur) {
    (void)ACommande;
    AErreur.Reset();
  }
  // The version and product code of the file; answers the version code
  // (1 for a file this format knows, other values are the format's).
  virtual int32_t LireVersion(TypeVersion& AVersion, uint8_t& AProduit) = 0;

 private:
  IFichierRuzBase* FFichier = nullptr;
};

// What the list knows of a formatter class: whether it accepts a file, the
// product it writes, and how to make one on a stream.
struct TClasseRuzFormatter {
  const char* Nom;
  bool (*Accepte)(uint16_t ASignature, const std::string& ATexte, IFormatter& AFormateur);
  uint8_t (*GetProduit)();
  std::unique_ptr<TRuzFormatter> (*Creer)(TBinaryFormatter& AFormateur);
  // How the format translates the names of an older file; the name unchanged when null.
  std::string (*TraduireNomRuzDonnee)(const std::string& ANom,
                                      const TypeVersion& AVersion) = nullptr;
};

struct IListeRuzFormatterClass : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}");
  virtual const TClasseRuzFormatter* GetClasseParDefaut() = 0;
  // The class that accepts the open file of AFichier, judged by its name and
  // its network file's content; null when none does.
  virtual const TClasseRuzFormatter* ClassePourFichier(IFichierRuzBase& AFichier) = 0;
  // Null when no class accepts the file.
  virtual const TClasseRuzFormatter* ClassePourFormateur(TBinaryFormatter& AFormateur,
                                                         const std::string& ATexte) = 0;
  // -3 missing file, -2 unreadable, -1 unknown format, else the format's answer.
  // Never raises.
  virtual int32_t LireVersionFichier(const std::string& ANomFichier,
                                     const TClasseRuzFormatter*& AClasse, uint8_t& AProduit,
                                     TypeVersion& AVersion) = 0;
  virtual int32_t LireVersionFormateur(TBinaryFormatter& AFormateur, const std::string& AExtension,
                                       uint8_t& AProduit, TypeVersion& AVersion,
                                       const TClasseRuzFormatter*& AClasse) = 0;
};

// The formatter classes of a product, tried in order; a product's list fills
// them in EnregistrerClasses.
class TListeRuzFormatterClass : public TObjetInterfacable, public virtual IListeRuzFormatterClass {
  CALVANE_CLASSE(TListeRuzFormatterClass, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IListeRuzFormatterClass)

 public:
  const TClasseRuzFormatter* GetClasseParDefaut() override { return FClasseParDefaut; }
  const TClasseRuzFormatter* ClassePourFichier(IFichierRuzBase& AFichier) override;
  const TClasseRuzFormatter* ClassePourFormateur(TBinaryFormatter& AFormateur,
                                                 const std::string& ATexte) override;
  int32_t LireVersionFichier(const std::string& ANomFichier, const TClasseRuzFormatter*& AClasse,
                             uint8_t& AProduit, TypeVersion& AVersion) override;
  int32_t LireVersionFormateur(TBinaryFormatter& AFormateur, const std::string& AExtension,
                               uint8_t& AProduit, TypeVersion& AVersion,
                               const TClasseRuzFormatter*& AClasse) override;

 protected:
  void AfterConstruction() override { EnregistrerClasses(); }
  virtual void EnregistrerClasses() = 0;

  const TClasseRuzFormatter* FClasseParDefaut = nullptr;
  std::vector<const TClasseRuzFormatter*> FClasses;
};

}  // namespace calvane
