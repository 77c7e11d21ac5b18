#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "printing/moteur/ImpressionDocument.h"
#include "printing/moteur/ImpressionOptions.h"

namespace calvane {

class TRapport;
class TProprietes;

// Where the pages of a report go. The report asks its target for the paper, the run's unit
// converter and a recorded page with its canvas for each new page; the target groups the
// closed pages into documents and outputs them.
class TCibleRapport {
 public:
  TCibleRapport(TRapport& ARapport, std::unique_ptr<TOptionsCible> AOptions);
  virtual ~TCibleRapport() = default;
  TCibleRapport(const TCibleRapport&) = delete;
  TCibleRapport& operator=(const TCibleRapport&) = delete;

  // The paper in device pixels; sets the report's page size to the printable area first.
  virtual void GetTaillePapier(TSize& ATaille);
  virtual void LibererPagesCible() {}
  virtual void GetTailleZoneImprimable(TSize& ATaille) { ATaille = {}; }
  virtual void AjouterPageAuDocument(int32_t ANumeroPage);
  virtual void LireOptions(const TProprietes& AProprietes);
  virtual void EcrireOptions(TProprietes& AProprietes) const;
  virtual std::unique_ptr<TConvertisseurUnitesImp> CreerConvertisseur();
  virtual void CreerMetafileEtCanvas(std::unique_ptr<TMetafile>& AMetafile,
                                     std::unique_ptr<TCanvas>& ACanvas) = 0;
  virtual void LireConfigurationCible(bool& ACibleModifie) { ACibleModifie = false; }
  virtual void ConfigurerCible() {}
  virtual void OrienterCible(TPrinterOrientation) {}
  virtual void LancerApercu();
  virtual void LibererApercu();
  virtual bool Lancer() = 0;
  virtual bool EstNoirEtBlanc() const { return false; }
  virtual bool EstAdaptePourNoirEtBlanc() const { return false; }

  TRapport& Rapport() const { return FRapport; }
  TOptionsCible& Options() const { return *FOptions; }
  TListeDocuments& ListeDocuments() const { return *FListeDocuments; }

 protected:
  TRapport& FRapport;
  std::unique_ptr<TOptionsCible> FOptions;
  std::unique_ptr<TListeDocuments> FListeDocuments;
};

// One target per kind of output, owned; their options persist under the kind's set name.
class TListeCibleRapport {
 public:
  ~TListeCibleRapport() { Vider(); }
  void Vider();
  // Frees the target held for that kind and keeps this one.
  void AjouterCible(std::unique_ptr<TCibleRapport> ACible, TypeCibleRapport ATypeCible);
  // Null for impCibleAucune.
  TCibleRapport* GetCibleRapport(TypeCibleRapport ATypeCible) const;
  void LireOptions(const TProprietes& AProps);
  void EcrireOptions(TProprietes& AProps) const;
  static std::string NomOptions(TypeCibleRapport ATypeCible);

 private:
  std::array<std::unique_ptr<TCibleRapport>, 7> FListe;
};

}  // namespace calvane
