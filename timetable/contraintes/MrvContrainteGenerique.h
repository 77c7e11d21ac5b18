#pragma once

// The constraints of the engine: objects that, applied to the grid of one
// course on some weeks, refuse places, add costs and say why. They never
// decide where a course goes and keep nothing from one evaluation to the
// next. A constraint set holds them in five levels, applied in their order
// by every evaluation; it owns its constraints and its context. Main thread;
// a set serves one evaluation at a time.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/ressources/GenreRessource.h"
#include "timetable/contraintes/MrvViolable.h"
#include "timetable/traces/ProfilCalcul.h"

namespace calvane {

class TBaseXiMrv;
class TContexteContraintes;
class TContrainteIndirecte;
class TJeuDeContraintes;
class TValeursPlaces;

enum TypeNiveauContrainte : uint8_t {
  ncContrainteDInitialisation,
  ncContrainteDeCours,
  ncContrainteDeRessource,
  ncContrainteDeCousin,
  ncContrainteDeGroupeDeRessources
};
inline constexpr size_t kNombreNiveauxContrainte = 5;

class TContrainte {
 public:
  // An empty diagnostic set: always relevant. A sub-constraint belongs to
  // its parent's set.
  TContrainte(TBaseXiMrv* ABase, const TypeDiagnostics& ADiagnostics,
              TContrainte* AContrainteMere = nullptr);
  // Leaves its set.
  virtual ~TContrainte();
  TContrainte(const TContrainte&) = delete;
  TContrainte& operator=(const TContrainte&) = delete;

  virtual std::string StrPourTrace() const;
  virtual void TracerProfil(const std::string& APrefixe);
  virtual void InitialiserProfil();
  // In a set, and not every one of its diagnostics switched off.
  virtual bool Applicable(const TypeDomaine& ADomaine) const;
  virtual void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);

  TContexteContraintes* Contexte() const;
  // The constraint as one applied over cousins, null for a direct one: asked of every
  // constraint of the cousin level for each resource evaluated.
  virtual TContrainteIndirecte* CommeIndirecte() { return nullptr; }
  // Whether it reads the subjects the context gathers for the resource under evaluation: where
  // no constraint that does applies, they are not gathered.
  virtual bool LitMatieresAEvaluer() const { return false; }
  TJeuDeContraintes* Jeu() const { return FJeu; }
  const TypeDiagnostics& Diagnostics() const { return FDiagnostics; }
  TProfilCalcul* Profil() const { return FProfil.get(); }
  // The class name without its namespace.
  std::string NomClasse() const;

 protected:
  friend class TJeuDeContraintes;
  TBaseXiMrv* FBaseXiMrv;
  TypeDiagnostics FDiagnostics;
  TJeuDeContraintes* FJeu;
  TContrainte* FContrainteMere;
  std::unique_ptr<TProfilCalcul> FProfil;
};

// A constraint evaluated over the cousins of a resource, counting in counter
// grids borrowed from the grid between Initialiser and Finaliser.
class TContrainteIndirecte : public TContrainte {
 public:
  using TContrainte::TContrainte;
  ~TContrainteIndirecte() override;

  TContrainteIndirecte* CommeIndirecte() override { return this; }

  std::string StrPourTrace() const override;
  virtual void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
  virtual void AppliquerSurCousins(const std::vector<uint32_t>& ACousins,
                                   TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) = 0;
  // Gives every borrowed grid back.
  virtual void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
  // Whether a cousin placed on a day the run does not evaluate still changes what the
  // constraint writes, as a week's count of half-days does. Where it does not, a run at one
  // place walks the cousins of the evaluated day alone.
  virtual bool LitCousinsDesAutresJours() const { return true; }

  void SetNombreValeursIntermediaires(size_t ANombre) { FValeursIntermediaires.resize(ANombre); }
  // Null beyond the array.
  TValeursIntermediaires* ValeursIntermediairesNumero(size_t AIndice) const {
    return AIndice < FValeursIntermediaires.size() ? FValeursIntermediaires[AIndice] : nullptr;
  }
  TValeursIntermediaires* ValeursIntermediaires() const { return ValeursIntermediairesNumero(0); }

 protected:
  std::string FStrCousinATracer;
  TTableauValeursIntermediaires FValeursIntermediaires;
};

class TJeuDeContraintes {
 public:
  // Owns the context.
  TJeuDeContraintes(TBaseXiMrv* ABase, std::unique_ptr<TContexteContraintes> AContexte,
                    const TypeDiagnostics& ADiagnosticsAEliminer);
  virtual ~TJeuDeContraintes();
  TJeuDeContraintes(const TJeuDeContraintes&) = delete;
  TJeuDeContraintes& operator=(const TJeuDeContraintes&) = delete;

  // In order; a constraint whose every diagnostic this set never produces is
  // freed at once. Null elements are skipped.
  void AjouterContraintes(TypeNiveauContrainte ANiveau,
                          std::vector<std::unique_ptr<TContrainte>> AContraintes);
  // Takes the constraint out of every level without freeing it.
  void SupprimerContrainte(TContrainte* AContrainte);
  void AppliquerNiveau(TypeNiveauContrainte ANiveau, TValeursPlaces& AValeursPlaces,
                       const TypeDomaine& ADomaine);
  void AppliquerNiveauSurCousins(TypeNiveauContrainte ANiveau, TValeursPlaces& AValeursPlaces,
                                 const std::vector<uint32_t>& ACousins,
                                 const TypeDomaine& ADomaine);
  // The resource level, then the cousin level, of the context's resource under evaluation.
  void AppliquerContraintesRessource(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                     const std::vector<uint32_t>& ACousins);
  // Whether a constraint of any level that reads the subjects to evaluate applies on ADomaine
  // to the context's resource.
  bool MatieresAEvaluerLues(const TypeDomaine& ADomaine) const;
  // Whether a constraint of the level that reads the cousins of the days a run does not
  // evaluate applies on ADomaine to the context's resource.
  bool CousinsDesAutresJoursLus(TypeNiveauContrainte ANiveau, const TypeDomaine& ADomaine) const;
  virtual void InitialiserProfils();
  virtual void TracerProfils();

  TContexteContraintes& Contexte() const { return *FContexte; }
  const std::vector<std::unique_ptr<TContrainte>>& Contraintes(TypeNiveauContrainte ANiveau) const {
    return FContraintesDeNiveau[ANiveau];
  }
  const TypeDiagnostics& DiagnosticsAEliminer() const { return FDiagnosticsAEliminer; }

  // The engine setting that allows over-diagnosis during the cousin
  // constraints; the builder copies it into the set.
  bool ActiverSurdiagnostics = false;

 protected:
  // The resource's name as its formatter writes it, for the traces; empty on
  // a base without the formatter.
  std::string NomRessourcePourTrace(TypeGenreRessource AGenre, uint32_t ANumero) const;

 private:
  TBaseXiMrv* FBaseXiMrv;
  std::unique_ptr<TContexteContraintes> FContexte;
  std::array<std::vector<std::unique_ptr<TContrainte>>, kNombreNiveauxContrainte>
      FContraintesDeNiveau;
  TypeDiagnostics FDiagnosticsAEliminer;
};

}  // namespace calvane
