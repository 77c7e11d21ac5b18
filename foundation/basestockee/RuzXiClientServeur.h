#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/basestockee/CommandeModification.h"
#include "foundation/basestockee/RuzXi.h"
#include "foundation/basestockee/SessionDeTravail.h"
#include "foundation/xi/XiClientServeur.h"

namespace calvane {

// The stored table of one in-memory client/server table. While it lives it is
// (through a forwarder) the table's modification delegate (unless the base is a detached copy), so
// that every change checked by the table is carried out here; rows read from
// a base file or replayed from modification commands make articles directly,
// without the table's checks of references (the tables of a base are read
// one after the other). The in-memory table must outlive its stored table.
//
// A derived class keeps its stored row record, writes and reads it
// (EcrireLigne / LireLigne) and converts it from and to the table's record.
class TRuzXiClientServeur_ : public TRuzXi, public virtual IPersistanceXi {
  CALVANE_CLASSE(TRuzXiClientServeur_, TRuzXi)
  CALVANE_INTERFACES(TRuzXi, IPersistanceXi)

 public:
  // The kinds of modification of an article.
  static constexpr uint8_t kCreation = 0;
  static constexpr uint8_t kModification = 1;
  static constexpr uint8_t kSuppression = 2;
  // The base state during which the stored data are read.
  static constexpr int32_t kEtatLecture = 0;

  // AXi may be null: rows are then read and dropped. ADetache: a detached
  // copy of a base, whose stored tables are not modification delegates.
  TRuzXiClientServeur_(std::string ANom, std::vector<uint8_t> AVersion, TXiClientServeur_* AXi,
                       bool ADetache = false);
  ~TRuzXiClientServeur_() override;

  TXiClientServeur_* GetXi() const { return FXi; }
  std::string GetNomClasseXi() override;

  // The delegate's operations: each change is carried out on the table and
  // followed by the hooks; a refusal raises the exception of a TResultatBase.
  uint32_t Creer(const void* AArticle) override;
  bool Modifier(uint32_t ANumero, const void* AArticle) override;
  bool Supprimer(uint32_t ANumero) override;
  void GetNom(std::string& ANom) override { ANom = TCustomRuzDonnee::GetNom(); }

  // The Ident of article ANumero and its row as the file holds it; false,
  // with Ident 0 and the row untouched, when the number designates no
  // article. A failed conversion raises EExceptionEcritureFichier.
  bool LireArticleSerialise(uint32_t ANumero, uint32_t& AIdent, std::string& ALigne);
  // Reads one row as the file holds it from AFormateur and answers its bytes.
  std::string LireLigneBrute(IFormatter& AFormateur);
  // A given record of the table, an article or not, in the row form of the
  // file, and a record made from such a row: what a parameter that carries a
  // whole row writes and reads, its references by Ident. A record that does
  // not convert raises EExceptionEcritureFichier, a row that does not
  // EExceptionLectureFichier.
  void EcrireLigneDe(const void* AEnregistrement, IFormatter& AFormateur);
  void LireLigneDans(void* AEnregistrement, IFormatter& AFormateur);

  // The command of a change of article ANumero, its row as the file holds it;
  // null when the number designates no article (a deletion needs no row).
  std::unique_ptr<TCommandeModificationArticle> CommandeArticle(uint8_t AModification,
                                                                uint32_t ANumero);

  // Applies a command read from a journal or received. While the base reads
  // its stored data (state 0) the command is replayed quietly, otherwise the
  // hooks of a live change run. Errors are given back, never raised.
  void TraiterCommande(TCommandeModification& ACommande, TRef<IErreur>& AErreur) override;
  void TraiterModification(uint8_t AModification, uint32_t AIdent, const std::string& ALigne,
                           TRef<IErreur>& AErreur);

  // The work session of the base, started by every change carried out; not
  // owned, may be null.
  void SetSession(ISessionDeTravail* ASession) { FSession = ASession; }

  void SurDebutEtat(int32_t AEtat) override;
  void SurFinEtat(int32_t AEtat) override;

 protected:
  void AfterConstruction() override;

  // The row record from / to the table's record.
  virtual void ConvertirRuzVersArticle(void* AArticle, TRef<IErreur>& AErreur,
                                       uint8_t AModification) = 0;
  virtual void ConvertirArticleVersRuz(const void* AArticle, TRef<IErreur>& AErreur,
                                       uint32_t ANumero) = 0;
  // The Ident of the row record just read, for a row given up before its article holds it;
  // 0 when unknown.
  virtual uint32_t IdentLigneLue() const { return 0; }
  // After an article was made from a row (read or replayed); AArticle is its record.
  virtual void ApresCreationArticle(uint32_t ANumero, const void* AArticle,
                                    TRef<IErreur>& AErreur) {
    (void)ANumero;
    (void)AArticle;
    (void)AErreur;
  }
  // Hooks of the live changes (the transactional base records them).
  virtual void AvantModification(uint8_t AModification, uint32_t ANumero, const void* AArticle) {
    (void)AModification;
    (void)ANumero;
    (void)AArticle;
  }
  virtual void ApresModification(uint8_t AModification, uint32_t ANumero) {
    (void)AModification;
    (void)ANumero;
  }
  virtual void VerifierModification(uint8_t AModification, uint32_t ANumero) {
    (void)AModification;
    (void)ANumero;
  }
  virtual void AvantTraiterCommande(uint8_t AModification, uint32_t ANumero) {
    (void)AModification;
    (void)ANumero;
  }
  virtual void ApresTraiterCommande(uint8_t AModification, uint32_t ANumero) {
    (void)AModification;
    (void)ANumero;
  }

  // TRuzXi's operations over the table.
  std::vector<uint32_t> NumerosArticles() override;
  uint32_t GetCompteurIdent() override;
  void SetCompteurIdent(uint32_t AIdent) override;
  void ArticleVersRuz(uint32_t ANumero, TRef<IErreur>& AErreur) override;
  void RuzVersArticle(uint32_t& AIdent, TRef<IErreur>& AErreur) override;
  bool AvecTable() const override { return FXi != nullptr; }
  void PrevoirArticles(int32_t ANombre) override {
    if (!FXi) return;
    FXi->PrevoirArticles(ANombre);
    FXi->DebutCreationsEnBloc();
  }
  void FinArticlesPrevus() override {
    if (FXi) FXi->FinCreationsEnBloc();
  }
  uint32_t NumeroDIdent(uint32_t AIdent) override;

 private:
  bool EstDelegue() const { return FXi && !FDetache; }
  void RaiserCompteur(uint32_t AIdent);
  bool LireLigneCommande(const std::string& ALigne, TRef<IErreur>& AErreur);

  class TDelegue;

  TXiClientServeur_* FXi;
  bool FDetache;
  uint32_t FEtats = 0;
  ISessionDeTravail* FSession = nullptr;
  // What the table holds: a counted forwarder, so that the table's reference
  // never keeps the stored table alive past its owner.
  TRef<TDelegue> FDelegue;
};

// The delegate of a table that the base being read does not hold: it gives
// Idents and carries out the changes on the table alone.
class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public virtual IPersistanceXi {
  CALVANE_CLASSE(TPersistanceBidonPourIdentsAuto, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceXi)

 public:
  explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_& AXi) : FXi(AXi) {}
  uint32_t Creer(const void* AArticle) override;
  bool Modifier(uint32_t ANumero, const void* AArticle) override;
  bool Supprimer(uint32_t ANumero) override;
  // The class name of the table followed by "_tmp".
  void GetNom(std::string& ANom) override;

 private:
  TXiClientServeur_& FXi;
};

// Declares the texts and result classes of the stored tables of tables.
void EnregistrerRuzXiClientServeur();

}  // namespace calvane
