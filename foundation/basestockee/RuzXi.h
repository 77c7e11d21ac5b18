#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "foundation/basestockee/RapportLectureTable.h"
#include "foundation/basestockee/RuzDonnee.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace calvane {

class TChiffreurLignesAES128;

// A stored table: one fixed-layout row record per article, optionally
// enciphered (AES-128-CBC with the key and vector of ReglagesChiffrementRuz,
// each row enciphered on its own from that vector). The derived class writes
// and reads the fields of its one row record.
class TCustomRuzTable : public TCustomRuzDonnee {
  CALVANE_CLASSE(TCustomRuzTable, TCustomRuzDonnee)

 public:
  TCustomRuzTable(std::string ANom, std::vector<uint8_t> AVersion);
  ~TCustomRuzTable() override;

  bool GetChiffre() const { return FChiffre; }

  // One row as it lies in the file: clear, or its 4-byte length and its
  // encipherment. Any failure raises EExceptionLectureFichier /
  // EExceptionEcritureFichier.
  void LireArticleRuz(IFormatter& AFormateur);
  void EcrireArticleRuz(IFormatter& AFormateur);

 protected:
  void AfterConstruction() override;

  virtual bool EstChiffre() { return false; }
  // The row serialiser: the fields of the current row record.
  virtual void EcrireLigne(IFormatter& AFormateur) = 0;
  virtual void LireLigne(IFormatter& AFormateur) = 0;

 private:
  bool FChiffre = false;
  // One cipher for every row of the table, and the buffers of the row being
  // read or written, kept from row to row (emptied after each).
  std::unique_ptr<TChiffreurLignesAES128> FChiffreur;
  std::vector<uint8_t> FTamponChiffre;
  std::vector<uint8_t> FTamponClair;
};

// An action run on each article made from a row read, after its creation.
// Made inactive before each row is converted; a conversion that finds the
// article needs it activates it. Owned by its stored table.
class TActionPostLectureArticle {
 public:
  virtual ~TActionPostLectureArticle() = default;
  virtual void Init() { FActif = false; }
  void Activer() { FActif = true; }
  bool EstActif() const { return FActif; }
  // Runs Executer when active; an exception becomes the error
  // "Exception TActionPostLectureArticle.DoExecuter" followed by its message.
  void DoExecuter(uint32_t ANumeroArticle, TRef<IErreur>& AErreur);

 protected:
  virtual void Executer(uint32_t ANumeroArticle, TRef<IErreur>& AErreur) = 0;

 private:
  bool FActif = false;
};

// The stored form of a table of numbered articles: an 8-byte head (the last
// Ident given, the number of rows), then for each article a canary, "ArTi"
// followed by its row, or "AnEc" alone for an article whose conversion failed.
class TRuzXi : public TCustomRuzTable {
  CALVANE_CLASSE(TRuzXi, TCustomRuzTable)

 public:
  static constexpr uint32_t kCanaryArticle = 0x69547241;   // "ArTi"
  static constexpr uint32_t kCanaryNonEcrit = 0x63456E41;  // "AnEc"

  using TCustomRuzTable::TCustomRuzTable;

  int32_t GetNombreArticles() const { return FNombreArticles; }

  // The actions run on each article read, in the order of addition.
  void AjouterActionPostLecture(std::unique_ptr<TActionPostLectureArticle> AAction) {
    FActionsPostLecture.push_back(std::move(AAction));
  }
  // During a partial send, the Idents of the articles to write; emptied when
  // the send starts and when it ends.
  void AjouterArticleAEnvoyer(uint32_t AIdent) { FArticlesAEnvoyer.insert(AIdent); }
  const std::set<uint32_t>& GetArticlesAEnvoyer() const { return FArticlesAEnvoyer; }
  // What the last load of the table gave up without failing; emptied when a load starts.
  const TRapportLectureTable& GetRapportLecture() const { return FRapportLecture; }
  void ViderRapportLecture() { FRapportLecture.Vider(); }

 protected:
  void DebuterEnvoiPartiel() override { FArticlesAEnvoyer.clear(); }
  void TerminerEnvoiPartiel() override { FArticlesAEnvoyer.clear(); }
  // The number of the article of that Ident; 0 when none.
  virtual uint32_t NumeroDIdent(uint32_t AIdent) {
    (void)AIdent;
    return 0;
  }
  // Runs the post-read actions on an article just made from a row; their
  // errors are added to AErreur.
  void ExecuterActionsPostLecture(uint32_t ANumero, TRef<IErreur>& AErreur);

  // The articles to write, in number order.
  virtual std::vector<uint32_t> NumerosArticles() = 0;
  virtual uint32_t GetCompteurIdent() = 0;
  virtual void SetCompteurIdent(uint32_t AIdent) = 0;
  // Fills the row record from an article; an error keeps the article out of
  // the file (its canary "AnEc" is written instead).
  virtual void ArticleVersRuz(uint32_t ANumero, TRef<IErreur>& AErreur) = 0;
  // Makes an article of the row record just read; its Ident is given back so
  // that the Ident counter follows. An error is reported and the next row read.
  virtual void RuzVersArticle(uint32_t& AIdent, TRef<IErreur>& AErreur) = 0;
  // False for a stored table without in-memory table: its rows are read and dropped.
  virtual bool AvecTable() const { return true; }
  // ANombre rows are about to be read into the table; FinArticlesPrevus once they are, or
  // once the read stopped.
  virtual void PrevoirArticles(int32_t ANombre) { (void)ANombre; }
  virtual void FinArticlesPrevus() {}

  void LireEntete(IFormatter& AFormateur, TRef<IErreur>& AErreur) override;
  void LireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) override;
  void EcrireEntete(IFormatter& AFormateur, TRef<IErreur>& AErreur) override;
  void EcrireDonnees(IFormatter& AFormateur, TRef<IErreur>& AErreur) override;

 private:
  void LireArticle(IFormatter& AFormateur, TRef<IErreur>& AErreur);
  void EcrireArticle(IFormatter& AFormateur, uint32_t ANumero, TRef<IErreur>& AErreur);

  int32_t FNombreArticles = 0;
  std::vector<uint32_t> FNumerosAEcrire;
  std::set<uint32_t> FArticlesAEnvoyer;
  std::vector<std::unique_ptr<TActionPostLectureArticle>> FActionsPostLecture;
  TRapportLectureTable FRapportLecture;
};

// An error that makes the reader drop an article: not an error of the load. Its message, when it
// has one, is the reason the table's load report gives; without one the row was merged into
// another.
struct IAbandonLectureArticle : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{4400596D-8305-4A5E-9609-E67E28546F7B}");
};

class TErreurAbandonLectureArticle : public TErreur, public virtual IAbandonLectureArticle {
  CALVANE_OBJET_SERIALISABLE(TErreurAbandonLectureArticle, TErreur)
  CALVANE_INTERFACES(TErreur, IAbandonLectureArticle)
 public:
  using TErreur::TErreur;
};

// Declares the resource texts and classes of the stored tables.
void EnregistrerRuzXi();

}  // namespace calvane
