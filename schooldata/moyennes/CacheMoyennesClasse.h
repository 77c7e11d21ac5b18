#pragma once

// The passes over a class's or a group's pupils that every card of one class repeats (the
// service averages with the ranks they give, the pupils' general averages), kept for the
// generations of cards: each generation hands it down to each card, and its holder drops it
// as soon as the base has changed (the report cards' TFiguresClasseRetenues). A pass is found
// again only under the same key: the class or group, the service, the options of the
// computation and every setting of the grading context that the averages read. The grades must
// not change while it lives. Main thread only.

#include <cstdint>
#include <deque>
#include <utility>

#include "schooldata/moyennes/ContexteNotation.h"
#include "schooldata/moyennes/MoyennesGenerales.h"

namespace calvane {

enum class TypeGenreMoyennesDesEleves : uint8_t { ServiceDeClasse, ServiceDeGroupe, Generales };

struct TypeCleMoyennesDesEleves {
  const TBaseXi* Base = nullptr;
  TypeGenreMoyennesDesEleves Genre = TypeGenreMoyennesDesEleves::ServiceDeClasse;
  uint32_t Classe = 0;
  uint32_t Groupe = 0;
  uint32_t Service = 0;
  uint32_t Professeur = 0;
  bool AvecSousServices = false;
  bool AvecServicesRattaches = false;
  bool SansRechercheClasse = false;
  bool Annuelle = false;
  TDateTime DatePublication = 0;
  // The grading context.
  TypeChoixNotation ChoixCalcul = TousLesDevoirs;
  uint32_t PeriodeCalcul = 0;
  TypePeriodeDeNotation InfosPeriodeCalcul;
  TDateTime DebutCalcul = 0;
  TDateTime FinCalcul = 0;
  uint32_t PeriodeCourante = 0;
  TypeChoixNotation ChoixCourant = TousLesDevoirs;
  TypeGenreNotation GenreCourant = Aucun;
  TypeChoixParNotationParGenre ChoixParGenre{};
  uint32_t ProfesseurCourant = 0;
  // The scale of the computations, 0 without average requests.
  TypeNote Bareme = 0;

  bool operator==(const TypeCleMoyennesDesEleves&) const = default;
};

class TCacheMoyennesClasse {
 public:
  // The key of a pass under the grading context as it is now; the class and the group are the
  // current rows for the service passes.
  static TypeCleMoyennesDesEleves Cle(TBaseXi& ABase, TypeGenreMoyennesDesEleves AGenre,
                                      uint32_t AService, uint32_t AClasse, uint32_t AProfesseur,
                                      bool AAvecSousServices, bool AAvecServicesRattaches,
                                      bool ASansRechercheClasse, bool AAnnuelle,
                                      TDateTime ADatePublication);

  // MoyennesClasseServiceDesEleves over the current class.
  const TypeMoyennesDesEleves& ClasseService(TBaseXi& ABase, uint32_t AService,
                                             bool AAvecSousServices, TDateTime ADatePublication,
                                             bool AAvecServicesRattaches = true);
  // MoyennesGroupeServiceDesEleves over the current group.
  const TypeMoyennesDesEleves& GroupeService(TBaseXi& ABase, uint32_t AService,
                                             bool AAvecSousServices, bool ASansRechercheClasse,
                                             TDateTime ADatePublication,
                                             bool AAvecServicesRattaches = true);
  const TypeMoyennesDesEleves& GeneralesClasse(TBaseXi& ABase, uint32_t AClasse,
                                               uint32_t AProfesseur, bool AAnnuelle,
                                               TDateTime ADatePublication);

  // How many passes were run, each once per key.
  size_t NombrePasses() const { return FPasses.size(); }

 private:
  template <class F>
  const TypeMoyennesDesEleves& Retenir(const TypeCleMoyennesDesEleves& ACle, F ACalculer);

  // A deque keeps the references handed out valid as passes are added.
  std::deque<std::pair<TypeCleMoyennesDesEleves, TypeMoyennesDesEleves>> FPasses;
};

}  // namespace calvane
