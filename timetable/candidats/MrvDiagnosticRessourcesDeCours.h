#pragma once

// The teachers, rooms, classes, parts or groups that could join a course or
// replace one of its resources, each with the reasons it would not fit (an
// empty set for one that fits). The change is tried on a temporary copy of
// the course inside a transaction rolled back afterwards, and the copy is
// evaluated at its place with the constraint set the caller gives. Main
// thread.

#include <cstdint>
#include <map>
#include <memory>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/objet/Interface.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/calculateur/Diagnostic.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXiMrv;
class TDiagnostics;
struct IServiceIntegriteGAEV;
class TJeuDeContraintesCours;

// Candidate → its reasons.
using TDiagnosticsParCandidat = std::map<uint32_t, TypeDiagnostics>;

class TDiagnosticRessourcesDeCours {
 public:
  // Keeps the base.
  TDiagnosticRessourcesDeCours(TBaseXiMrv& ABaseXi, TypeGenreRessourceEx AGenreEx,
                               const TypeDomaine& ADomaine, const TypeDateEffet& ADateEffet)
      : FBase(ABaseXi), FDomaine(ADomaine), FGenreRessource(AGenreEx), FDateEffet(ADateEffet) {}
  virtual ~TDiagnosticRessourcesDeCours() = default;

  virtual bool EstParSemaine() const = 0;
  // Puts ANouvelle (none when 0) in place of ARemplacee in the course looked
  // at, which stands at APlace; false when the change cannot be made.
  virtual bool RemplacerRessource(uint32_t& ACours, TypeGenreRessource AGenre, uint32_t ARemplacee,
                                  uint32_t ANouvelle, uint32_t APlace) = 0;
  // A temporary copy of the course on the weeks, with its resources; its number.
  virtual uint32_t CreerCopieTemporaire(uint32_t ACours) = 0;
  // For a resource kind, RemplacerRessource; for MatiereEx, ANouvelle becomes
  // the course's subject; false for any other kind.
  bool RemplacerRessourceEx(uint32_t& ACours, TypeGenreRessourceEx AGenre, uint32_t ARemplacee,
                            uint32_t ANouvelle, uint32_t APlace);

  // Null for a kind that is not a resource kind. ANumeroRemplace: the
  // resource to replace, 0 to add one. AJeu: the set the copy is evaluated
  // with; without it the candidates keep empty sets.
  std::unique_ptr<TDiagnosticsParCandidat> GetDiagsToutesCandidates(TJeuDeContraintesCours* AJeu,
                                                                    uint32_t ACours,
                                                                    uint32_t ANumeroRemplace);

 protected:
  // The subject of the course looked at becomes AMatiere; false when it cannot.
  virtual bool RemplacerMatiere(uint32_t& /*ACours*/, uint32_t /*AMatiere*/) { return false; }

  TBaseXiMrv& FBase;
  TypeDomaine FDomaine;
  TypeGenreRessourceEx FGenreRessource;
  TypeDateEffet FDateEffet;

 private:
  TypeGenreRessource Genre() const { return static_cast<TypeGenreRessource>(FGenreRessource); }
  std::vector<uint32_t> GroupesExclus(uint32_t ACours) const;
  std::vector<uint32_t> PartiesExclues(uint32_t ACours) const;
  // 0: support resources only, 1: none of them, 2: no restriction; with the
  // course's support partitions.
  uint8_t ModeGAEV(uint32_t ACours, TypeEnsembleCardinal& APartitions) const;
  // The support-group integrity tests of the base's list; null when it lists none.
  TRef<IServiceIntegriteGAEV> ServiceIntegriteGAEV() const;
  std::vector<uint32_t> CandidatsPossibles(uint32_t ANumeroRemplace, uint8_t AModeGAEV,
                                           const TypeEnsembleCardinal& APartitionsGAEV) const;
  // The copy evaluated at the place on the weeks; what each resource meets.
  std::unique_ptr<TDiagnostics> Evaluer(TJeuDeContraintesCours& AJeu, uint32_t ACopie,
                                        uint32_t APlace, const TypeDomaine& ASemaines,
                                        const TypeDiagnostics& AInactifs) const;
  // The site reasons of the copy's resources other than rooms.
  TypeDiagnostics DiagnosticsSitesNonSalles(TJeuDeContraintesCours& AJeu, uint32_t ACopie,
                                            uint32_t APlace, const TypeDomaine& ASemaines) const;
  // Each free room gets the site reasons it would give the course's other
  // resources, when the base has several sites.
  void AjouterDiagnosticsSites(TJeuDeContraintesCours& AJeu, uint32_t ACours,
                               uint32_t ANumeroRemplace, uint32_t APlace,
                               const TypeDomaine& ASemaines, TDiagnosticsParCandidat& AResultat);
};

// The form of the web spaces: one week of a course, tried as a substitute.
// With the base's substitute service, a change is a substitute of the course
// looked at, placed at its place on the weeks, which becomes the course looked
// at; without it (the engine's own bases) the copy's rows change in place.
class TDiagnosticRessourcesDeCoursParSemaine : public TDiagnosticRessourcesDeCours {
 public:
  using TDiagnosticRessourcesDeCours::TDiagnosticRessourcesDeCours;

  bool EstParSemaine() const override { return true; }
  bool RemplacerRessource(uint32_t& ACours, TypeGenreRessource AGenre, uint32_t ARemplacee,
                          uint32_t ANouvelle, uint32_t APlace) override;
  uint32_t CreerCopieTemporaire(uint32_t ACours) override;

 protected:
  bool RemplacerMatiere(uint32_t& ACours, uint32_t AMatiere) override;
};

}  // namespace calvane
