#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "printing/moteur/ImpressionBloc.h"
#include "printing/moteur/ImpressionMecanisme.h"

namespace calvane {

class TOptionsImprimableListe;

// Bits of the options of a list column.
enum TypeOptionColonne : uint8_t { impLargeurAdaptative = 0x01, impHorsCadreAutorise = 0x02 };
using TypeOptionsColonne = uint8_t;

// One column of a list: an identifier chosen by the list's owner and a width in device pixels.
class TColonne {
 public:
  virtual ~TColonne() = default;
  int32_t FIdentifiant = 0;
  int32_t FLargeurEnPixels = 0;
  TypeOptionsColonne FOptionsColonne = 0;
};

// The columns of a list: fixed and adaptive widths, and the groups that merge title cells.
class TColonnesImprimableListe : public TColonnesImprimable {
 public:
  TColonnesImprimableListe() = default;
  TColonnesImprimableListe(const TColonnesImprimableListe&) = delete;
  TColonnesImprimableListe& operator=(const TColonnesImprimableListe&) = delete;

  int32_t GetNbColonnes() const override { return static_cast<int32_t>(FColonnes.size()); }
  int32_t GetOffsetColonne(int32_t ANum) const override;
  int32_t GetLargeurColonne(int32_t ANum) const override;
  // Tenths of a millimetre (210 for 21 mm) to horizontal pixels of the run's converter.
  virtual int32_t DixiemesDeMMEnPixels(int32_t AValeur) const;
  virtual std::unique_ptr<TColonne> CreerColonne() const { return std::make_unique<TColonne>(); }
  virtual void SupprimerColonnes() { FColonnes.clear(); }

  // Unless impHorsCadreAutorise, the width is narrowed to the room left in the visible width.
  TColonne& AjouterColonne(int32_t AIdentifiant, int32_t ALargeurEnPixels,
                           TypeOptionsColonne AOptions);
  TColonne& AjouterColonne();
  TColonne& AjouterColonneMM(int32_t AIdentifiant, TypeOptionsColonne AOptions,
                             int32_t ALargeurDixiemesMM);
  // -1 when no column has it.
  int32_t GetNumColonneParIdent(int32_t AIdentifiant) const;
  // EInvalidCast when ANum is not a column.
  TColonne& GetColonneParNum(int32_t ANum) const;
  TColonne* GetColonneParIdent(int32_t AIdentifiant) const;
  std::vector<int32_t> GetListeIdentifiants() const;
  int32_t LargeurDesColonnes() const;
  // Stretches the adaptive columns so that all fill the visible width; false when no adaptive
  // column has a positive total width.
  bool AdapterColonnesSurLargeur();
  // On title row ARow, the title cell of the column belongs to group AIDSurColonne.
  void AjouterColonneDansGroupeColonnes(int32_t AIdentifiantColonne, uint32_t AIDSurColonne,
                                        int32_t ARow);
  // The rectangle of the column's title cell on row ARow of ANbLignesTitre, over the cells
  // merged with it; the result is its group, 0 when none.
  uint32_t CalculerTitreColonnes(const TBlocImpression& ABloc, int32_t AIdentifiantColonne,
                                 int32_t ANbLignesTitre, int32_t ARow, TRect& ARect) const;
  // Columns from ADepart until the visible width is crossed, the crossing one included.
  int32_t NombreColonnesVisibles(int32_t ADepart) const;

 private:
  // 0 when the column's cell is in no group on the row.
  uint32_t GroupeDe(int32_t ARow, int32_t AIdentifiantColonne) const;

  std::vector<std::unique_ptr<TColonne>> FColonnes;
  // Keyed "<row>##<column identifier>"; made on first use.
  std::unique_ptr<std::map<std::string, uint32_t>> FDefinitionGroupeColonnes;
};

// A list of a list printable: rows (vertical elements) and column slices whose traversal the
// printable advances block by block.
class TListe {
 public:
  explicit TListe(std::unique_ptr<TColonnesImprimableListe> AColonnes);
  TListe();
  explicit TListe(int32_t ANombreElementsVertical);
  virtual ~TListe() = default;
  TListe(const TListe&) = delete;
  TListe& operator=(const TListe&) = delete;

  virtual void Vider();
  void InitialiserParcours(int32_t AHorizontal, int32_t AVertical);
  virtual void InitialiserParcoursHorizontal(int32_t AValeur) {
    FIndiceParcoursHorizontal = AValeur;
  }
  virtual void InitialiserParcoursVertical(int32_t AValeur) { FIndiceParcoursVertical = AValeur; }
  bool EstEpuise() const;
  virtual bool EstEpuiseHorizontal() const;
  virtual bool EstEpuiseVertical() const;
  virtual bool EstDernierVertical(bool AAvecPiedDeListe) const;
  virtual void Avancer();
  virtual void AvancerHorizontal();
  virtual void AvancerVertical() { ++FIndiceParcoursVertical; }
  bool ParcoursSurPiedDeListe() const;
  // The list goes on from an earlier page.
  bool ParcoursEnCours() const;
  // Whether both lists belong to the same document; subclasses that name documents answer.
  virtual bool ListeDeDocumentIdentique(const TListe&) const { return true; }
  virtual std::string GetNomDocument() const { return {}; }
  virtual std::string StrTitreListe(const TOptionsImprimableListe&) const { return {}; }

  TColonnesImprimableListe& Colonnes() const { return *FColonnes; }

  TypePositionnementBloc FPositionnementBloc = impActionForcerUtilisationTotalBloc;
  // An abandoned list counts as exhausted.
  bool FIgnorerListe = false;
  std::set<int32_t> FPages;
  int32_t FIndiceParcoursHorizontal = 0;
  int32_t FIndiceParcoursVertical = 0;
  int32_t FNombreElementsVertical = 0;
  // The footer counts as one more vertical element.
  bool FAvecPiedDeListe = false;

 private:
  std::unique_ptr<TColonnesImprimableListe> FColonnes;
};

// The lists of one printable, in order, owned.
class TSourcesListes {
 public:
  void Vider();
  void InitialiserParcours() { FIndiceParcours = 0; }
  bool EstEpuise() const;
  // Null when exhausted.
  TListe* GetListeCourante() const;
  // To the next list once the current one is exhausted.
  void Avancer();
  void AvancerListe() { ++FIndiceParcours; }
  // With ASupprimerListeEpuise, a list already exhausted is freed and -1 returned; otherwise
  // its position.
  int32_t AjouterListe(std::unique_ptr<TListe> AListe, bool ASupprimerListeEpuise);
  void AjouterNumeroPageDansListeCourante(int32_t ANumeroPage);
  // The first list printed on that page; null when none was.
  TListe* PremiereListePageNumero(int32_t ANumeroPage) const;
  int32_t Nombre() const { return static_cast<int32_t>(FListes.size()); }
  TListe& Liste(int32_t AIndice) const { return *FListes.at(static_cast<size_t>(AIndice)); }

  int32_t FIndiceParcours = -1;

 private:
  std::vector<std::unique_ptr<TListe>> FListes;
};

}  // namespace calvane
