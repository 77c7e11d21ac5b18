#pragma once

// The detailed reasons of one evaluation: for each place and each diagnostic,
// the weeks concerned, split by resource, with the subjects and the linked
// class parts involved. A run resets the collector at its start and fills it;
// the caller reads it afterwards. Main thread.

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TBaseXiMrv;

inline constexpr size_t kNombreDiagnostics = 73;

// Whether a reason concerns the course itself or the resource under evaluation.
enum TypeGenreDiagnostic : uint8_t { DiagnoPourCours, DiagnoPourRessource };

// A diagnostic set as the stored rows and the grids hold it: 80 bits in five
// 16-bit words, diagnostic d at bit (d mod 16) of word (d div 16).
struct TypeMotsDiagnostics {
  std::array<uint16_t, 5> Mots{};
};
TypeMotsDiagnostics EnMotsDiagnostics(const TypeDiagnostics& ADiagnostics);
// The diagnostics of the 73 among those bits; the others are dropped.
TypeDiagnostics DepuisMotsDiagnostics(const TypeMotsDiagnostics& AMots);
// Adds a stored diagnostic value; a value above 72 (the bits of a set run to
// 79, a stored byte to 255) names no diagnostic and is ignored.
void InclureDiagnostic(TypeDiagnostics& ADiagnostics, uint32_t AValeur);

struct TypeMatieresDuDiagnostic {
  uint32_t Mat1 = 0;
  uint32_t Mat2 = 0;
  uint32_t Mat1Bis = 0;
  uint32_t Mat2Bis = 0;
};
using TypeMatieresParDiagnostic = std::array<TypeMatieresDuDiagnostic, kNombreDiagnostics>;

struct TypeCaseDiagnostic {
  // The weeks of each diagnostic, as the words of their sets (TypeDomaine::Mot),
  // which the engine unites and meets at every refusal.
  std::array<uint64_t, kNombreDiagnostics> Diagnostics{};
  TypeMatieresParDiagnostic Matieres{};
  // Per week 1..52 (position 0 for week 1); made on the first linked part.
  std::unique_ptr<std::array<TypeEnsembleCardinal, 52>> PartiesLiees;
};

// What the evaluation context tells the collector; the run changes the
// resource under evaluation as it goes, and the collector reads it then.
struct TypeContexteDiagnostics {
  int32_t DureeCours = 1;
  uint32_t PlacesParJour = 0;
  bool AvecPlaceUnique = false;
  uint32_t PlaceUnique = 0;
  TypeGenreRessource GenreRessourceAEvaluer = Professeur;
  uint32_t NumeroRessourceAEvaluer = 0;
  bool AvecCouleursPartielles = false;
};

// One table of places.
class TDiagnostic {
 public:
  TDiagnostic(uint32_t ANombrePlaces, const TypeDomaine& ADomaineFiltre);

  void Initialiser();
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ACauseDiagno, uint32_t AMat1,
               uint32_t AMat2, uint32_t APartieLiee);
  TypeDiagnostics GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace) const;
  const TypeMatieresParDiagnostic& GetMatieres(uint32_t APlace) const;
  void SetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace, const TypeDiagnostics& AValeur);
  void SetMatieres(uint32_t ADiagnostic, uint32_t APlace, uint32_t AMat1, uint32_t AMat2);
  void AjouterPartieLiee(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t APartieLiee);
  // The linked parts of a week at a place (empty outside 1..52).
  TypeEnsembleCardinal PartiesLiees(uint32_t APlace, int32_t ASemaine) const;
  // The weeks of one diagnostic at a place.
  TypeDomaine Semaines(uint32_t APlace, uint32_t ADiagnostic) const;

  uint32_t Nombre() const { return static_cast<uint32_t>(FTable.size()); }

 private:
  TypeCaseDiagnostic* Case(uint32_t APlace);
  const TypeCaseDiagnostic* Case(uint32_t APlace) const;

  TypeDomaine FDomaineFiltre;
  uint64_t FMotFiltre;
  // A place's case (near 2 KB) is made when a reason is first written there: an evaluation
  // at one place, with a table for every resource tried, writes a few places of each.
  std::vector<std::unique_ptr<TypeCaseDiagnostic>> FTable;
};

// The collector of one evaluation. Entry 0 holds everything; entry 1 the range
// diagnostics; entry 2 the reasons of the course; from 3 on one resource each,
// made on demand, in pages of 10 after the first page of 11.
class TDiagnostics {
 public:
  struct TypeElementTableDiagno {
    TypeGenreRessource GenreRessource = Professeur;
    uint32_t NumeroArticle = 0;
    std::unique_ptr<TDiagnostic> ODiagnostic;
  };
  static constexpr size_t kEntreeTout = 0;
  static constexpr size_t kEntreePlage = 1;
  static constexpr size_t kEntreeCours = 2;
  static constexpr size_t kPremiereRessource = 3;

  // For the grid of the base (its places per week).
  TDiagnostics(TBaseXiMrv& ABase, const TypeDomaine& ADomaineFiltre);
  TDiagnostics(TBaseXiMrv& ABase, uint32_t ANbPlaces, const TypeDomaine& ADomaineFiltre);

  void Initialiser(const TypeContexteDiagnostics& AContexte);
  // The resource a diagnostic for a resource is filed under, read at each
  // diagnostic: the run changes it from resource to resource after
  // Initialiser. Without it, the one the context held then. Not owned.
  void SuivreRessourceEvaluee(const TypeGenreRessource* AGenre, const uint32_t* ANumero) {
    FGenreEvalue = AGenre;
    FNumeroEvalue = ANumero;
  }
  TDiagnostic* DiagnosticRessource(TypeGenreRessource AGenre, uint32_t ANumero, bool ACreer);

  void Ajouter(int32_t ASemaine, uint32_t APlace, uint32_t ACauseDiagno,
               TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1 = 0, uint32_t AMat2 = 0,
               uint32_t APartieLiee = 0);
  void Ajouter(const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ACauseDiagno,
               TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1 = 0, uint32_t AMat2 = 0,
               uint32_t APartieLiee = 0);
  void AjouterPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                            const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ACauseDiagno,
                            TypeGenreDiagnostic AGenreDiagno, uint32_t AMat1 = 0,
                            uint32_t AMat2 = 0, uint32_t APartieLiee = 0);
  void AjouterPourPlage(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                        uint32_t ACauseDiagno, TypeGenreDiagnostic AGenreDiagno);

  TypeDiagnostics GetDiagnostics(const TypeDomaine& ADomaine, uint32_t APlace,
                                 size_t AIndice) const;
  TypeDiagnostics DiagnosticsRessourceNumeroDuGenre(TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource,
                                                    const TypeDomaine& ADomaine, uint32_t APlace);
  TypeDiagnostics DiagnosticsRessourceNumeroDuGenrePlusMatieres(
      TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
      uint32_t APlace, TypeMatieresParDiagnostic& AMatieres);
  TypeDiagnostics DiagnosticsCumulRessources(const TypeDomaine& ADomaine, uint32_t APlace);
  TypeDiagnostics DiagnosticsCumulRessourcesNonSalles(const TypeDomaine& ADomaine, uint32_t APlace);
  void RecopierDiagnosticsALaPlace(TDiagnostics& ASource, const TypeDomaine& ADomaine,
                                   uint32_t APlace);
  // For a group, the union over its components; for any other kind, the resource's own.
  TypeDiagnostics DiagnosticsRessourceGroupeCumulard(TypeGenreRessource AGenre,
                                                     uint32_t ANumeroRessource, uint32_t APlace,
                                                     const TypeDomaine& ADomaine);

  size_t NombrePages() const { return FNombrePages; }
  size_t NombreEntrees() const { return FTable.size(); }
  const TDiagnostic* Entree(size_t AIndice) const {
    return AIndice < FTable.size() ? FTable[AIndice].ODiagnostic.get() : nullptr;
  }
  bool AvecCouleursPartielles() const { return FAvecCouleursPartielles; }
  // A run at one place keeps no ranges: AjouterPourPlage adds nothing then.
  bool SansPlages() const { return FContexte && FContexte->AvecPlaceUnique; }

 private:
  bool HorsPlaceUnique(uint32_t APlace) const;
  // The resource's entry, and its class's entry for a class part.
  void AjouterAuxRessources(TypeGenreRessource AGenre, uint32_t ANumero,
                            const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ACauseDiagno,
                            uint32_t AMat1, uint32_t AMat2, uint32_t APartieLiee);
  TypeDiagnostics Cumul(const TypeDomaine& ADomaine, uint32_t APlace, bool AAvecSalles);
  size_t Limite() const { return std::min(FTable.size(), FNombrePages * 10 + 1); }

  TBaseXiMrv& FBaseXiMrv;
  TypeDomaine FDomaineFiltre;
  size_t FNombrePages = 1;
  size_t FIndiceCourant = 0;
  uint32_t FNombrePlaces;
  std::vector<TypeElementTableDiagno> FTable;
  // Each resource's entry of FTable by kind and number: a trial of a course's candidates holds
  // one entry per candidate, which a walk from the first one found ever more slowly.
  std::unordered_map<uint64_t, size_t> FPositions;
  const TypeContexteDiagnostics* FContexte = nullptr;
  // The run's own resource under evaluation, followed as it changes.
  const TypeGenreRessource* FGenreEvalue = nullptr;
  const uint32_t* FNumeroEvalue = nullptr;
  bool FAvecCouleursPartielles = false;
};

}  // namespace calvane
