#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

struct TypePurgeJournal;

struct IActivationJournal : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{214C857C-2E3E-4001-B64D-3859441078DE}");
  virtual bool GetActif() = 0;
  virtual void SetActif(bool AActif) = 0;
};

struct IAdministrationJournal : virtual IActivationJournal {
  static constexpr TGUID IID = TGUID::Depuis("{3D3B7DF5-EEE6-4505-8581-F4B51070238A}");
  virtual std::string GetNom() = 0;
  virtual std::string GetTypeMime() = 0;
  // Names of the journal's files (without folder or extension), sorted.
  virtual std::vector<std::string> GetListeFichiers() = 0;
  virtual std::string GetCheminFichier(const std::string& ANom) = 0;
  virtual std::string GetNomFichierCourant() = 0;
  virtual void SupprimerFichier(const std::string& ANom) = 0;
  virtual void SetTailleMaxMo(int32_t ATailleMaxMo) = 0;
  virtual bool EstAdministrable() = 0;
};

// Base of every named journal. A journal has a name (its key in the process-wide table of
// journals), a path whose folder is the journal's folder and whose file-name part is the
// extension of its files ("...\Evenements\.log"; "\" and "/" both separate), an active flag
// and a limit on the total size of its files. Writing never raises into the caller and never
// waits for the disk: lines are handed, in order, to the process's one journal writer thread
// (TEcrivainJournaux), which buffers them and writes them out within its flush interval.
// Main thread only.
class TCustomJournal : public TObjetInterfacable, public virtual IAdministrationJournal {
  CALVANE_CLASSE(TCustomJournal, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IActivationJournal, IAdministrationJournal)

 public:
  TCustomJournal(std::string ANom, bool AAdministrable, int32_t ATailleMaxMo, bool AActif,
                 std::string AChemin);
  ~TCustomJournal() override;

  static TCustomJournal* GetJournalParNom(const std::string& ANom);
  // Waits until every line traced so far is in its file (before reading a journal's file in
  // the same process, and at the end of the program).
  static void ViderJournaux();
  static void TracerDansJournal(const std::string& ANom, const std::string& ATexte);

  void Tracer(const std::string& ATexte);
  void Indenter() { FIndentation += 2; }
  void Desindenter() {
    if (FIndentation >= 2) FIndentation -= 2;
  }
  std::string GetIndentation() const { return std::string(static_cast<size_t>(FIndentation), ' '); }
  int32_t Indentation() const { return FIndentation; }
  // Writes the bytes as they are at the end of the current file (header first when empty).
  void EcrireTexte(const std::string& ATexte);
  // Writes the bytes before APied, which stays the end of the current file (header first
  // when empty).
  void EcrireTexteAvantPied(const std::string& ATexte, const std::string& APied);

  virtual std::string GetEntete() { return {}; }
  // Deletes the oldest files while their total is above the limit; true when one went.
  virtual bool Purger();
  virtual void EcrireLigne(const std::string& ATexte) = 0;

  bool GetActif() override { return FActif; }
  void SetActif(bool AActif) override { FActif = AActif; }
  std::string GetNom() override { return FNom; }
  std::string GetTypeMime() override = 0;
  std::vector<std::string> GetListeFichiers() override;
  std::string GetCheminFichier(const std::string& ANom) override;
  std::string GetNomFichierCourant() override { return FChemin; }
  void SupprimerFichier(const std::string& ANom) override;
  void SetTailleMaxMo(int32_t ATailleMaxMo) override { FTailleMaxMo = ATailleMaxMo; }
  bool EstAdministrable() override { return FAdministrable; }

  const std::string& Dossier() const { return FDossier; }
  const std::string& Extension() const { return FExtension; }
  // Its files are for the account of the process only (raw exchanges, which may hold
  // credentials).
  void SetFichiersPrives(bool APrives) { FFichiersPrives = APrives; }

 protected:
  // The present local moment; tests give their own.
  virtual TDateTime Maintenant();

 private:
  // What the writer purges before a new file of this journal.
  TypePurgeJournal Purge() const;

  uint64_t FSource;
  std::string FNom;
  std::string FChemin;
  std::string FDossier;
  std::string FExtension;
  bool FActif;
  int32_t FTailleMaxMo;
  bool FAdministrable;
  int32_t FIndentation = 0;
  bool FFichiersPrives = false;
};

// A journal of one file per day (or per month), with optional time stamps.
class TJournalHttpPeriodiqueSimple : public TCustomJournal {
  CALVANE_CLASSE(TJournalHttpPeriodiqueSimple, TCustomJournal)

 public:
  TJournalHttpPeriodiqueSimple(std::string ANom, bool AAdministrable, int32_t ATailleMaxMo,
                               bool ATracerActivation, bool AHorodate, bool AQuotidien,
                               std::string AChemin);
  std::string GetNomFichierCourant() override;
  void EcrireLigne(const std::string& ATexte) override;
  void SetActif(bool AActif) override;
  std::string GetTypeMime() override { return "text/plain"; }

 private:
  bool FQuotidien;
  bool FHorodate;
  bool FTracerActivation;
  // The current file's path and the date it was made for (yyyymmdd, the day 0 when monthly).
  std::string FNomFichierCourant;
  int64_t FDateNomFichier = 0;
};

// "yyyy-mm-dd" or "yyyy-mm" of a date.
std::string NomFichierDate(TDateTime ADate, bool AQuotidien);

}  // namespace calvane
