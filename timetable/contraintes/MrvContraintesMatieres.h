#pragma once

// The constraints users state between two subjects of a class: not on the
// same half-day or day, at most so many hours, not one right after the
// other, in a given order in the week. For the course under evaluation, each
// couple of subjects the class's rows name becomes one couple constraint,
// which makes one child per kind of row and hands each cousin to them.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/classes/TableMrv_ContrainteMatiereClasse.h"
#include "timetable/contexte/MrvInfosDemiJournees.h"
#include "timetable/contraintes/MrvContrainteCours.h"

namespace calvane {

inline constexpr size_t kNombreGenresContrainteMatiere = 9;

// Whether the course under evaluation holds subject 1, subject 2.
struct TypePresenceMatieres {
  bool Matiere1 = false;
  bool Matiere2 = false;
  uint32_t Cours = 0;
};

class TContraintesMatieres;

class TContrainteCoupleMatieres : public TContrainteIndirecteCours {
 public:
  // From the row: its two subjects, and the threshold and row number of
  // every kind the class states for them.
  TContrainteCoupleMatieres(TBaseXiMrv* ABase, TContraintesMatieres& AParent,
                            const TypeContrainteMatiereClasse& ALigne);
  ~TContrainteCoupleMatieres() override;

  std::string StrPourTrace() const override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  uint32_t Matiere1() const { return FMatiere1; }
  uint32_t Matiere2() const { return FMatiere2; }
  uint32_t NumeroContrainte(TypeIncompatibiliteMatiereClasse AGenre) const {
    return FNumeroContrainte[AGenre];
  }
  uint32_t Seuil(TypeIncompatibiliteMatiereClasse AGenre) const { return FSeuil[AGenre]; }
  void SetSeuil(TypeIncompatibiliteMatiereClasse AGenre, uint32_t AValeur) {
    FSeuil[AGenre] = AValeur;
  }
  // Anywhere in the course; for a parent mixing subjects, anywhere in the week.
  const TypePresenceMatieres& PresenceDansCoursAEvaluer() const { return FPresence; }
  const TypePresenceMatieres& PresenceDansCoursAEvaluer(int32_t ASemaine) const;
  // For a parent mixing subjects, the child at that offset in the week; else the whole course.
  const TypePresenceMatieres& PresenceALaPosition(int32_t ASemaine, uint32_t APosition) const;
  bool EstPereHeterogene() const { return FPereHeterogene; }
  const TypeDomaine& DomainePresence() const { return FDomainePresence; }
  // The course's own counts against the couple at a start of the week: none
  // when it holds neither subject; for a parent mixing subjects, only its
  // offsets that hold one of the two.
  TypeDJEmpietees PlacesCoursAEvaluer(int32_t ASemaine, const TypeDJEmpietees& AEmpietees) const;
  bool CousinAMatiere1() const;
  bool CousinAMatiere2() const;
  // Sees that the cousin's parent is counted once against the days to
  // subtract of a best-place run, when its weeks meet the course's.
  void DecompterJourASucrer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ASemaines);
  const std::vector<std::unique_ptr<TContrainteIndirecteCours>>& ContraintesFilles() const {
    return FContraintesFilles;
  }

 private:
  void CreerContraintesFilles();
  void InitialiserPresencePereHeterogene(const TypeDomaine& ADomaine);

  TContraintesMatieres& FParent;
  uint32_t FMatiere1;
  uint32_t FMatiere2;
  std::array<uint32_t, kNombreGenresContrainteMatiere> FSeuil{};
  std::array<uint32_t, kNombreGenresContrainteMatiere> FNumeroContrainte{};
  TypePresenceMatieres FPresence;
  TypeDomaine FDomainePresence;
  bool FPereHeterogene = false;
  // Per week: one entry per offset of the parent, then the week's whole.
  std::vector<std::vector<TypePresenceMatieres>> FPresenceParSemaine;
  std::vector<std::unique_ptr<TContrainteIndirecteCours>> FContraintesFilles;
};

// A class's or class part's subject couples, remade at each evaluation.
class TContraintesMatieres : public TContrainteIndirecteCours {
 public:
  explicit TContraintesMatieres(TBaseXiMrv* ABase);
  ~TContraintesMatieres() override;

  bool Applicable(const TypeDomaine& ADomaine) const override;
  bool LitMatieresAEvaluer() const override { return true; }
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Also the detailed profiles, one per kind, that the couples' children
  // report to; traced when they hold a time.
  void InitialiserProfil() override;
  void TracerProfil(const std::string& APrefixe) override;
  // Null before the profiles are made.
  TProfilCalcul* ProfilDetaille(TypeIncompatibiliteMatiereClasse AGenre) const {
    return FProfilsDetailles[AGenre].get();
  }

  // The subjects of the course under evaluation, for the resource.
  const TypeEnsembleCardinal& MatieresDuCoursAEvaluer() const { return FMatieresDuCours; }
  // The subjects the current cousin teaches the resource.
  const TypeEnsembleCardinal& MatieresDuCousin() const { return FMatieresDuCousin; }
  const std::vector<std::unique_ptr<TContrainteCoupleMatieres>>& Couples() const {
    return FContraintesFilles;
  }

 private:
  std::vector<std::unique_ptr<TContrainteCoupleMatieres>> FContraintesFilles;
  std::array<std::unique_ptr<TProfilCalcul>, kNombreGenresContrainteMatiere> FProfilsDetailles;
  TypeEnsembleCardinal FMatieresDuCousin;
  TypeEnsembleCardinal FMatieresDuCours;
};

// The subjects a course teaches a resource: those of its relations with it,
// else its own; a parent's are its children's.
TypeEnsembleCardinal MatieresDeCoursPourRessource(TBaseXiMrv& ABase, uint32_t ACours,
                                                  TypeGenreRessource AGenre, uint32_t ANumero);

}  // namespace calvane
